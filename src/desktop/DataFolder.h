#pragma once

#include "desktop/Descriptor.h"

#include <filesystem>

namespace desktop {

/// The folder that stands for a device's storage and its server's. One game at a time has it.
class DataFolder {
public:
    /// Makes what is missing. Throws, with a line for the player, if the folder cannot be written or is in use.
    explicit DataFolder(std::filesystem::path path);

    /// The Java side keeps its files here.
    const std::filesystem::path& root() const { return folder; }
    /// The game's own: the key-value store and downloads.
    std::filesystem::path writable() const { return folder / "files"; }
    std::filesystem::path server() const { return folder / "server"; }

private:
    std::filesystem::path folder;
    Descriptor lock;
};

} // namespace desktop
