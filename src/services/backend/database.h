#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace services {

/// One SQLite connection, for one thread at a time. Values reach a statement only as bound parameters.
/// Every failure throws std::runtime_error.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    using Parameters = std::initializer_list<Parameter>;

    class Row {
    public:
        std::int64_t integer(std::size_t column) const { return std::get<std::int64_t>(cells_.at(column)); }
        const std::string& text(std::size_t column) const { return std::get<std::string>(cells_.at(column)); }

    private:
        friend class Database;
        std::vector<std::variant<std::int64_t, std::string>> cells_;
    };

    /// Rolls back unless committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        /// From here on the changes outlast a kill of the process.
        void commit();

    private:
        Database& database_;
    };

    /// The most that the file may hold. A write past it fails, and its request with it.
    static constexpr std::int64_t mostBytes = std::int64_t{1} << 30;

    /// Creates the file, owner-only, if it is missing.
    explicit Database(const std::filesystem::path& file);

    /// Adds a column that a database made by an older version lacks. All three are literals.
    void addColumn(const char* table, const char* column, const char* definition);
    /// The bytes of the file, as its pages count them.
    std::int64_t size();

    /// `sql` is a literal: each is compiled once and found again by its address.
    std::vector<Row> run(const char* sql, Parameters parameters = {});
    std::optional<Row> first(const char* sql, Parameters parameters = {});

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* compiled(const char* sql);
    static Row readRow(sqlite3_stmt* statement);
    void check(bool succeeded) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

} // namespace services
