/*
 * Decides what happens with the outcome of each backend request. HttpRequest::responce takes a
 * reply, lets replySucceeded judge it and passes it to onSuccess or onErrorReply, while
 * onTransportFailure handles a request that got no reply. Each of the three combines built-in
 * handling with steps that other code registers through receiveReplies, but they differ in which
 * of the two comes first. Handlers may start further requests with followUp, so one reply can set
 * off a chain.
 */
#include "game/backend/replies/dispatch.h"

#include "game/backend/balance_ledger.h"
#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/operations.h"
#include "game/backend/replies/account_chain.h"
#include "game/backend/replies/configuration.h"
#include "game/backend/replies/rankings.h"
#include "game/backend/replies/reading.h"
#include "game/backend/replies/restore.h"
#include "game/backend/replies/welcome.h"
#include "game/backend/server_copy.h"
#include "game/backend/text_check.h"
#include "game/core/debug.h"
#include "game/core/menu_facets/start_up.h"
#include "game/core/player_profile_manager.h"
#include "game/core/screen_hand_over.h"
#include "game/core/timer_helper.h"
#include "platform/clock.h"
#include "platform/preferences.h"

#include <map>

namespace game {

using platform::Json;
using Key = CavantorConstants;
using enum HTTP_STATE;

namespace {

std::map<HTTP_STATE, ReplyReceiver>& receivers() {
    static std::map<HTTP_STATE, ReplyReceiver> registered;
    return registered;
}

/// The registered receiver's step, or null.
template <class Step>
Step receiverStep(HTTP_STATE operation, Step ReplyReceiver::* step) {
    // Null stands both for an operation without a receiver and for a receiver that left this step
    // empty; in either case the caller goes on with its built-in handling.
    const auto found = receivers().find(operation);
    return found == receivers().end() ? nullptr : found->second.*step;
}

void onTimeAndCountry(const Json& reply) {
    const std::int64_t time = reply["Time"].asLong();
    TimerHelper::timeReceivedSuccess(time);
    // The helper is given even an implausible time, but such a time must not store a country or
    // date the leaderboard filter.
    if (!TimerHelper::isPlausible(time))
        return;
    const std::string country = reply["Country"].asString(Key::defaultCountry);
    // The default country serves only the filter below; storing it would overwrite the last
    // country that the backend named.
    if (reply.has("Country")) {
        platform::preferences().setString("Country", country);
        platform::preferences().save();
    }
    const platform::DateTime date = platform::toDateTime(time);
    // 7 March 2024 gives "2024-03-07": month and day are padded to two digits.
    ScreenHandOver::ResetLeaderBoardFilterData(country, fmt::format("{}-{:02}-{:02}", date.year, date.month, date.day));
}

void onTextChecked(const Json& reply) {
    if (TypedTextCheck::instance)
        TypedTextCheck::instance->sendActualTExt(readText(reply, "clean"));
}

void onSuccess(HTTP_STATE operation, const Json& reply, const Json& objectToAdd) {
    // A receiver's answered step replaces the built-in handling: the switch below is not reached
    // for that operation.
    if (const auto answered = receiverStep(operation, &ReplyReceiver::answered))
        return answered(reply);
    switch (operation) {
    case WELCOME_API: return onWelcome(reply);
    case GET_CONFIG: return applyConfiguration(reply["Data"]);
    case GET_TIME_COUNTRY: return onTimeAndCountry(reply);
    case VERIFY_TEXT: return onTextChecked(reply);

    case FETCH_DATA_API: return restoreDocuments(reply);
    case STRIKER_STORE_DATA_API:
    case PUCK_STORE_DATA_API:
    case Board_STORE_DATA_API:
    case STORE_CHALLENGES_DATA:
    case SEASON_STORE_DATA_API:
    case ALL_STORE_DATA_API:
        // The version number comes from the reply, but the documents it belongs to are in
        // objectToAdd, so both are passed on.
        return ServerCopy::documentsStored(operation, readInt(reply["Data"], "GlobalVersion"), objectToAdd);

    case UPDATE_PROFILE_ECONOMY:
    case UPDATE_PROFILE_TROPHIES: return BalanceLedger::take(reply["Data"]);
    case UPDATE_PROFILE_FBID:
    case UPDATE_PROFILE_GOOGLE_ID: return onSocialIdAttached();
    case GET_FOUND_PROFILE: return onProfileFound(facebookAccount, reply);
    case GET_FOUND_PROFILE_GID: return onProfileFound(googleAccount, reply);
    case DELETE_PROFILE: return onFoundProfileDeleted(facebookAccount);
    case DELETE_PROFILE_GID: return onFoundProfileDeleted(googleAccount);

    case UPDATE_WORLD_LEADERBOARD:
    case UPDATE_TODAY_LEADERBOARD:
    case UPDATE_COUNTRY_LEADERBOARD:
    case UPDATE_WORLD_LEADERBOARD_BACKGROUND:
    case UPDATE_TODAY_LEADERBOARD_BACKGROUND:
    case UPDATE_COUNTRY_LEADERBOARD_BACKGROUND:
    case UPDATE_EVENT_WORLD_LEADERBOARD: return onLeaderboard(operation, reply);

    case CONSUME_APP_INVITE_GIFTS:
        // The consumed gifts are named by objectToAdd, not by the reply.
        return PlayerProfileManager::consumeGifts(objectToAdd[Key::ATTRIBUTE_giftAutoIds], static_cast<int>(operation));
    default: return;
    }
}

/// The game plays without the services, so a welcome that does not come shows no error; the next start asks again. An
/// adopted profile that does not come is the exception: the player waits for it.
void onWelcomeMissing() {
    // Must come before the overlay is ended below: onAdoptionUnfinished ends it as an error
    // instead, unless the game had asked again on its own.
    if (isAdoptionOwed())
        return onAdoptionUnfinished();
    endMenuLoading(false);
    offerDailyReward();
}

/// A refused sign-up (the services have no room for another player, or his address has made its share) is as one
/// that failed on its way. A registered player is told that the server could not be reached.
void onWelcomeRefused() {
    // A player without a profile and one with an owed adoption both take the path of a welcome
    // that never came; the rest see the error.
    if (!PlayerProfileManager::instance->isUserPresent() || isAdoptionOwed())
        return onWelcomeMissing();
    offerDailyReward();
    endMenuLoading(true);
}

bool isAboutFoundProfile(HTTP_STATE operation) {
    return operation == GET_FOUND_PROFILE || operation == GET_FOUND_PROFILE_GID || operation == DELETE_PROFILE ||
           operation == DELETE_PROFILE_GID;
}

void onErrorReply(HTTP_STATE operation, const Json& reply) {
    // Tested before the receivers, unlike in onSuccess, so a registered refused step has no effect
    // on these four operations and the player gets the question back.
    if (isAboutFoundProfile(operation))
        return onFoundProfileRefused();
    if (const auto refused = receiverStep(operation, &ReplyReceiver::refused))
        return refused();
    switch (operation) {
    case WELCOME_API: return onWelcomeRefused();
    // Documents without a readable GlobalVersion arrive here as well, even if their Result is ok,
    // because replySucceeded turns them down.
    case FETCH_DATA_API: return onDocumentsMissing();
    case UPDATE_PROFILE_FBID: return onSocialIdRefused(facebookAccount, reply);
    case UPDATE_PROFILE_GOOGLE_ID: return onSocialIdRefused(googleAccount, reply);
    case GET_TIME_COUNTRY: return TimerHelper::timeReceivedFailed();
    default: return refreshRankingScreen(operation, FetchFault::refused);
    }
}

} // namespace

void HttpRequest::responce(const Json& reply, HTTP_STATE state, const Json& objectToAdd) {
    try {
        if (replySucceeded(state, reply))
            onSuccess(state, reply, objectToAdd);
        else
            onErrorReply(state, reply);
    } catch (const UnreadableReply& fault) {
        // What a handler applied before it threw stays applied, and only the rest of the reply is
        // dropped. Exceptions of other types go on to the caller.
        Debug::LogException(fault);
        // The screen that waits for it shows its error rather than wait for good.
        refreshRankingScreen(state, FetchFault::refused);
    }
}

bool replySucceeded(HTTP_STATE operation, const Json& reply) {
    const std::string result = reply["Result"].asString();
    // Documents that do not say which of the server's versions they are of cannot be taken in: none came.
    if (operation == FETCH_DATA_API && !reply["GlobalVersion"].toInt())
        return false;
    // An empty Result passes only if there is a reply at all and the operation may omit it. Any
    // other text than resultOk is a failure, whatever the operation.
    return result == resultOk || (reply.exists() && result.empty() && mayOmitResult(operation));
}

// The built-in cases come first here, so a receiver's unreachable step is not called for the
// welcome, the documents, the found profile or the social ids.
void onTransportFailure(HTTP_STATE operation) {
    if (operation == WELCOME_API) {
        onWelcomeMissing();
    } else if (operation == FETCH_DATA_API) {
        onDocumentsMissing();
    } else if (isAboutFoundProfile(operation)) {
        onFoundProfileRefused();
    } else if (operation == UPDATE_PROFILE_FBID || operation == UPDATE_PROFILE_GOOGLE_ID) {
        // Without an answer there is no Code to say that the id is taken, so the chain ends
        // without a look-up of another profile.
        onSocialIdUnanswered();
    } else if (const auto unreachable = receiverStep(operation, &ReplyReceiver::unreachable)) {
        unreachable();
    } else {
        refreshRankingScreen(operation, FetchFault::unreachable);
    }
}

void receiveReplies(HTTP_STATE operation, ReplyReceiver receiver) {
    // A second registration for an operation replaces the whole receiver: a step that the new one
    // leaves null falls back to the built-in handling, not to the earlier receiver.
    receivers().insert_or_assign(operation, receiver);
}

void followUp(HTTP_STATE operation) {
    // The handler has to exist by now; askAdoptionAgain, for one, makes sure of it before its
    // welcome request gets here.
    HttpRequestHandler::Instance()->addHttpRequest(operation);
}

void endMenuLoading(bool isError) {
    // Away from the menu there is no loading panel to end, so the call does nothing.
    if (MenuStartUp::instance)
        MenuStartUp::instance->DeActiveLoadingPanelAndData(isError, true);
}

} // namespace game
