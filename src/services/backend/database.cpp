#include "services/backend/database.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace services {

namespace {

namespace fs = std::filesystem;

constexpr int busyTimeoutMilliseconds = 2000;

constexpr std::string_view moveItAway =
    "Move it away, with its -wal and -shm if they lie beside it, to start with a new one";
constexpr std::string_view removeTheLink =
    "Remove the link to start with a new one in its place: the file that it leads to stays as it is, with its -wal and "
    "-shm";
/// A damaged file holds the players' profiles, which a copy of all that can still be read keeps.
constexpr std::string_view recoverIt =
    "Recover what can be read into a new file to keep its players (with sqlite3's .dump, as \"A file damaged in its "
    "structure\" in docs/backend.md shows), and start with that in its place; or move it away, with its -wal and -shm "
    "if they lie beside it, to start with a new one that holds no player";
constexpr std::string_view letItBeWritten =
    "Let the services write to it, to its -wal and -shm if they lie beside it, and to its folder, to start with it";

/// The logs that SQLite may find beside a file, and replay into it.
constexpr const char* logs[] = {"-wal", "-journal"};

/// Where SQLite reads a file and its log: at the end of every link on the way, as SQLite follows them all. A file that
/// is not there yet is made there, in the folder that the links lead to.
fs::path followedToTheEnd(const fs::path& file) {
    return fs::weakly_canonical(fs::absolute(file));
}

/// Why the services may not write to a file or a folder, as the system sees it for them (its mode, its flags, the file
/// system's), or 0 if they may. Root may write whatever the mode says, but no immutable file, nor on a read-only mount.
/// The system lets an append-only file be opened to write, but SQLite writes its pages in place: so its flags are read
/// too, where the file system keeps them. A folder that is append-only still takes new files.
int writeDenied(const fs::path& path) {
    if (::access(path.c_str(), W_OK) != 0)
        return errno;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return 0;
    int flags = 0;
    struct stat status{};
    const bool known = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 && ::fstat(descriptor, &status) == 0;
    ::close(descriptor);
    const bool barred = (flags & FS_IMMUTABLE_FL) || ((flags & FS_APPEND_FL) && !S_ISDIR(status.st_mode));
    return known && barred ? EPERM : 0;
}

/// SQLite would make it readable by all; its journal files copy the mode that they find.
void createOwnerOnly(const std::filesystem::path& file) {
    if (const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); descriptor >= 0)
        ::close(descriptor);
}

std::string uriOf(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02x}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri;
}

/// Opens a file and its log only to read, and nothing else: no journal, no temporary file.
int openOnlyToRead(sqlite3_vfs* files, const char* name, sqlite3_file* file, int flags, int* openedFlags) {
    auto* system = static_cast<sqlite3_vfs*>(files->pAppData);
    if (!(flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL)))
        return SQLITE_CANTOPEN;
    flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE | SQLITE_OPEN_DELETEONCLOSE);
    return system->xOpen(system, name, file, flags | SQLITE_OPEN_READONLY, openedFlags);
}

int deleteNothing(sqlite3_vfs*, const char*, int) {
    return SQLITE_IOERR_DELETE;
}

sqlite3_vfs readingOnlyOver(sqlite3_vfs* system) {
    if (!system)
        throw std::runtime_error("this SQLite has no unix-none files");
    sqlite3_vfs reading = *system;
    reading.zName = "tarnwick-reading";
    reading.pAppData = system;
    reading.xOpen = openOnlyToRead;
    reading.xDelete = deleteNothing;
    return reading;
}

/// The system's files without locks or shared memory, so that a log's index is kept in the connection's memory, and
/// opened only to read: a connection through them makes, writes and deletes nothing.
const char* readingFiles() {
    static sqlite3_vfs files = readingOnlyOver(sqlite3_vfs_find("unix-none"));
    [[maybe_unused]] static const int registered = sqlite3_vfs_register(&files, 0);
    return files.zName;
}

