#include "services/backend/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

namespace services {

namespace {

constexpr int busyTimeoutMilliseconds = 2000;

/// SQLite would make it readable by all; its journal files copy the mode that they find.
void createOwnerOnly(const std::filesystem::path& file) {
    if (const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); descriptor >= 0)
        ::close(descriptor);
}

int bindParameter(sqlite3_stmt* statement, int position, const Database::Parameter& parameter) {
    if (const auto* integer = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, position, *integer);
    const std::string_view text = std::get<std::string_view>(parameter);
    return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) : file_(file) {
    createOwnerOnly(file);
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    check(status == SQLITE_OK);
    sqlite3_busy_timeout(connection, busyTimeoutMilliseconds);
    // A commit is then one append to the log: safe from a kill at once, from a power cut at the next checkpoint.
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA journal_mode = WAL");
    // The log is emptied at each checkpoint, and then kept no larger than this.
    run("PRAGMA journal_size_limit = 8388608");
    const std::int64_t pageSize = first("PRAGMA page_size")->integer(0);
    sqlite3_exec(connection_.get(), fmt::format("PRAGMA max_page_count = {}", mostBytes / pageSize).c_str(), nullptr,
                 nullptr, nullptr);
}

void Database::addColumn(const char* table, const char* column, const char* definition) {
    if (first("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {table, column}))
        return;
    check(sqlite3_exec(connection_.get(),
                       fmt::format("ALTER TABLE {} ADD COLUMN {} {}", table, column, definition).c_str(), nullptr,
                       nullptr, nullptr) == SQLITE_OK);
}

std::int64_t Database::size() {
    return first("PRAGMA page_count")->integer(0) * first("PRAGMA page_size")->integer(0);
}

std::vector<Database::Row> Database::run(const char* sql, Parameters parameters) {
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(compiled(sql), &sqlite3_reset);
    int position = 0;
    for (const Parameter& parameter : parameters)
        check(bindParameter(statement.get(), ++position, parameter) == SQLITE_OK);

    std::vector<Row> rows;
    int status = sqlite3_step(statement.get());
    for (; status == SQLITE_ROW; status = sqlite3_step(statement.get()))
        rows.push_back(readRow(statement.get()));
    check(status == SQLITE_DONE);
    return rows;
}

std::optional<Database::Row> Database::first(const char* sql, Parameters parameters) {
    std::vector<Row> rows = run(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

sqlite3_stmt* Database::compiled(const char* sql) {
    auto& cached = statements_[sql];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
        cached.reset(statement);
    }
    return cached.get();
}

Database::Row Database::readRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.cells_.emplace_back(
                std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
        } else {
            row.cells_.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
        }
    }
    return row;
}

void Database::check(bool succeeded) const {
    if (!succeeded)
        throw std::runtime_error(fmt::format("database {}: {}", file_.string(), sqlite3_errmsg(connection_.get())));
}

Database::Transaction::Transaction(Database& database) : database_(database) {
    database_.run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    if (!sqlite3_get_autocommit(database_.connection_.get()))
        sqlite3_exec(database_.connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() {
    database_.run("COMMIT");
}

} // namespace services
