/*
 * Gives the tests their folders, based on macros that the build defines.
 */
#include "support/Paths.h"

namespace support {

std::string sourceDir()
{
    return PELLIQUO_SOURCE_DIR;
}

std::string buildDir()
{
    return PELLIQUO_BUILD_DIR;
}

std::string assetDir()
{
    return sourceDir() + "/build/assets";
}

} // namespace support
