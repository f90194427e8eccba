#include "CellManager/CellQXConfig.h"

#include <utility>

namespace quxanta {

bool CellQXConfig::loadData()
{
    return std::exchange(hasTried, true) || loadQXConfigData();
}

bool CellQXConfig::loadQXConfigData()
{
    const std::optional<Settings> read = Settings::read("QXConfig.xml");
    if (read)
        settings = *read;
    return read.has_value();
}

} // namespace quxanta
