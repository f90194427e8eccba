#pragma once

#include "engine/core/Singleton.h"

#include <optional>
#include <string>

namespace quxanta {

/// Keeps secrets in the key-value store, enciphered with AES-GCM under a random key. That key is in a file of its own
/// which only its owner can read, so a copy of the store gives nothing away.
class ProtectedStore : public vela2d::Singleton<ProtectedStore> {
public:
    ProtectedStore();

    void set(const std::string& key, std::string_view secret);
    /// Nothing for a value that is absent or cannot be deciphered. A plain one, left by an earlier version of the game,
    /// is accepted and stored again protected.
    std::optional<std::string> get(const std::string& key);

private:
    std::string deviceKey;
};

} // namespace quxanta
