// What the match declares for the subsystems above it to set: its links to the friends, the room, the leagues and
// the season, and the events that it plays.
#include "game/core/registration_points.h"
#include "game/match/challenge_levels.h"
#include "game/match/chosen_event.h"
#include "game/match/match_reports.h"
#include "game/match/online_room.h"
#include "game/match/season_looks.h"
#include "game/match/social_links.h"

namespace game {
namespace {

// The object has internal linkage, so no other file can name it: the declaration does its work by
// being initialised. A linker that takes objects from a static library only on demand would
// therefore find no reference to matchPoints that pulls this one in. Entries are listed one by one
// under their qualified names, so a link added to SocialLinks, SeasonLooks, OnlineRoom or
// MatchReports joins the list only with a line of its own. The last two entries differ in kind:
// they are doors, both marked `menu`, and ChosenEvent::chosen is an Instance that the events'
// manager sets on creation, not a single function.
TARNWICK_REGISTRATION_POINTS matchPoints{
    TARNWICK_RECEIVER(SocialLinks::isFriend),
    TARNWICK_RECEIVER(SocialLinks::findProfile),
    TARNWICK_RECEIVER(SocialLinks::requestFriendship),
    TARNWICK_RECEIVER(SocialLinks::noteFriendRequest),
    TARNWICK_RECEIVER(SocialLinks::addFriendScore),
    TARNWICK_RECEIVER(SocialLinks::isFacebookLogin),
    TARNWICK_RECEIVER(SocialLinks::brag),
    TARNWICK_RECEIVER(SeasonLooks::seasonIndex),
    TARNWICK_RECEIVER(SeasonLooks::skins),
    TARNWICK_RECEIVER(SeasonLooks::boards),
    TARNWICK_RECEIVER(OnlineRoom::arena),
    TARNWICK_RECEIVER(OnlineRoom::peersShareVersion),
    TARNWICK_RECEIVER(OnlineRoom::isBotsGame),
    TARNWICK_RECEIVER(OnlineRoom::isWaitingForAbsentSeat),
    TARNWICK_RECEIVER(OnlineRoom::cardOf),
    TARNWICK_RECEIVER(OnlineRoom::opponentTrophies),
    TARNWICK_RECEIVER(OnlineRoom::speaksNewerLayer),
    TARNWICK_RECEIVER(OnlineRoom::stakeTrophies),
    TARNWICK_RECEIVER(OnlineRoom::leave),
    TARNWICK_RECEIVER(OnlineRoom::resetGameVars),
    TARNWICK_RECEIVER(OnlineRoom::botRemarkOnOwnPot),
    TARNWICK_RECEIVER(OnlineRoom::botRemarkOnOpponentsPot),
    TARNWICK_RECEIVER(MatchReports::onAimBoosterUsed),
    TARNWICK_RECEIVER(MatchReports::onOwnShotScored),
    TARNWICK_RECEIVER(MatchReports::onOwnFoul),
    TARNWICK_RECEIVER(MatchReports::onOnlineTurnClosed),
    TARNWICK_RECEIVER(MatchReports::onResult),
    TARNWICK_RECEIVER(MatchReports::onSeasonWin),
    TARNWICK_RECEIVER(MatchReports::onLeagueOpened),
    TARNWICK_DOOR(ChosenEvent::chosen, menu),
    TARNWICK_DOOR(ChallengeLevels::levels, menu),
};

} // namespace
} // namespace game
