#pragma once

#include <array>

/// Names one edition of a server list, so that the server sends only what has changed. All zero: never received.
struct Version {
    std::array<unsigned char, 16> bytes{};

    bool operator==(const Version&) const = default;
};