/// A name of the file's own, as SQL takes it where no parameter may stand.
std::string quotedName(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

void answerNull(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_null(context);
}

int bindParameter(sqlite3_stmt* statement, int position, const Database::Parameter& parameter) {
    if (const auto* integer = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, position, *integer);
    const std::string_view text = std::get<std::string_view>(parameter);
    return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

} // namespace

Database::FileLock::~FileLock() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool Database::FileLock::take(const std::filesystem::path& file) {
    if (descriptor_ < 0)
        descriptor_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // A file that cannot be opened is not looked at either: SQLite says why.
    return descriptor_ < 0 || ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file, Ownership ownership) : file_(file) {
    refuseALinkToNothing();
    found_ = followedToTheEnd(file);
    refuseALogWithoutItsFile();
    createOwnerOnly(found_);
    refuseUnlessAlone();
    refuseUnlessOneName();
    // Opened to write, SQLite may replay a log into the file and make the log's index beside it: so only a file that a
    // reading connection finds ours and whole, log and all, is opened so.
    openToRead();
    refuseUnlessOurs(ownership);
    refuseARollbackJournal();
    refuseUnlessWhole();
    refuseUnlessWritable();
    statements_.clear();
    // SQLite opens the file that was looked at, or none if a link has come on its way since.
    open(found_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW);

    // A commit is then one append to the log: safe from a kill at once, from a power cut at the next checkpoint.
    run("PRAGMA synchronous = NORMAL");
    // The switch writes the first page of a new file, which has none yet: without a journal, so that no kill leaves a
    // rollback journal beside it, which the look refuses.
    if (first("PRAGMA page_count")->integer(0) == 0)
        run("PRAGMA journal_mode = OFF");
    run("PRAGMA journal_mode = WAL");
    // The log is emptied at each checkpoint, and then kept no larger than this.
    run("PRAGMA journal_size_limit = 8388608");
    check(sqlite3_exec(connection_.get(), fmt::format("PRAGMA application_id = {}", ownership.applicationId).c_str(),
                       nullptr, nullptr, nullptr) == SQLITE_OK);
    setMostBytes(defaultMostBytes);
}

Database::Database() : file_(":memory:") {
    open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void Database::open(const std::string& name, int flags, const char* vfs) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &connection, flags | SQLITE_OPEN_NOMUTEX, vfs);
    connection_.reset(connection);
    check(status == SQLITE_OK);
    sqlite3_busy_timeout(connection, busyTimeoutMilliseconds);
}

void Database::openToRead() {
    // Without a log the file holds all; SQLite reads a file of WAL mode through a log, and would want to make one.
    const bool logged = fs::exists(found_.string() + "-wal");
    open(uriOf(found_) + (logged ? "?mode=ro" : "?mode=ro&immutable=1"),
         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, readingFiles());
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Without shared memory, SQLite reads a log only for a connection that holds the file alone.
    run("PRAGMA locking_mode = EXCLUSIVE");
    run("PRAGMA temp_store = MEMORY");
}

std::map<std::string, Database::Columns> Database::tables() {
    std::map<std::string, Columns> tables;
    for (const Row& row : run("SELECT m.name, c.name, c.type || ' ' || c.\"notnull\" || ' ' || c.pk || ' ' || c.hidden"
                              " FROM sqlite_schema AS m, pragma_table_xinfo(m.name) AS c WHERE m.type = 'table'"
                              " ORDER BY m.name, c.cid"))
        tables[row.text(0)].emplace_back(row.text(1), row.text(2));
    return tables;
}

bool Database::holdsOnlyTablesOf(Ownership ownership) {
    const bool isNew = !first("SELECT 1 FROM sqlite_schema");
    if (isNew)
        return true;
    if (first("SELECT 1 FROM sqlite_schema WHERE type NOT IN ('table', 'index')"))
        return false;
    Database reference;
    ownership.makeTables(reference);
    const std::map<std::string, Columns> ours = reference.tables();
    const std::map<std::string, Columns> found = tables();
    const auto isOurs = [&](const std::pair<const std::string, Columns>& table) {
        const auto& [name, columns] = table;
        const auto our = ours.find(name);
        if (our == ours.end())
            return false;
        // A file of an older version may lack a column that the start adds.
        Columns expected;
        for (const auto& column : our->second) {
            const bool isThere = std::ranges::any_of(columns, [&](const auto& it) { return it.first == column.first; });
            if (isThere || !reference.addedColumns_.contains(name + "." + column.first))
                expected.push_back(column);
        }
        return columns == expected;
    };
    return found.contains(ownership.tableOfEveryVersion) && std::ranges::all_of(found, isOurs);
}

void Database::refuseUnlessOurs(Ownership ownership) {
    std::int64_t mark = 0;
    try {
        mark = first("PRAGMA application_id")->integer(0);
    } catch (const std::runtime_error&) {
        refuse("it is no database, or its first page is damaged");
    }
    if (mark == ownership.applicationId)
        return;
    bool ours = false;
    try {
        ours = mark == 0 && holdsOnlyTablesOf(ownership);
    } catch (const std::runtime_error&) {
        refuse(fmt::format("its tables cannot be read ({})", sqlite3_errmsg(connection_.get())));
    }
    if (!ours)
        refuse("it belongs to another program");
}

