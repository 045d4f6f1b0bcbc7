// Uploading and fetching the stored documents.

#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/requests/bodies.h"
#include "game/core/save_load.h"
#include "game/events/challenges_handler.h"
#include "game/items/striker_store_data.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/season_handler.h"
#include "platform/compression.h"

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

Json itemsToUpload(HTTP_STATE operation) {
    const bool all = operation == ALL_STORE_DATA_API;
    const auto& store = StrikerStoreData::instance;
    Json items = Json::array();
    if (all || operation == STRIKER_STORE_DATA_API)
        items.push(StoredDataItem(Key::STRIKER_SAVE_STORAGE_KEY, store->GetStrikerDataString()));
    if (all || operation == PUCK_STORE_DATA_API)
        items.push(StoredDataItem(Key::PUCK_SAVE_STORAGE_KEY, store->GetPuckDataString()));
    if (all || operation == Board_STORE_DATA_API)
        items.push(StoredDataItem(Key::Boards_SAVE_STORAGE_KEY, store->GetBoardDataString()));
    if (all || operation == SEASON_STORE_DATA_API)
        items.push(StoredDataItem(Key::SEASON_SAVE_STORAGE_KEY, SeasonHandler::instance->GetSeasonDataString()));
    if (operation == STORE_CHALLENGES_DATA)
        items.push(
            StoredDataItem(Key::ChallengeData_STORAGE_KEY, ChallengesHandler::instance->GetChallengesDataString()));
    if (operation == STORE_ACHIEVEMENT_DATA) {
        const Json achievements = DataHandler::Instance ? DataHandler::Instance->achievementdata.getJsonObject()
                                                        : AchievementData().getJsonObject();
        items.push(StoredDataItem(Key::ACHIEVEMENT_SAVE_STORAGE_KEY, achievements.dump()));
    }
    return items;
}

} // namespace

Json documentsBody(HTTP_STATE operation) {
    if (operation != FETCH_DATA_API)
        return bodyWith({{Key::ATTRIBUTE_USERID, ownId()}, {Key::data_ATTRIBUTE, itemsToUpload(operation)}});
    const Json keys =
        Json::array({Key::STRIKER_SAVE_STORAGE_KEY, Key::PUCK_SAVE_STORAGE_KEY, Key::Boards_SAVE_STORAGE_KEY,
                     Key::ChallengeData_STORAGE_KEY, Key::SEASON_SAVE_STORAGE_KEY});
    return bodyWith({{Key::ATTRIBUTE_USERID, SaveLoad::savedGames.user_Id}, {"keys", keys}});
}

} // namespace game
