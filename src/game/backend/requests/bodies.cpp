/*
 * Turns an operation into the JSON body to send: requestBody picks the builder of the operation's
 * family, and the bodies that carry credentials start from bodyWith, which adds members to a fresh
 * HttpRequestHandler body. Values owned above the backend come through two registries of function
 * pointers, one by operation and one by body part, which writeBody and writePart fill. The
 * registries are read while a body is being built, so a writer has to be registered before the
 * first body that needs it. The player helpers dereference the PlayerProfileManager singleton,
 * which has to exist by then.
 */
#include "game/backend/requests/bodies.h"

#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/replies/account_chain.h"
#include "game/backend/text_check.h"
#include "game/core/player_profile_manager.h"
#include "game/core/registration_points.h"
#include "platform/preferences.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace game {

using platform::Json;
using Key = CavantorConstants;

namespace {

// The highest default picture that publicPicture passes on.
constexpr int lastPublicAvatar = 14;

/// Body writers by operation, or by part.
template <class Name>
std::map<Name, Json (*)()>& writers() {
    // A function-local static is constructed on the first call, so a registration that runs during
    // static initialization finds the map ready. Each Name has a map of its own, so an operation
    // and a part with the same number cannot collide.
    static std::map<Name, Json (*)()> registered;
    return registered;
}

// Only looks the part up; the writer is not run.
bool isWritten(BodyPart part) {
    return writers<BodyPart>().contains(part);
}

TARNWICK_REGISTRATION_POINTS bodyPartPoints{
    TARNWICK_KEY(writePart, BodyPart::seasonIndex, isWritten),
    TARNWICK_KEY(writePart, BodyPart::leagueCoins, isWritten),
    TARNWICK_KEY(writePart, BodyPart::chosenBoard, isWritten),
    TARNWICK_KEY(writePart, BodyPart::chosenPieces, isWritten),
    TARNWICK_KEY(writePart, BodyPart::chosenStriker, isWritten),
};

// The message carries the enumerator's number, since the name is not available as text: a missing
// chosenBoard reads "No subsystem writes the body part 2".
template <class Name>
Json written(Name name, std::string_view what) {
    const auto found = writers<Name>().find(name);
    if (found == writers<Name>().end())
        throw std::logic_error(fmt::format("No subsystem writes {} {}", what, int(name)));
    // The writer runs on each lookup and nothing is cached, so the value is that of the moment the
    // body is built.
    return found->second();
}

// The id names the account that the operation acts on, which need not be the player's; the login
// type is the current player's in either case.
Json accountBody(int userId) {
    return bodyWith(
        {{Key::ATTRIBUTE_MODE, PlayerProfileManager::instance->loginType}, {Key::ATTRIBUTE_USERID, userId}});
}

Json textCheckBody() {
    TypedTextCheck* chat = TypedTextCheck::instance.get();
    return bodyWith({{"text", chat ? chat->takeTypedText() : ""}});
}

} // namespace

// A second registration for the same operation silently replaces the first.
void writeBody(HTTP_STATE operation, Json (*write)()) {
    writers<HTTP_STATE>().insert_or_assign(operation, write);
}

Json registeredBody(HTTP_STATE operation) {
    return written(operation, "the body of operation");
}

void writePart(BodyPart part, Json (*write)()) {
    writers<BodyPart>().insert_or_assign(part, write);
}

Json bodyPart(BodyPart part) {
    return written(part, "the body part");
}

