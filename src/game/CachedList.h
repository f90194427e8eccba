#pragma once

#include "game/Version.h"

#include <span>
#include <string_view>
#include <vector>

/// Stores bytes on the device as hexadecimal digits.
void saveStreamData(std::string_view key, std::span<const unsigned char> bytes);
/// Fills as much of `buffer` as the stored digits reach, and answers how many bytes that is.
std::size_t loadStreamData(std::string_view key, std::span<unsigned char> buffer);

/// One of the server's lists as the device remembers it. A new edition is collected beside the one in use, and takes
/// its place only when it has arrived whole.
template <class Record>
class CachedList {
public:
    /// `name` is what the log calls the list.
    CachedList(std::string_view name, std::string_view listKey, std::string_view versionKey)
        : name(name), listKey(listKey), versionKey(versionKey)
    {
    }

    Version version;
    std::vector<Record> entries;
    std::vector<Record> receiving;

    void beginReceiving();
    /// Some of the new edition could not be read.
    void markIncomplete() { incomplete = true; }
    /// Adopts and stores the received edition, unless it is incomplete or the one in use.
    void finishReceiving(const Version& current);

    void saveVersion() const { saveStreamData(versionKey, version.bytes); }
    void loadVersion() { loadStreamData(versionKey, version.bytes); }
    /// Entries are joined by "&", their fields by "#".
    void saveEntries() const;
    /// Skips entries with the wrong number of fields, as a server text holding "#" or "&" leaves them, and then
    /// forgets the version, so that the server sends the whole list again.
    void loadEntries();
    void load();

private:
    void dropVersion();

    std::string_view name;
    std::string_view listKey;
    std::string_view versionKey;
    bool incomplete = false;
};
