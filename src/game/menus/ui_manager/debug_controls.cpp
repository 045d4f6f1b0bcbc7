/*
 * Gives testers buttons that change coins, experience, trophies, boosters, the season and the
 * leaderboard. The controls are loaded as scene nodes only in builds that define
 * TARNWICK_DEBUG_CONTROLS, and their buttons reach the code through the handler names registered
 * here.
 */
#include "game/menus/ui_manager.h"

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "game/items/booster_handler.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/progression/league_data_handler.h"
#include "game/progression/season_handler.h"
#include "game/social/social_network_handler.h"

namespace game {

using namespace menu_access;

// Buttons for testers. They check nothing, and go through the same operations as real rewards.

namespace {

void AddresetSeason() {
    SeasonHandler::instance->ResetValuesasDefault();
    SeasonHandler::instance->ResetSeasonData();
    BoosterHandler::reset();
    // Also forgets the campaign last offered, which HandleAimBoosterPopup had stored.
    storeNumber(booster_keys::offeredCampaign, BoosterHandler::noCampaign);
}

void AddCoinLeaderboard() {
    // Without an active league nothing is set or sent.
    if (!player().isLeagueSystemActive)
        return;
    LeagueDataHandler::earnCoins = 1000;
    queueRequest(HTTP_STATE::UPDATE_LEAGUE);
}

} // namespace

// Without the macro the body is empty. The second node is loaded only where an EventPlay node
// exists to hold it.
void UIManager::addDebugControls() {
#ifdef TARNWICK_DEBUG_CONTROLS
    loadNode("menu/debug_controls", &node());
    if (Node* eventPanel = node().find("EventPlay"))
        loadNode("menu/event_debug_play", eventPanel);
#endif
}

// The names are just keys for the scene and don't tell the amounts: AddXp1000 adds 50, AddXp5000
// adds the number the scene passes, and ChangeBGSound adds experience.
void UIManager::describeDebugControls(Fields& fields) {
    fields.handler("AddCoins", [] {
        economy().AddCoins(2000, false, false);
        economy().AddDiamonds(2000);
    });
    fields.handler("ReduceCoin", [] {
        economy().ReduceCoins(2000);
        economy().ReduceDiamonds(1000);
    });
    fields.handler("AddGems", [] { economy().AddDiamonds(200); });
    fields.handler("Addtrophies", [] { PlayerProfileManager::AddShield(10); });
    fields.handler("Reducetrophies", [] { PlayerProfileManager::ReduceShield(10); });
    fields.handler("AddXp100", [] { economy().AddXp(100, true); });
    fields.handler("AddXp1000", [] { economy().AddXp(50, true); });
    fields.handler("AddXp5000", [](int xp) { economy().AddXp(xp, true); });
    fields.handler("ChangeBGSound", [] { economy().AddXp(100, false); });
    // Index 0 makes a full claim, stored key included, so the booster sale can appear afterwards.
    // Any other index adds one saved booster.
    fields.handler("A_PlayAnims", [this](int index) {
        if (index == 0)
            Boosetr_Claim();
        else
            SaveLoad::savedGames.addBooster(1);
    });
    fields.handler("AddresetSeason", [] { AddresetSeason(); });
    fields.handler("AddCoinLeaderboard", [] { AddCoinLeaderboard(); });
    // Enters matchmaking without prepareFriendRoom, so neither the version gate nor the entry fee
    // is checked. The mode is set here because the friends screen, which otherwise sets it, is
    // skipped.
    fields.handler("StartFriendMatchTest", [this] {
        selectedGameMode = GameMode::playWithFriends;
        Button_StartGamePlayWithFriends();
    });
    fields.handler("_AonClickAddTest", [](int playerIdTest, int scoreTest) {
        SocialNetworkHandler::Instance->addScoreInfo(playerIdTest, scoreTest);
    });
    fields.handler("throwExceptionEvery60Updates",
                   []() -> void { throw std::runtime_error("ExceptionEvery60Updates"); });
    fields.handler("ButtonSoundAppere", [] { audio().Play_SwooshSound(); });
}

} // namespace game
