/*
 * Stores byte strings under byte-string keys in one SQLite table. The constructor opens the file
 * in the writable folder and falls back to a database in memory, so the other methods have a
 * connection to work on. They all end in `run`, which prepares, binds, steps and finalizes a
 * single statement. Integers and booleans travel as decimal text through the string methods.
 */
#include "engine/files/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/core/Owned.h"
#include "engine/files/FileUtils.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdio>

namespace vela2d {
namespace {

constexpr int kBusyMilliseconds = 500;
constexpr const char* kSetUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON;"
                               "CREATE TABLE IF NOT EXISTS entries (key BLOB PRIMARY KEY, value BLOB NOT NULL)";

} // namespace

KeyValueStore::KeyValueStore() : database(nullptr, sqlite3_close)
{
    const std::string& folder = FileUtils::getInstance()->getWritablePath();
    const std::string path = folder + kFileName;
    int result = folder.empty() ? SQLITE_CANTOPEN : open(path);
    // Only these two codes say that the file itself is bad; after another failure it stays where
    // it is. The connection is closed before the rename, and the old file is kept under a new
    // name.
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
        log("{} is damaged: starting a new one", path);
        database.reset();
        std::rename(path.c_str(), (path + ".damaged").c_str());
        result = open(path);
    }
    if (result != SQLITE_OK) {
        log("nothing will be remembered: {}: {}", path, sqlite3_errstr(result));
        open(":memory:");
    }
}

std::optional<std::string> KeyValueStore::find(std::string_view key) const
{
    return run("SELECT value FROM entries WHERE key = ?", {key});
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const
{
    return find(key).value_or(std::string(fallback));
}

int KeyValueStore::getInteger(std::string_view key, int fallback) const
{
    const std::string text = getString(key);
    // Text that doesn't start with a number, or one too large for an int, leaves `fallback` as it
    // was. "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

void KeyValueStore::setString(std::string_view key, std::string_view value)
{
    run("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, value});
}

void KeyValueStore::remove(std::string_view key)
{
    run("DELETE FROM entries WHERE key = ?", {key});
}

void KeyValueStore::wipeOldValues()
{
    run("PRAGMA wal_checkpoint(TRUNCATE)", {});
}

int KeyValueStore::open(const std::string& path)
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(path.c_str(), &handle);
    // SQLite can hand out a handle even when opening fails, and it must be closed too, so it is
    // owned before the result is checked.
    database.reset(handle);
    if (result != SQLITE_OK)
        return result;
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    // Opening doesn't read the file yet, so damage usually shows up here.
    return sqlite3_exec(handle, kSetUp, nullptr, nullptr, nullptr);
}

std::optional<std::string> KeyValueStore::run(const char* sql, std::initializer_list<std::string_view> arguments) const
{
    sqlite3_stmt* handle = nullptr;
    int result = sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr);
    const Owned<sqlite3_stmt, sqlite3_finalize> statement(handle);
    if (result == SQLITE_OK) {
        // SQLITE_STATIC makes SQLite read the caller's bytes in place; they outlive the statement,
        // which ends with this call.
        int index = 0;
        for (const std::string_view bytes : arguments) // a null pointer would bind NULL rather than no bytes
            sqlite3_bind_blob64(handle, ++index, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC);
        result = sqlite3_step(handle);
    }
    if (result == SQLITE_ROW) {
        // The bytes belong to the statement, so they are copied before it is finalized. SQLite
        // gives a null pointer for an empty blob: that is an empty value, not a missing one.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, 0));
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle, 0)) : std::string();
    }
    if (result != SQLITE_DONE)
        log("key-value store: {}", sqlite3_errmsg(database.get()));
    return std::nullopt;
}

} // namespace vela2d
