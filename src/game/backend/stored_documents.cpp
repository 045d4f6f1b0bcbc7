/*
 * Keeps two things under each document key: the owner's functions, registered in memory for the
 * run, and the base, kept as text inside one JSON object in the preferences. An owner's merge can
 * weigh both sides against that base with changedOf and mergedEntries. Each change of a base reads
 * the whole object, sets its entries and writes it back.
 */
#include "game/backend/stored_documents.h"

#include "game/backend/http_request_handler.h"
#include "platform/json.h"
#include "platform/preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace game {

using platform::Json;

namespace {

/// The bases, as {"<key>": "<document text>"}.
constexpr const char* basesKey = "documentBases";

// Built on the first call, so a registration made during another file's static initialisation
// finds it ready.
std::map<std::string, DocumentOwner, std::less<>>& owners() {
    static std::map<std::string, DocumentOwner, std::less<>> registered;
    return registered;
}

Json storedBases() {
    // Text that does not parse to an object reads as no bases, and the next write replaces it.
    std::optional<Json> stored = Json::tryParse(platform::preferences().getString(basesKey));
    return stored && stored->isObject() ? std::move(*stored) : Json::object();
}

void keepBases(const Json& bases) {
    platform::preferences().setString(basesKey, bases.dump());
    platform::preferences().save();
}

} // namespace

void ownDocument(std::string_view key, DocumentOwner owner) {
    owners().insert_or_assign(std::string(key), owner);
}

const DocumentOwner& documentOwner(std::string_view key) {
    const auto found = owners().find(key);
    if (found == owners().end())
        throw std::logic_error(fmt::format("No subsystem owns the stored document {}", key));
    return found->second;
}

const Json& changedOf(const Json& server, const Json& own, const Json& base) {
    // With base 3 and server 4, an own value of 5 gives 5, while an own value still at 3 gives 4.
    // The result refers to an argument, so it must not outlive them.
    return own.exists() && own != base ? own : server;
}

Json mergedEntries(const Json& server, const Json& own, const Json& base,
                   const std::function<Json(const Json& server, const Json& own, const Json& base)>& entry) {
    Json entries = Json::array();
    for (std::size_t i = 0; i < std::max(server.size(), own.size()); ++i) {
        if (own[i].isObject() && server[i].isObject())
            entries.push(entry(server[i], own[i], base[i]));
        else
            entries.push(own[i].isObject() ? own[i] : server[i]);
    }
    return entries;
}

Json documentBase(std::string_view key) {
    const Json bases = storedBases();
    std::optional<Json> base = Json::tryParse(bases[key].asString());
    return base && base->isObject() ? std::move(*base) : Json();
}

void keepDocumentBase(std::string_view key, std::string_view text) {
    Json bases = storedBases();
    bases.set(key, std::string(text));
    keepBases(bases);
}

void keepUploadedBases(const Json& items) {
    Json bases = storedBases();
    // An item that does not unzip leaves the base already kept under its key.
    for (const Json& item : items.items())
        if (const std::optional<std::string> text = HttpRequestHandler::UnzipData(item["data"].asString()))
            bases.set(item["key"].asString(), *text);
    keepBases(bases);
}

} // namespace game
