// Uploading and fetching the stored documents.

#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/requests/bodies.h"
#include "game/backend/server_copy.h"
#include "game/backend/stored_documents.h"
#include "game/core/save_load.h"
#include "platform/compression.h"

#include <algorithm>

namespace game {

using platform::Json;
using Key = CavantorConstants;
using enum HTTP_STATE;

namespace {

/// The checksum covers the text that travels, not the document.
Json StoredDataItem(const char* key, std::string_view document) {
    const std::string data = HttpRequestHandler::ZipData(document);
    return Json::object({{"key", key}, {"data", data}, {"checksum", std::to_string(platform::crc32(data))}});
}

struct Upload {
    const char* key;
    HTTP_STATE operation; ///< that uploads this document alone
    bool withAll;         ///< whether `ALL_STORE_DATA_API` uploads it too
};

/// In the order in which they travel.
constexpr Upload uploads[] = {
    {Key::STRIKER_SAVE_STORAGE_KEY, STRIKER_STORE_DATA_API, true},
    {Key::PUCK_SAVE_STORAGE_KEY, PUCK_STORE_DATA_API, true},
    {Key::Boards_SAVE_STORAGE_KEY, Board_STORE_DATA_API, true},
    {Key::SEASON_SAVE_STORAGE_KEY, SEASON_STORE_DATA_API, true},
    {Key::ChallengeData_STORAGE_KEY, STORE_CHALLENGES_DATA, false},
    {Key::ACHIEVEMENT_SAVE_STORAGE_KEY, STORE_ACHIEVEMENT_DATA, false},
};

Json itemsToUpload(HTTP_STATE operation) {
    Json items = Json::array();
    for (const Upload& upload : uploads)
        if (operation == upload.operation || (upload.withAll && operation == ALL_STORE_DATA_API))
            items.push(StoredDataItem(upload.key, documentOwner(upload.key).write()));
    return items;
}

/// The server's version that the upload's documents were changed on. A server that holds another refuses them, and
/// keeps what another device uploaded meanwhile; one that knows nothing of it stores them as they come. The
/// achievements raise no version, and go as they are.
constexpr const char* baseVersionKey = "baseVersion";

} // namespace

Json documentsBody(HTTP_STATE operation) {
    if (operation == STORE_ACHIEVEMENT_DATA)
        return bodyWith({{Key::ATTRIBUTE_USERID, ownId()}, {Key::data_ATTRIBUTE, itemsToUpload(operation)}});
    if (operation != FETCH_DATA_API)
        return bodyWith({{Key::ATTRIBUTE_USERID, ownId()},
                         {Key::data_ATTRIBUTE, itemsToUpload(operation)},
                         {baseVersionKey, ServerCopy::versionStoodOn()}});
    const Json keys =
        Json::array({Key::STRIKER_SAVE_STORAGE_KEY, Key::PUCK_SAVE_STORAGE_KEY, Key::Boards_SAVE_STORAGE_KEY,
                     Key::ChallengeData_STORAGE_KEY, Key::SEASON_SAVE_STORAGE_KEY});
    return bodyWith({{Key::ATTRIBUTE_USERID, SaveLoad::savedGames.user_Id}, {"keys", keys}});
}

HTTP_STATE uploadCarrying(std::string_view key) {
    for (const Upload& upload : uploads)
        if (upload.key == key)
            return upload.withAll ? ALL_STORE_DATA_API : upload.operation;
    return STORE_ACHIEVEMENT_DATA;
}

bool uploadsDocuments(HTTP_STATE operation) {
    return operation == ALL_STORE_DATA_API ||
           std::ranges::any_of(uploads, [operation](const Upload& upload) { return upload.operation == operation; });
}

} // namespace game
