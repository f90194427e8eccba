/*
 * Answers from settings parsed on the first call; without a usable file every answer is empty.
 */
#include "CellManager/Deployment.h"

#include "CellManager/Settings.h"

namespace quxanta {

std::string Deployment::get(std::string_view key)
{
    static const Settings settings = Settings::read("Deployment.xml").value_or(Settings{});
    return settings.text(key);
}

} // namespace quxanta