/// The quick check reads every page of every table and index once, and checks their structure, not that the indexes
/// agree with their tables. A file of 1 GiB takes half a second when the system has its pages cached, and two or three
/// seconds from the disk. A damaged file is checked again table by table, so that the refusal names where the damage
/// lies: a host may then recover every table but those, and the players that they hold.
void Database::refuseUnlessWhole() {
    // It also computes each row's generated columns, and one computed from a record's JSON would stop it at the first
    // record garbled within its bytes: here the JSON functions that columns use read nothing and answer null.
    for (const auto& [function, arguments] : {std::pair{"json_valid", 1}, std::pair{"->>", 2}})
        sqlite3_create_function(connection_.get(), function, arguments,
                                SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, answerNull, nullptr,
                                nullptr);
    std::string problem;
    try {
        const std::vector<Row> rows = run("PRAGMA quick_check(1)");
        if (rows.empty() || rows.front().text(0) != "ok")
            problem = rows.empty() ? "the check found nothing" : rows.front().text(0);
    } catch (const std::runtime_error&) {
        problem = sqlite3_errmsg(connection_.get());
    }
    if (problem.empty())
        return;
    std::vector<std::pair<std::string, std::string>> tables;
    try {
        tables = checkEachTable("quick_check");
    } catch (const std::runtime_error&) {
        // Its list of tables cannot be read: the problem found names no table.
    }
    std::string where;
    for (const auto& [table, found] : tables)
        where += fmt::format("{}{} ({})", where.empty() ? "" : ", ", table, found);
    refuse(where.empty() ? fmt::format("it is damaged outside its tables ({})", problem)
                         : fmt::format("it is damaged in its {} {}", tables.size() == 1 ? "table" : "tables", where),
           recoverIt);
}

std::vector<std::pair<std::string, std::string>> Database::checkEachTable(const char* check) {
    std::vector<std::string> names;
    for (const Row& row : run("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"))
        names.push_back(row.text(0));
    std::vector<std::pair<std::string, std::string>> found;
    for (const std::string& name : names) {
        const std::string sql = fmt::format("PRAGMA {}({})", check, quotedName(name));
        sqlite3_stmt* compiled = nullptr;
        std::string problem;
        int status = sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &compiled, nullptr);
        const std::unique_ptr<sqlite3_stmt, Closer> statement(compiled);
        for (status = status == SQLITE_OK ? sqlite3_step(compiled) : status; status == SQLITE_ROW && problem.empty();
             status = sqlite3_step(compiled)) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(compiled, 0));
            // A list of problems begins with the name of the database that they are in.
            if (const std::string_view line = text ? text : ""; line != "ok" && !line.starts_with("*** in database"))
                problem = line;
        }
        if (problem.empty() && status != SQLITE_ROW && status != SQLITE_DONE)
            problem = sqlite3_errmsg(connection_.get());
        if (!problem.empty())
            found.emplace_back(name, std::move(problem));
    }
    return found;
}

std::vector<std::string> Database::mendIndexes() {
    std::vector<std::string> mended;
    for (const auto& [table, problem] : checkEachTable("integrity_check")) {
        const bool made = sqlite3_exec(connection_.get(), fmt::format("REINDEX {}", quotedName(table)).c_str(), nullptr,
                                       nullptr, nullptr) == SQLITE_OK;
        mended.push_back(made ? fmt::format("{} ({})", table, problem)
                              : fmt::format("{} ({}), whose indexes could not be made again ({})", table, problem,
                                            sqlite3_errmsg(connection_.get())));
    }
    return mended;
}

/// A link that leads to no file would be followed to where SQLite makes a new one, out of the services' sight.
void Database::refuseALinkToNothing() {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file_, error)) || fs::exists(file_, error))
        return;
    const fs::path target = fs::read_symlink(file_, error);
    refuse(fmt::format("it is a link to {}, where no file is", target.string()),
           "Put the file back where the link leads, or remove the link to start with a new one in its place");
}

/// A log holds what its file has not taken yet: a new file beside it would be taken for its own, and refused as
/// damaged. SQLite reads the log beside the end of a link alone, so one beside the link is left out of the file whose
/// writes it holds, or would be taken for the log of another file at the next start without the link.
void Database::refuseALogWithoutItsFile() {
    if (!fs::exists(found_)) {
        for (const char* beside : logs)
            if (const std::string log = file_.string() + beside; fs::exists(log))
                throw std::runtime_error(fmt::format(
                    "the database {} is missing, but its log {} was left beside it: move the log, and the {}-shm "
                    "beside it, to where its database went, or away to start with a new one",
                    file_.string(), log, file_.filename().string()));
        return;
    }
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file_, error)))
        return;
    for (const char* beside : logs) {
        const fs::path log = file_.string() + beside;
        if (fs::exists(log) && followedToTheEnd(log) != found_.string() + beside)
            throw std::runtime_error(fmt::format(
                "the database {} is a link to {}, but a log {} lies beside the link, where SQLite reads no log: move "
                "the log, and the {}-shm beside it, beside the file that it belongs to, or away to start with the file "
                "that the link leads to",
                file_.string(), found_.string(), log.string(), file_.filename().string()));
    }
}

