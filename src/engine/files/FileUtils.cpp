/*
 * Finds files by name, reads them whole and forms paths inside the writable folder. Reading goes
 * through locate, which searches and reports a miss. Reports share one set of names, so a name
 * that fails repeatedly is logged once.
 */
#include "engine/files/FileUtils.h"

#include "engine/core/Log.h"
#include "engine/files/KeyValueStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vela2d {

void FileUtils::setWritablePath(std::string folder)
{
    writablePath = folder.ends_with('/') ? std::move(folder) : folder + '/';
}

std::string FileUtils::writablePathFor(const std::string& name) const
{
    // Tested for each segment of the path: "a/../b" is refused, while "a..b" passes. The last test
    // matches a prefix, so names that extend the store's file name are refused too.
    const auto isForbidden = [](const std::filesystem::path& segment) {
        return segment == ".." || segment == kDeviceKeyName || segment.native().starts_with(KeyValueStore::kFileName);
    };
    const std::filesystem::path path(name);
    // A zero byte would end the name early in system calls that take C strings. The empty result
    // means the name was refused.
    if (name.empty() || name.find('\0') != std::string::npos || path.is_absolute() ||
        std::any_of(path.begin(), path.end(), isForbidden))
        return {};
    return writablePath + name;
}

void FileUtils::addSearchPath(const std::string& folder)
{
    if (std::ranges::find(searchPaths, folder) == searchPaths.end())
        searchPaths.push_back(folder);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    const auto isFile = [](const std::filesystem::path& path) {
        // With an error code, a failed query counts as no file instead of throwing.
        std::error_code ignored;
        return std::filesystem::is_regular_file(path, ignored);
    };
    if (name.starts_with('/'))
        return isFile(name) ? name : "";
    // Every folder under the first root is tried before the next root, so the order of roots
    // outweighs that of search paths.
    for (const std::string& root : roots)
        for (const std::string& folder : searchPaths)
            if (const auto path = std::filesystem::path(root) / folder / name; isFile(path))
                return path;
    return {};
}

std::string FileUtils::locate(const std::string& name)
{
    std::string path = fullPathForFilename(name);
    if (path.empty())
        reportUnusable(name, "no such file");
    return path;
}

std::optional<std::string> FileUtils::readFile(const std::string& name)
{
    const std::string path = locate(name);
    if (path.empty())
        return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        reportUnusable(name, "not readable");
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file sets the fail bit of bytes, but str() still returns an empty text, which
    // callers can tell from nullopt.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void FileUtils::reportUnusable(const std::string& name, const std::string& reason)
{
    // Only the first reason for a name is logged, even if it later fails for another.
    if (unusable.insert(name).second)
        log("cannot load \"{}\": {}", name, reason);
}

} // namespace vela2d
