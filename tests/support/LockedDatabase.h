#pragma once

#include "server/Database.h"

namespace support {

/// Another program holds this SQLite file for as long as the object lives: every write to it fails, once its writer
/// has waited in vain, while reading goes on.
class LockedDatabase {
public:
    explicit LockedDatabase(const std::string& file) : holder(file) { holder.run("BEGIN EXCLUSIVE"); }

private:
    server::Database holder;
};

} // namespace support
