#include "server/Database.h"

#include <sqlite3.h>

namespace server {
namespace {

constexpr int kBusyWaitMilliseconds = 2000;

void bind(sqlite3_stmt* statement, int position, const Database::Argument& argument)
{
    if (const auto* text = std::get_if<std::string_view>(&argument))
        sqlite3_bind_text(statement, position, text->empty() ? "" : text->data(), static_cast<int>(text->size()),
                          SQLITE_STATIC);
    else
        sqlite3_bind_int(statement, position, std::get<int>(argument));
}

Database::Row currentRow(sqlite3_stmt* statement)
{
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "");
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    if (result != SQLITE_OK)
        throw DatabaseError(file.string() + ": " + sqlite3_errstr(result));
    sqlite3_busy_timeout(opened, kBusyWaitMilliseconds);
    run("PRAGMA journal_mode = WAL");
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Argument> arguments)
{
    const std::scoped_lock lock(mutex);
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(connection.get()));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);

    int position = 0;
    for (const Argument& argument : arguments)
        bind(prepared, ++position, argument);

    std::vector<Row> rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(currentRow(prepared));
    if (step != SQLITE_DONE)
        throw DatabaseError(sqlite3_errmsg(connection.get()));
    return rows;
}

} // namespace server