// The switch has no default, so a compiler that warns of unhandled enumerators can point out an
// operation left out here. At run time such an operation would reach the end and get the same
// empty Json as the last group.
Json requestBody(HTTP_STATE operation, const Json& objectToAdd, PendingScores& pendingScores) {
    using enum HTTP_STATE;
    switch (operation) {
    case WELCOME_API: return welcomeBody();

    case UPDATE_PROFILE_FBID:
    case UPDATE_PROFILE_GOOGLE_ID:
    case UPDATE_PROFILE_ECONOMY:
    case UPDATE_PROFILE_STATICSTICS:
    case UPDATE_PROFILE:
    case UPDATE_PROFILE_STATICSTICS_NORMAL_COMBINED:
    case UPDATE_PROFILE_TROPHIES:
    case UPDATE_PROFILE_LEAGUEDATA:
    case UPDATE_SEASON_STATICSTICS:
    case UPDATE_DAILY_REWARD: return profileBody(operation);

    case UPDATE_WORLD_LEADERBOARD:
    case UPDATE_TODAY_LEADERBOARD:
    case UPDATE_COUNTRY_LEADERBOARD:
    case UPDATE_WORLD_LEADERBOARD_BACKGROUND:
    case UPDATE_TODAY_LEADERBOARD_BACKGROUND:
    case UPDATE_COUNTRY_LEADERBOARD_BACKGROUND:
    case UPDATE_WEEK_LEADERBOARD:
    case UPDATE_TODAY_GEMS_LEADERBOARD:
    case UPDATE_EVENT_WORLD_LEADERBOARD: return leaderboardBody(operation, pendingScores);

    case UPDATE_LEAGUE:
    case GET_LEAGUE_LEADERBOARD:
    case GET_LEAGUE_LEADERBOARD_FOR_LB:
    case GET_LEAGUE_LEADERBOARD_FOR_INGAME: return leagueBody(operation);

    case STRIKER_STORE_DATA_API:
    case PUCK_STORE_DATA_API:
    case Board_STORE_DATA_API:
    case STORE_CHALLENGES_DATA:
    case SEASON_STORE_DATA_API:
    case STORE_ACHIEVEMENT_DATA:
    case ALL_STORE_DATA_API:
    case FETCH_DATA_API: return documentsBody(operation);

    case GET_FOUND_PROFILE:
    case GET_FOUND_PROFILE_GID: return accountBody(AccountChain::foundUserId);
    // The profile kept in its place, so that the services can tell the deleted one's devices why it went.
    case DELETE_PROFILE:
    case DELETE_PROFILE_GID: return accountBody(AccountChain::foundUserId).set("keptUserId", ownId());
    // The player's own account is the target here, unlike in the two cases above, which name the
    // found one.
    case DELETE_PROFILE_ACCOUNT: return accountBody(ownId());

    case SEND_GIFT_TO_INVITED_USER_ID:
    case RECIEVE_GIFTS_WITH_USER_ID:
    case PURGE_GIFTS:
    case CONSUME_APP_INVITE_GIFTS:
    case SEND_GIFT:
    case RECEIVE_GIFT:
    case CONSUME_GIFT:
    case PUSH_RECIEVE_GIFT: return giftBody(operation, objectToAdd);

    case ADD_CUSTOM_FRIENDS:
    case APPROVE_CUSTOM_FRIENDS:
    case FETCH_CUSTOM_FRIENDS_PROFILES:
    case UNFRIEND_CUSTOM_FRIENDS:
    case FETCH_FRIENDS_PROFILE: return friendBody(operation, objectToAdd);

    case SEND_PUSH_NOTIFICATIONS:
    case PUSH_APPROVE_CUSTOM_FRIEND:
    case PUSH_CONSUME_GIFT:
    case PUSH_UNFRIEND_CUSTOM_FRIEND:
    // The caller's object is the whole body: no credentials or user id are added to it.
    case PUSH_SEND_GIFT: return objectToAdd;

    // An object without members, not even the credentials; GET_CONFIG below sends the credentials
    // alone.
    case GET_TIME_COUNTRY: return Json::object();
    case GET_CONFIG: return bodyWith({});
    case VERIFY_TEXT: return textCheckBody();
    case FEEDBACK_API:
        return bodyWith({{Key::ATTRIBUTE_USERID, ownId()},
                         {Key::FEEDBACK_MESSAGE, PlayerProfileManager::instance->feedbackMessageString}});

    case STORE_EVENT_DATA:
    case UPDATE_EVENT_FRIEND_LEADERBOARD:
    case ZYNDAR_ANALYTICS: break;
    }
    return {};
}

Json bodyWith(Members members) {
    Json body = HttpRequestHandler::newRequestBody();
    append(body, members);
    return body;
}

void append(Json& body, Members members) {
    for (const auto& [key, value] : members)
        body.set(key, value);
}

// Writes both members or neither: the social picture has to be in use and a Facebook id known.
void appendSocialPicture(Json& body) {
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    if (player.playerImageValue == PlayerProfileManager::socialPictureValue && !player.playerFb_Id.empty())
        append(body, {{Key::ATTRIBUTE_PLAYERURL, player.playerUrl}, {Key::ATTRIBUTE_FB_ID, player.playerFb_Id}});
}

int ownId() {
    return PlayerProfileManager::instance->playerUser_Id;
}

int defaultPicture() {
    return platform::preferences().getInt("PlayerPIC_ID");
}

// Values below firstRewardValue pass unchanged. From there on the default picture stands in,
// unless that is the social picture or lies above lastPublicAvatar, when the result is 0: a won
// avatar with a stored default of 20 gives 0.
int publicPicture() {
    const int picture = PlayerProfileManager::instance->playerImageValue;
    if (picture < PlayerProfileManager::firstRewardValue)
        return picture;
    const int chosen = defaultPicture();
    return chosen == PlayerProfileManager::socialPictureValue || chosen > lastPublicAvatar ? 0 : chosen;
}

} // namespace game
