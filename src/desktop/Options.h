#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// What the command line asks for.
struct Options {
    std::filesystem::path data;
    /// Empty: the local server provides the configuration.
    std::filesystem::path config;
    long seed = 0;
    bool headless = false;
    bool drive = false;

    /// Nothing if only help was wanted, which it has printed. Throws, with a line for the player, for a bad option.
    static std::optional<Options> parse(const std::vector<std::string>& arguments);
};

} // namespace desktop
