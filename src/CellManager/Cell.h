#pragma once

#include "engine/core/Singleton.h"
#include "engine/core/Timers.h"
#include "platform/ListenerTable.h"

namespace quxanta {

/// The framework's unit of work: it is started, does one job (shows a screen, waits, sends a request) and reports one
/// result, an ok flag and a number, to whoever has registered by then. A result always arrives on a later frame.
///
/// A registration serves for one result, and one made on this cell during that result's delivery is lost with the rest.
class Cell {
public:
    using Callback = std::function<void(Cell* cell, bool ok, int value)>;

    Cell() = default;
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;
    virtual ~Cell() = default;

    /// A cell cannot be copied: this logs the mistake and answers null.
    virtual Cell* clone() const;
    virtual bool init() { return true; }
    virtual void start() {}

    /// These two may be called from any thread.
    virtual void success(int value);
    virtual void fail(int value);

    virtual void addCellCallBack(const void* owner, Callback callback) { owners.set(owner, std::move(callback)); }
    virtual void removeCellCallBack(const void* owner) { owners.remove(owner); }

    /// The main thread's half of `success` and `fail`.
    void transmitSuccess(int value) { deliver(true, value); }
    void transmitFail(int value) { deliver(false, value); }

protected:
    /// Runs `work` on the main thread in the next frame, unless the cell is gone by then. For any thread.
    void post(std::function<void()> work) const;
    /// Called just before a result is delivered, by a cell that listens to a dispatcher while it runs.
    virtual void unsubscribe() {}

    vela2d::Timers timers;

private:
    void deliver(bool ok, int value);

    ListenerTable<Cell*, bool, int> owners;
    std::shared_ptr<void> life = std::make_shared<char>();
};

} // namespace quxanta
