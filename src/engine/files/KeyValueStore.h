#pragma once

#include "engine/core/Singleton.h"

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace vela2d {

/// What the game remembers on the device. Keys and values are any bytes, and a value is on disk when its setter
/// returns. Where the writable folder cannot hold the store, values last until the game ends. Main thread only.
class KeyValueStore : public Singleton<KeyValueStore> {
public:
    /// In the writable folder, beside a few files whose names begin with it.
    static constexpr const char* kFileName = "store.sqlite";

    KeyValueStore();

    std::optional<std::string> find(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInteger(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const { return getInteger(key, fallback) != 0; }

    void setString(std::string_view key, std::string_view value);
    void setInteger(std::string_view key, int value) { setString(key, std::to_string(value)); }
    void setBool(std::string_view key, bool value) { setInteger(key, value); }
    void remove(std::string_view key);
    /// A value that was replaced or removed can be read in the store's files for a while. This ends that at once.
    void wipeOldValues();

private:
    /// SQLite's result code.
    int open(const std::string& path);
    /// Runs one statement and answers the first column of its first row.
    std::optional<std::string> run(const char* sql, std::initializer_list<std::string_view> arguments) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

} // namespace vela2d
