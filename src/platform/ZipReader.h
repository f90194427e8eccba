#pragma once

#include <functional>
#include <memory>
#include <string>

namespace quxanta {

/// Walks through a zip archive. Entry names are the archive's own, so they must be checked before they are used.
class ZipReader {
public:
    explicit ZipReader(const std::string& path);

    /// Visits the entries in order until `visit` answers false. True if the archive is sound and none did.
    bool forEachEntry(const std::function<bool(const std::string& name, ZipReader& archive)>& visit);

    /// Writes the entry being visited to a file. False if that fails, or if its checksum is wrong.
    bool extractEntry(const std::string& path);

private:
    std::unique_ptr<void, int (*)(void*)> archive;
};

} // namespace quxanta
