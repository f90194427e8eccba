#include "server/Secrets.h"

#include "platform/CryptoFunc.h"

#include <openssl/rand.h>

namespace server {

std::string randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("the system has no random numbers to give");
    return bytes;
}

Secrets::Secrets(Database& database) : database(database)
{
    database.run("CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

std::string Secrets::hex(std::string_view name, std::size_t bytes)
{
    const std::string fresh = randomBytes(bytes);
    const std::string digits = quxanta::CryptoFunc::toHex(std::vector<std::uint8_t>(fresh.begin(), fresh.end()));
    database.run("INSERT OR IGNORE INTO secrets VALUES (?, ?)", {name, digits});
    return database.run("SELECT value FROM secrets WHERE name = ?", {name}).at(0).at(0);
}

} // namespace server
