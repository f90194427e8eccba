#pragma once

#include <string>

namespace support {

/// The repository, the folder that holds the built programs, and the built assets; none ends with a slash.
std::string sourceDir();
std::string buildDir();
std::string assetDir();

} // namespace support
