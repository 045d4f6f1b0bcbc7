#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace services {

/// One SQLite connection, for one thread at a time. Values reach a statement only as bound parameters.
/// Every failure throws std::runtime_error; a write that finds no room throws Full.
class Database {
public:
    /// A write found no room: the file is at its most bytes, or the disk is full.
    class Full : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    /// SQLite found the file malformed: most often, since the start checks the pages, an index entry that no longer
    /// agrees with its row, which a write of that row cannot remove.
    class Malformed : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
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

    /// How a file is known to be ours: the mark in its header, or, in a file from before the mark, our tables.
    struct Ownership {
        std::int32_t applicationId;
        /// Makes the tables of a new file. A file without the mark is ours when it holds `tableOfEveryVersion` and each
        /// of its tables is one of these with the same columns, but for those that addColumn() gives older files.
        void (*makeTables)(Database& database);
        const char* tableOfEveryVersion;
    };

    /// The most that the file may hold unless setMostBytes() says otherwise.
    static constexpr std::int64_t defaultMostBytes = std::int64_t{1} << 30;

    /// Creates the file, owner-only, if it is missing. Nothing is written to a file that is there, nor made or changed
    /// beside it, until the file and its log are known to be ours and whole: a file of another program, or a damaged
    /// one, is refused as it was found.
    Database(const std::filesystem::path& file, Ownership ownership);

    /// A write that would take the file past this throws Full, and its request fails with it.
    void setMostBytes(std::int64_t bytes);
    std::int64_t mostBytes() const { return mostBytes_; }

    /// Adds a column that a database made by an older version lacks. All three are literals.
    void addColumn(const char* table, const char* column, const char* definition);
    /// The bytes of the file, as its pages count them.
    std::int64_t size();
    /// The bytes that records take: the file's pages but those free for reuse.
    std::int64_t usedBytes();

    /// Makes again the indexes of each table whose rows they disagree with, as a record garbled on the disk leaves
    /// them: what each table's check found, one line a table, or nothing if every index agrees. Outside a transaction.
    std::vector<std::string> mendIndexes();

    /// `sql` is a literal: each is compiled once and found again by its address.
    std::vector<Row> run(const char* sql, Parameters parameters = {});
    std::optional<Row> first(const char* sql, Parameters parameters = {});

private:
    /// A column's name, and its type, constraints and kind as one text.
    using Columns = std::vector<std::pair<std::string, std::string>>;

    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    /// A lock of the file for as long as the database is open. Its descriptor is closed after SQLite's own, since a
    /// close lets go of the locks that SQLite holds on the same file.
    class FileLock {
    public:
        FileLock() = default;
        FileLock(const FileLock&) = delete;
        FileLock& operator=(const FileLock&) = delete;
        ~FileLock();
        /// False if another holds it.
        bool take(const std::filesystem::path& file);

    private:
        int descriptor_ = -1;
    };

    /// An empty database in memory, in which the tables of ours are made to be compared.
    Database();

    sqlite3_stmt* compiled(const char* sql);
    static Row readRow(sqlite3_stmt* statement);
    void check(bool succeeded) const;
    void open(const std::string& name, int flags, const char* vfs = nullptr);
    void refuseALinkToNothing();
    void refuseALogWithoutItsFile();
    /// Opens the file, and the log beside it if there is one, through a connection that makes, writes or deletes
    /// nothing, and keeps the log's index in its own memory.
    void openToRead();
    std::map<std::string, Columns> tables();
    bool holdsOnlyTablesOf(Ownership ownership);
    void refuseUnlessOurs(Ownership ownership);
    void refuseUnlessAlone();
    void refuseUnlessOneName();
    void refuseARollbackJournal();
    void refuseUnlessWhole();
    /// What `check` (quick_check or integrity_check) finds in each table that is not whole: its name, and the first
    /// problem found.
    std::vector<std::pair<std::string, std::string>> checkEachTable(const char* check);
    void refuseUnlessWritable();
    /// The file as it was named, and where it is found if that is elsewhere.
    std::string named() const;
    /// Closes the file without a checkpoint, so that it stays as it was found, and throws with what the host can do:
    /// by default, put it away to start with a new one.
    [[noreturn]] void refuse(const std::string& reason, std::string_view remedy = {});

    /// As it was named.
    std::filesystem::path file_;
    /// Where SQLite reads it and its log, every link followed.
    std::filesystem::path found_;
    std::int64_t mostBytes_ = defaultMostBytes;
    FileLock lock_;
    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
    /// "table.column" of each column that addColumn() added.
    std::set<std::string> addedColumns_;
};

} // namespace services