/// The data folder's lock keeps a second copy of the services out of the folder, but not out of a file that links
/// from elsewhere lead to: this one keeps it out of the file, before it is read, since the look reads without locks.
void Database::refuseUnlessAlone() {
    if (!lock_.take(found_))
        refuse("another copy of the services is running on it", "Stop that copy to start with it");
}

/// SQLite reads the log beside the name that it opens: with other names, a log of the file may lie beside one of them,
/// unseen here, and be replayed over what the services write once that name is opened.
void Database::refuseUnlessOneName() {
    struct stat status{};
    if (::stat(found_.c_str(), &status) == 0 && status.st_nlink > 1)
        refuse(fmt::format("it has {} names (hard links), and its -wal and -shm may lie beside another of them",
                           status.st_nlink),
               "Give it one name, with its -wal and -shm beside it if they lie beside another, to start with it");
}

/// The services keep their file in WAL mode and never leave a rollback journal, so one beside the file is another
/// program's, or of another file: SQLite would write the pages that it holds into the file at the open, and delete it.
void Database::refuseARollbackJournal() {
    if (const fs::path journal = found_.string() + "-journal"; fs::exists(fs::symlink_status(journal)))
        refuse(fmt::format("a rollback journal {} lies beside it, which the services never leave, and SQLite would "
                           "write it into the file",
                           journal.string()),
               "Move the journal away to start with the file as it stands, or let the program that left it open the "
               "file first");
}

/// SQLite opens a file that it may not write only to read, and makes its log and the log's index beside it before it
/// finds that out.
void Database::refuseUnlessWritable() {
    if (const int error = writeDenied(found_))
        refuse(fmt::format("it cannot be written ({})", std::generic_category().message(error)), letItBeWritten);
    for (const char* beside : {"-wal", "-shm"}) {
        if (const fs::path log = found_.string() + beside; fs::exists(log))
            if (const int error = writeDenied(log))
                refuse(
                    fmt::format("its {} cannot be written ({})", log.string(), std::generic_category().message(error)),
                    letItBeWritten);
    }
    if (const int error = writeDenied(found_.parent_path()))
        refuse(fmt::format("its folder {}, where its -wal and -shm are made, cannot be written ({})",
                           found_.parent_path().string(), std::generic_category().message(error)),
               letItBeWritten);
}

std::string Database::named() const {
    if (found_.empty() || found_ == fs::absolute(file_).lexically_normal())
        return file_.string();
    return fmt::format("{} (which is {})", file_.string(), found_.string());
}

void Database::refuse(const std::string& reason, std::string_view remedy) {
    if (connection_)
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    statements_.clear();
    connection_.reset();
    std::error_code error;
    if (remedy.empty())
        remedy = fs::is_symlink(fs::symlink_status(file_, error)) ? removeTheLink : moveItAway;
    throw std::runtime_error(fmt::format("the database {} was left as it was: {}. {}", named(), reason, remedy));
}

void Database::setMostBytes(std::int64_t bytes) {
    const std::int64_t pageSize = first("PRAGMA page_size")->integer(0);
    mostBytes_ = bytes;
    // The count is raised at least to the pages that the file has; the write of one more page then fails.
    sqlite3_exec(connection_.get(), fmt::format("PRAGMA max_page_count = {}", bytes / pageSize).c_str(), nullptr,
                 nullptr, nullptr);
}

void Database::addColumn(const char* table, const char* column, const char* definition) {
    if (first("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {table, column}))
        return;
    check(sqlite3_exec(connection_.get(),
                       fmt::format("ALTER TABLE {} ADD COLUMN {} {}", table, column, definition).c_str(), nullptr,
                       nullptr, nullptr) == SQLITE_OK);
    addedColumns_.insert(fmt::format("{}.{}", table, column));
}

std::int64_t Database::size() {
    return first("PRAGMA page_count")->integer(0) * first("PRAGMA page_size")->integer(0);
}

std::int64_t Database::usedBytes() {
    return first("SELECT (page_count - freelist_count) * page_size FROM pragma_page_count(), pragma_freelist_count(),"
                 " pragma_page_size()")
        ->integer(0);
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
    if (succeeded)
        return;
    std::string failure = fmt::format("database {}: {}", file_.string(), sqlite3_errmsg(connection_.get()));
    const int error = sqlite3_extended_errcode(connection_.get()) & 0xff;
    if (error == SQLITE_FULL)
        throw Full(failure);
    if (error == SQLITE_CORRUPT)
        throw Malformed(failure);
    throw std::runtime_error(failure);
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
