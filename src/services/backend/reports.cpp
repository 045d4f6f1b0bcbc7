#include "services/backend/reports.h"

#include "services/backend/database.h"

namespace services {

namespace {
/// Older events are dropped, so that a player's own machine does not fill up.
constexpr std::int64_t eventsKept = 200'000;
/// Feedback, an installation or an event, as stored.
constexpr std::size_t largestReport = 16 * 1024;

std::string report(const Json& fields, std::string_view what) {
    return boundedRecord(fields, largestReport, what);
}
} // namespace

Reports::Reports(Database& database) : database_(database) {
    database_.run("CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY, time INTEGER, fields TEXT NOT NULL)");
    database_.run("CREATE TABLE IF NOT EXISTS installations (id INTEGER PRIMARY KEY, fields TEXT NOT NULL)");
    database_.run("CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, time INTEGER, fields TEXT NOT NULL)");
}

Json Reports::addFeedback(const Json& request, std::int64_t nowMilliseconds) {
    requireText(request, "message");
    database_.run("INSERT INTO feedback (time, fields) VALUES (?, ?)",
                  {nowMilliseconds, report(fieldsOf(request, {}), "feedback")});
    return okReply();
}

Json Reports::createInstallation(const Json& request) {
    requireText(request, "deviceId");
    const auto row = database_.first("INSERT INTO installations (fields) VALUES (?) RETURNING id",
                                     {report(fieldsOf(request, {}), "installation")});
    return okReply().set("userId", row->integer(0));
}

Json Reports::updateInstallation(const Json& request) {
    const std::int64_t id = requireInteger(request, "userId");
    database_.run("REPLACE INTO installations VALUES (?, ?)",
                  {id, report(fieldsOf(request, {"userId"}), "installation")});
    return okReply().set("userId", id);
}

Json Reports::addEvent(const Json& request, std::int64_t nowMilliseconds) {
    requireText(request, "eventName");
    database_.run("INSERT INTO events (time, fields) VALUES (?, ?)",
                  {nowMilliseconds, report(fieldsOf(request, {}), "event")});
    database_.run("DELETE FROM events WHERE id <= last_insert_rowid() - ?", {eventsKept});
    return okReply();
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

std::vector<Json> Reports::documents(const char* query) {
    std::vector<Json> found;
    for (const auto& row : database_.run(query))
        found.push_back(Json::parse(row.text(0)));
    return found;
}

} // namespace services
