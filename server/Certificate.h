#pragma once

#include <filesystem>

namespace server {

/// The files with which the server proves itself on loopback. The certificate is self-signed, so the game is told to
/// trust this very file.
struct Certificate {
    std::filesystem::path file;
    std::filesystem::path keyFile;

    /// The pair that is in `folder`; the first call makes it. Throws if it cannot.
    static Certificate in(const std::filesystem::path& folder);
};

} // namespace server
