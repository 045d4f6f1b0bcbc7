/*
 * Stores what devices report in three tables, one JSON text to a row, and reads it back in the
 * order of the ids. Each write checks one required key, strips the credentials, bounds the size,
 * and then drops the oldest rows beyond the table's limit. Feedback and events are trimmed by
 * distance from the newest id, installations by counting rows.
 */
#include "services/backend/reports.h"

#include "services/backend/database.h"

namespace services {

namespace {
// Older records are dropped, so that a player's own machine does not fill up.
constexpr std::int64_t eventsKept = 50'000;
constexpr std::int64_t feedbackKept = 1'000;
constexpr std::int64_t installationsKept = 5'000;
/// Feedback or an installation, as stored.
constexpr std::size_t largestReport = 16 * 1024;
constexpr std::size_t largestEvent = 4 * 1024;

std::string report(const Json& fields, std::string_view what) {
    return boundedRecord(fields, largestReport, what);
}
} // namespace

Reports::Reports(Database& database) : database_(database) {
    // Columns are added here with care: updateInstallation() fills `installations` by position.
    database_.run("CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY, time INTEGER, fields TEXT NOT NULL)");
    database_.run("CREATE TABLE IF NOT EXISTS installations (id INTEGER PRIMARY KEY, fields TEXT NOT NULL)");
    database_.run("CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, time INTEGER, fields TEXT NOT NULL)");
}

Json Reports::addFeedback(const Json& request, std::int64_t nowMilliseconds) {
    requireText(request, "message");
    database_.run("INSERT INTO feedback (time, fields) VALUES (?, ?)",
                  {nowMilliseconds, report(fieldsOf(request, {}), "feedback")});
    // Must follow its insert directly, since it counts back from the id just issued: after id
    // 1500, ids up to 500 go and 501 to 1500 stay.
    database_.run("DELETE FROM feedback WHERE id <= last_insert_rowid() - ?", {feedbackKept});
    return okReply();
}

Json Reports::createInstallation(const Json& request) {
    requireText(request, "deviceId");
    // The database picks the id, and the device gets it back as "userId" to name this record in
    // updateInstallation().
    const auto row = database_.first("INSERT INTO installations (fields) VALUES (?) RETURNING id",
                                     {report(fieldsOf(request, {}), "installation")});
    keepNewestInstallations();
    return okReply().set("userId", row->integer(0));
}

Json Reports::updateInstallation(const Json& request) {
    const std::int64_t id = requireInteger(request, "userId");
    // Replaces the whole record, so a field that the request leaves out is lost; an id with no row
    // gets one. "userId" is left out of the text because it is the row's id.
    database_.run("REPLACE INTO installations VALUES (?, ?)",
                  {id, report(fieldsOf(request, {"userId"}), "installation")});
    keepNewestInstallations();
    return okReply().set("userId", id);
}

Json Reports::addEvent(const Json& request, std::int64_t nowMilliseconds) {
    requireText(request, "eventName");
    database_.run("INSERT INTO events (time, fields) VALUES (?, ?)",
                  {nowMilliseconds, boundedRecord(fieldsOf(request, {}), largestEvent, "event")});
    database_.run("DELETE FROM events WHERE id <= last_insert_rowid() - ?", {eventsKept});
    return okReply();
}

/// Those of the highest ids: the ones issued last.
void Reports::keepNewestInstallations() {
    // Ids may have gaps, as an update brings its own, so rows are counted: offset 4999 finds the
    // 5000th highest id, and those below it go. With fewer rows the subquery is null, the
    // comparison holds for no row, and nothing is deleted.
    database_.run(
        "DELETE FROM installations WHERE id < (SELECT id FROM installations ORDER BY id DESC LIMIT 1 OFFSET ?)",
        {installationsKept - 1});
}

std::vector<Json> Reports::feedback() {
    return documents("SELECT fields FROM feedback ORDER BY id");
}

std::vector<Json> Reports::installations() {
    return documents("SELECT fields FROM installations ORDER BY id");
}

std::vector<Json> Reports::events() {
    return documents("SELECT fields FROM events ORDER BY id");
}

// `query` must select the JSON text as its first column.
std::vector<Json> Reports::documents(const char* query) {
    std::vector<Json> found;
    for (const auto& row : database_.run(query))
        found.push_back(Json::parse(row.text(0)));
    return found;
}

} // namespace services
