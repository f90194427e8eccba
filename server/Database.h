#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

struct DatabaseError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The server's one SQLite file, for any thread. Every statement is a transaction, on disk when it returns.
class Database {
public:
    using Argument = std::variant<int, std::string_view>;
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with `arguments` in place of its question marks. Throws `DatabaseError`.
    std::vector<Row> run(const char* sql, std::initializer_list<Argument> arguments = {});

private:
    std::mutex mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace server
