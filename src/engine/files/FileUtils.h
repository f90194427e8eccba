#pragma once

#include "engine/core/Singleton.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vela2d {

/// Finds and reads the files that the game ships with, and knows the one folder that it may write to.
/// A name is tried in each root, first as it stands and then under each search path; an absolute name is taken as is.
class FileUtils : public Singleton<FileUtils> {
public:
    /// The file in the writable folder that holds the key to the device's secrets.
    static constexpr const char* kDeviceKeyName = "device.key";

    /// The host's: the configuration folder and the assets, the first that has a file answering.
    void setRoots(std::vector<std::string> folders) { roots = std::move(folders); }
    void setWritablePath(std::string folder);
    /// Ends with a slash.
    const std::string& getWritablePath() const { return writablePath; }

    /// Where a file may be written whose name came from outside. Empty for a name that is empty or absolute, has a ".."
    /// segment, or is that of the key-value store or the device key.
    std::string writablePathFor(const std::string& name) const;

    /// Adding a folder again changes nothing.
    void addSearchPath(const std::string& folder);

    /// Empty when there is no such file.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

    /// Like `fullPathForFilename`, for a file that ought to be there: its absence is reported.
    std::string locate(const std::string& name);
    /// All bytes of a file that ought to be there.
    std::optional<std::string> readFile(const std::string& name);

    /// Logs a missing or damaged file, once for each name.
    void reportUnusable(const std::string& name, const std::string& reason);
    const std::set<std::string>& unusableFiles() const { return unusable; }

private:
    std::vector<std::string> roots;
    std::vector<std::string> searchPaths{""};
    std::string writablePath;
    std::set<std::string> unusable;
};

} // namespace vela2d
