#include "CellManager/Cell.h"

#include "engine/core/Log.h"

namespace quxanta {

Cell* Cell::clone() const
{
    vela2d::log("assertion failed in CellManager/Cell: clone is not supported");
    return nullptr;
}

void Cell::success(int value)
{
    post([this, value] { transmitSuccess(value); });
}

void Cell::fail(int value)
{
    post([this, value] { transmitFail(value); });
}

void Cell::post(std::function<void()> work) const
{
    vela2d::post([alive = std::weak_ptr(life), work = std::move(work)] {
        if (!alive.expired())
            work();
    });
}

void Cell::deliver(bool ok, int value)
{
    unsubscribe();
    owners.notify(this, ok, value);
    owners.removeOwners();
}

} // namespace quxanta
