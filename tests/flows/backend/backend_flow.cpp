/*
 * Drives the game against a local backend and can spoil the traffic between them. A request enters
 * send(), which notes it in readable form and then applies whatever is armed for its URL to the
 * request or its reply. Arming goes by script URL, so operations that share a script also share
 * what is armed. The fixture's helpers queue operations or tap through the menus, and askBackend()
 * reaches the backend without passing the wiretap.
 */
#include "flows/backend/backend_flow.h"

#include "app/driver/match_play.h"
#include "app/driver/menu_tour.h"
#include "game/core/scene_names.h"
#include "game/items/striker_store_data.h"
#include "game/match/facets/match_result.h"
#include "platform/base64.h"
#include "platform/cipher.h"
#include "platform/compression.h"
#include "services/facebook_stand_in.h"

namespace game {

namespace {

// A body that opens with a brace, or is empty, is parsed as it stands. Others are unwrapped in
// three layers: decompression gives base64 text, that gives the cipher's bytes, and decryption
// gives the JSON.
Json decoded(const platform::WebRequest& request) {
    if (request.body.starts_with('{') || request.body.empty())
        return Json::parse(request.body);
    const platform::BuildSettings& keys = platform::buildSettings();
    const auto ciphered = platform::base64Decode(HttpRequest::DecompressByteArray(request.body, WELCOME_API).value());
    return Json::parse(platform::aesDecrypt(ciphered.value(), keys.requestCipherKey, keys.requestCipherIv).value());
}

} // namespace

void Wiretap::tamper(HTTP_STATE operation, std::function<void(platform::WebResponse&)> change) {
    changes_[urlOf(operation)] = std::move(change);
}

// Takes the same slot as tamper(), so the later of the two calls for a URL wins. The reply handed
// on has status 200 and no error, whatever came back.
void Wiretap::rewrite(HTTP_STATE operation, std::function<void(Json&)> change) {
    tamper(operation, [=](platform::WebResponse& response) {
        Json reply = Json::parse(HttpRequest::DecompressByteArray(response.body, operation).value_or(""));
        change(reply);
        response = {.status = 200, .body = reply.dump()};
        if (isCiphered(operation))
            response.body = platform::base64Encode(platform::compress(response.body, platform::Compression::Gzip));
    });
}

// Matches by URL, so operations 1, 2 and 3, which share a script, appear in each other's lists.
std::vector<Wiretap::Sent> Wiretap::sent(HTTP_STATE operation) const {
    std::vector<Sent> found = sent_;
    std::erase_if(found, [url = urlOf(operation)](const Sent& each) { return each.request.url != url; });
    return found;
}

void Wiretap::timeOutHeld() {
    // The list is emptied before any completion runs, so a request that a completion sends, and
    // that is held again, does not disturb this loop.
    for (auto& [request, completion] : std::exchange(held_, {}))
        completion({.error = "timed out"});
}

void Wiretap::releaseHeld() {
    // Goes straight to the real client, so the request is not noted twice; a reply change taken up
    // in send() still applies.
    for (auto& [request, completion] : std::exchange(held_, {}))
        real_.send(std::move(request), std::move(completion));
}

void Wiretap::send(platform::WebRequest request, Completion completion) {
    // Noted before anything is spoiled, so sent() shows the original URL and body even of a
    // dropped or refused request.
    sent_.push_back({request, decoded(request)});
    // A request that the choice rejects passes untouched and uses up nothing that is armed.
    if (const auto choice = choices_.find(request.url); choice != choices_.end() && !choice->second(sent_.back().body))
        return real_.send(std::move(request), std::move(completion));
    if (auto change = changes_.extract(request.url)) {
        completion = [change = std::move(change.mapped()), completion](platform::WebResponse response) {
            change(response);
            completion(std::move(response));
        };
    }
    // Returns before the drop and the refusal, which stay armed for the next request to this URL.
    if (holds_.erase(request.url)) {
        held_.emplace_back(std::move(request), std::move(completion));
        return;
    }
    // The new URL also misses the lookup below, so a refusal armed for the same script waits for
    // the next request.
    if (drops_.erase(request.url))
        request.url = "https://127.0.0.1:1/";
    if (const auto refused = refusals_.extract(request.url)) {
        Json body = sent_.back().body;
        body.set("userId", -2);
        request = HttpRequest::encryptData(request.url, refused.mapped(), body.dump()).value();
    }
    real_.send(std::move(request), std::move(completion));
}

void BackendFlow::start(app::LaunchOptions options) {
    if (!isRunning())
        launch(std::move(options));
    waitForScene(scenes::mainMenu);
    drainQueue();
}

void BackendFlow::startRegistered() {
    start();
    perform(WELCOME_API);
    ASSERT_GT(userId(), 100);
    // Put in last, so that sent() lists nothing of the launch or the registration.
    wire.emplace();
}

void BackendFlow::TearDown() {
    wire.reset();
    GameTest::TearDown();
}

void BackendFlow::drainQueue() {
    ASSERT_TRUE(waitUntil([] { return HttpRequestHandler::Instance()->requestList->isIdle(); }));
}

void BackendFlow::perform(HTTP_STATE operation) {
    queue(operation);
    drainQueue();
}

// The stored document is zipped text inside the reply, hence the second parse.
Json BackendFlow::serverDocument(int user, const char* key) {
    const Json fetched = askBackend(FETCH_DATA_API, {{"userId", user}, {"keys", Json::array({key})}});
    return Json::parse(HttpRequestHandler::UnzipData(fetched["Data"][key]["data"].asString()).value_or("{}"));
}

void BackendFlow::upgradeFirstStriker() {
    const int level = StrikerStoreData::instance->striker(0).upgradeLevel;
    app::enterMenu(*this);
    waitForControl("ItemsTab");
    tap("ItemsTab");
    waitForControl("Upgrade0");
    tap("Upgrade0");
    EXPECT_EQ(StrikerStoreData::instance->striker(0).upgradeLevel, level + 1);
    drainQueue();
}

// The loss is declared directly instead of being played out.
bool BackendFlow::loseToTheComputer() {
    app::startMatch(*this, MatchMode::TWO_PLAYER_WITH_AI, PlayType::CARROM_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
    EXPECT_TRUE(waitUntil(app::canShoot));
    MatchResult::instance->userLostTheGame(false);
    EXPECT_TRUE(waitUntil(app::showsResultButtons, 20));
    // A level reached lies over the result until its gems are taken.
    const bool levelUp = app::showsLevelUp();
    if (levelUp) {
        tap("Continue");
        wait(1);
    }
    tap(app::resultHomeButton());
    waitForScene(scenes::mainMenu);
    return levelUp;
}

void BackendFlow::logInWithFacebookInSettings(const char* facebookId) {
    dynamic_cast<services::FacebookStandIn&>(platform::facility<platform::Facebook>()).setIdentity(facebookId, "Asha");
    app::enterMenu(*this);
    waitForControl("SettingsTab");
    tap("SettingsTab");
    waitForControl("FacebookLogin");
    tap("FacebookLogin");
    waitForControl("RestoreFoundProfile", 20);
}

// Returns right after the tap; the caller waits for what the login brings.
void BackendFlow::logInWithFacebookAtFirstRun(const char* facebookId) {
    dynamic_cast<services::FacebookStandIn&>(platform::facility<platform::Facebook>()).setIdentity(facebookId, "Asha");
    waitForControl("Use");
    tap("Use");
    waitForControl("FacebookLogin");
    tap("FacebookLogin");
}

Json BackendFlow::askBackend(HTTP_STATE operation, std::initializer_list<Json::Member> members) {
    Json request = HttpRequestHandler::newRequestBody();
    for (const auto& [key, value] : members)
        request.set(key, value);
    return backend().answer("/" + scriptPathOf(operation), request);
}

} // namespace game
