#pragma once

#include "server/Database.h"

namespace server {

std::string randomBytes(std::size_t count);

/// The keys and tokens of this installation. Each is made at random when first asked for, and stays the same after.
class Secrets {
public:
    explicit Secrets(Database& database);

    /// `bytes` random bytes, as hexadecimal digits.
    std::string hex(std::string_view name, std::size_t bytes);

private:
    Database& database;
};

} // namespace server
