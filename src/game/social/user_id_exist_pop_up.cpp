#include "game/social/user_id_exist_pop_up.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/replies/account_chain.h"
#include "game/core/economy_manager.h"
#include "game/core/loading_manager.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/social/custom_prefs.h"
#include "game/social/facebook_login_script.h"
#include "game/social/social_network_handler.h"
#include "platform/preferences.h"

#include <functional>

namespace game {

SCENE_COMPONENT(UserIdExistPopUP);

void UserIdExistPopUP::describe(Fields& fields) {
    SCENE_FIELDS(defaultPhoto, image, deletionQuestion, summaries, strikerWells, levelTexts, coinTexts, gemTexts,
                 strikerTexts);
    SCENE_HANDLER(YesClicked);
    SCENE_HANDLER(NoClicked);
    SCENE_HANDLER(PutOff);
    SCENE_HANDLER(ConfirmDeletion);
    SCENE_HANDLER(KeepFoundGame);
}

void UserIdExistPopUP::setData(std::string_view _fbId, int _playerImageValue, std::string_view _picUrl,
                               std::string_view _analycitsDatya, bool googleData) {
    if (MenuProfilePanels::instance)
        MenuProfilePanels::instance->handleProfileAsPopup(false);
    fbId = _fbId;
    playerImageValue = _playerImageValue;
    picUrl = _picUrl;
    analycticsData = _analycitsDatya;
    isGoogleData = googleData;
}

// The picture is the player's own social one: the found profile belongs to the same account.
void UserIdExistPopUP::onEnable() {
    deletionQuestion->setActive(false);
    showFoundGame();
    image->picture = defaultPhoto;
    startTask(FacebookLoginScript::GetFBPicture(PlayerProfileManager::instance->playerUrl,
                                                std::bind_front(&UserIdExistPopUP::getImage, this)));
}

void UserIdExistPopUP::onDisable() {
    image->picture = defaultPhoto;
    deletionQuestion->setActive(false);
}

void UserIdExistPopUP::showFoundGame() {
    for (int summary = QUESTION; summary < SUMMARIES; ++summary) {
        summaries[summary]->setActive(foundGame.has_value());
        if (!foundGame)
            continue;
        levelTexts[summary]->setPlainText(std::to_string(foundGame->level));
        coinTexts[summary]->setPlainText(std::to_string(foundGame->coins));
        gemTexts[summary]->setPlainText(std::to_string(foundGame->gems));
        strikerWells[summary]->setActive(foundGame->strikers.has_value());
        strikerTexts[summary]->setPlainText(std::to_string(foundGame->strikers.value_or(0)));
    }
}

void UserIdExistPopUP::getImage(Picture photo) {
    image->picture = std::move(photo);
}

void UserIdExistPopUP::YesClicked() {
    LoadingManager::instance->ActiveLoadingScreeen(false, {}, false, false);
    PlayerProfileManager::instance->setPlayerUser_Id(AccountChain::foundUserId);
    AccountChain::foundUserId = -1;
    // With no level of its own, the welcome reply finds the server's copy ahead and restores it.
    EconomyManager::instance->setMasterXpLevel(0);
    if (!analycticsData.empty()) {
        platform::preferences().setString("AnalyticsData", analycticsData);
        platform::preferences().save();
        AnalyticsData::loadAnalytcisData();
    }
    adoptFoundProfile();
    node().setActive(false);
    CustomPrefs::clearSocialPlayerPrefs();
    // The welcome reply would store the previous account's friends again from what is still in memory.
    if (SocialNetworkHandler::Instance)
        SocialNetworkHandler::Instance->clearLists();
}

// The saved game is deleted only at the player's second word: from every device of the account. What its documents
// hold (a striker bought in the store, an upgrade) no number of the profile tells, so every found game holds progress
// that the player may not want to lose.
void UserIdExistPopUP::NoClicked() {
    showFoundGame();
    deletionQuestion->setActive(true);
}

void UserIdExistPopUP::ConfirmDeletion() {
    deletionQuestion->setActive(false);
    deleteFound();
}

void UserIdExistPopUP::KeepFoundGame() {
    deletionQuestion->setActive(false);
}

// The popup stays up until the backend answers: its reply hides it and registers the social id again.
void UserIdExistPopUP::deleteFound() {
    holdMenuLoading();
    const HTTP_STATE operation =
        std::exchange(isGoogleData, false) ? HTTP_STATE::DELETE_PROFILE_GID : HTTP_STATE::DELETE_PROFILE;
    HttpRequestHandler::Instance()->addHttpRequest(operation);
}

void UserIdExistPopUP::PutOff() {
    node().setActive(false);
    putOffFoundProfile();
}

} // namespace game
