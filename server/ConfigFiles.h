#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace server {

/// The three files that tell the game where its servers are and how to speak to them.
struct ConfigFiles {
    using Settings = std::map<std::string, std::string>;

    Settings device;     ///< QXConfig.xml
    Settings channels;   ///< SDKConfig.xml
    Settings deployment; ///< Deployment.xml

    /// Throws when a file cannot be written.
    void write(const std::filesystem::path& folder) const;
};

} // namespace server
