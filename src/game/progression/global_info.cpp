/*
 * Sets up the state shared by all scenes when the first GlobalInfo is created: frame timing, a
 * fresh copy of each shared part, then the tables loaded into them. Saved choices are adopted
 * afterwards in onStart, followed by the quest checks.
 */
#include "game/progression/global_info.h"

#include "engine/scene/fields.h"
#include "game/core/arenas.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/core/friend_invitation.h"
#include "game/core/match_choices.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/menu_facets/quest_panels.h"
#include "game/core/save_load.h"
#include "game/core/screen_hand_over.h"
#include "game/items/item_choices.h"
#include "game/items/shop_packs.h"
#include "game/match/match_stakes.h"
#include "game/online/room_actors.h"
#include "game/physics/challenge_shot.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/tasks/task_designer.h"

namespace game {
namespace {

// Divides the physics step: a configured step of 0.02 s, for example, becomes 0.004 s.
constexpr int discStepsPerConfiguredStep = 5;
constexpr int targetFrameRate = 60;

/// Each part of the shared state as a fresh installation has it.
void renewSharedState() {
    MatchKind::current() = {};
    MatchSeats::current() = {};
    MatchChoices::current() = {};
    MatchStakes::current() = {};
    Arenas::current() = {};
    ItemChoices::current() = {};
    ShopPacks::current() = {};
    RoomActors::current() = {};
    ChallengeShot::current() = {};
    ScreenHandOver::current() = {};
}

} // namespace

SCENE_COMPONENT(GlobalInfo);

void GlobalInfo::onCreate() {
    SaveLoad::Load();
    // A later instance must leave here, before the renewal below, or returning to its scene would
    // wipe the choices and seats in use.
    if (!DontDestroyOnLoadManager::keepFirst(inst, *this))
        return;
    // From the configured step, not the current one, which a restart would shrink again.
    frameTime().fixedStep = Time::configuredFixedStep / discStepsPerConfiguredStep;
    frameTime().targetFrameRate = targetFrameRate;
    // Renewal comes before the loads, since assigning a fresh object afterwards would throw the
    // loaded tables away.
    renewSharedState();
    Arenas::current().load();
    ShopPacks::current().load();
    FriendInvitation::loadRoomCode();
}

void GlobalInfo::onStart() {
    ItemChoices::current().adoptSaved();
    MatchChoices::current().adoptSaved();
    // Quest work needs both the switch and the handler. The tasks, where there is a designer, are
    // initialised before the check of what is owned and reached.
    if (DataHandler::QuestEnable && DataHandler::Instance) {
        if (TaskDesigner::Instance)
            TaskDesigner::Instance->Init();
        DataHandler::Instance->CallToCheckAHV();
    }
    if (MenuQuestPanels::instance)
        MenuQuestPanels::instance->onComepeteMove();
}

} // namespace game
