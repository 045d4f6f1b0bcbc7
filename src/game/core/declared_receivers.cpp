// What core declares for the subsystems above it to set: the menu's facets, the match's status, and the receivers of
// the profile, the economy, the sound and the coin flights.
#include "game/core/account_logins.h"
#include "game/core/arenas.h"
#include "game/core/audio_manager.h"
#include "game/core/coin_adder.h"
#include "game/core/coin_anim_controller.h"
#include "game/core/economy_manager.h"
#include "game/core/economy_reports.h"
#include "game/core/http_time_request_handler.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/core/menu_facets/back_key.h"
#include "game/core/menu_facets/claims.h"
#include "game/core/menu_facets/event_panels.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/menu_facets/match_choice.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/offers.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/menu_facets/quest_panels.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/menu_facets/social_panels.h"
#include "game/core/menu_facets/start_up.h"
#include "game/core/player_profile_manager.h"
#include "game/core/registration_points.h"
#include "game/core/reward_pictures.h"
#include "game/core/won_skins.h"

namespace game {
namespace {

// A receiver entry names just the hook, while a door entry also names its group: `menu` for the
// facets of the menu, `match` for the match's status. Users of the hooks differ in what they
// expect. `CoinAdder::showPoints` and `CoinAnimController::pictureOf` test theirs and do without
// it when it is null, whereas `EconomyManager::CheckXpLevel` calls `unlocksOfNewLevel` without a
// test, so that one has to be in place before any XP can complete a level.
TARNWICK_REGISTRATION_POINTS corePoints{
    TARNWICK_RECEIVER(AccountLogins::facebookPicture),
    TARNWICK_RECEIVER(AccountLogins::googlePicture),
    TARNWICK_RECEIVER(AccountLogins::facebookSignOut),
    TARNWICK_RECEIVER(AccountLogins::googleSignOut),
    TARNWICK_RECEIVER(PlayerProfileManager::showOnMatchmaking),
    TARNWICK_RECEIVER(PlayerProfileManager::matchArena),
    TARNWICK_RECEIVER(PlayerProfileManager::isGiftOwed),
    TARNWICK_RECEIVER(EconomyManager::unlocksOfNewLevel),
    TARNWICK_RECEIVER(EconomyReports::onEarned),
    TARNWICK_RECEIVER(EconomyReports::onSpent),
    TARNWICK_RECEIVER(EconomyReports::onXpChecked),
    TARNWICK_RECEIVER(EconomyReports::onLeagueCoins),
    TARNWICK_RECEIVER(CoinAdder::pointsShown),
    TARNWICK_RECEIVER(CoinAnimController::eventTokenPicture),
    TARNWICK_RECEIVER(WonSkinSources::season),
    TARNWICK_RECEIVER(WonSkinSources::events),
    TARNWICK_RECEIVER(WonSkinSources::seasonBoards),
    TARNWICK_RECEIVER(RewardFinders::season),
    TARNWICK_RECEIVER(RewardFinders::events),
    TARNWICK_RECEIVER(AudioManager::isBoardRehearsing),
    TARNWICK_RECEIVER(Arenas::playedArena),
    TARNWICK_RECEIVER(MatchSeats::ownOnlineSeat),
    TARNWICK_RECEIVER(MatchSeats::isOnlineBot),
    TARNWICK_RECEIVER(HttpTimeRequestHandler::receiver),
    TARNWICK_RECEIVER(menu_back::pastTheOffers),
    TARNWICK_RECEIVER(menu_back::leavePushedSearch),
    TARNWICK_DOOR(MenuNavigation::instance, menu),
    TARNWICK_DOOR(MenuStartUp::instance, menu),
    TARNWICK_DOOR(MenuMatchChoice::instance, menu),
    TARNWICK_DOOR(MenuProfilePanels::instance, menu),
    TARNWICK_DOOR(MenuClaims::instance, menu),
    TARNWICK_DOOR(MenuRewardPanels::instance, menu),
    TARNWICK_DOOR(MenuOffers::instance, menu),
    TARNWICK_DOOR(MenuEventPanels::instance, menu),
    TARNWICK_DOOR(MenuQuestPanels::instance, menu),
    TARNWICK_DOOR(MenuSeasonPanels::instance, menu),
    TARNWICK_DOOR(MenuItemPanels::instance, menu),
    TARNWICK_DOOR(MenuSocialPanels::instance, menu),
    TARNWICK_DOOR(MatchStatus::instance, match),
};

} // namespace
} // namespace game
