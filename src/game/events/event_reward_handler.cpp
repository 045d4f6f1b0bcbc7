/*
 * Gives out the rewards of the events and answers questions about their skins. LoadListData
 * rebuilds the four skin lists from the claimed steps of the running events and unlocks steps
 * whose tokens suffice. ClaimReward pays coins, gems or boosters, or else adds a skin to its list
 * and puts it on at once. The lookups do not use those lists: they search the events' own steps
 * through findStep, some over every event and some over the running ones only. Two hooks set at
 * start-up let the items and the profile reach this data.
 */
#include "game/events/event_reward_handler.h"

#include "game/ads_analytics/reports.h"
#include "game/backend/http_request_handler.h"
#include "game/core/coin_adder.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/claims.h"
#include "game/core/reward_pictures.h"
#include "game/events/event_handler.h"
#include "game/items/striker_store_data.h"

namespace game {

using namespace menu_access;

namespace {

// Frames and avatars from events are worn under their id plus this offset, so frame 3 is worn as
// 103. Pucks and strikers keep their plain ids.
constexpr int profileOffset = 100;
constexpr int flyingIcons = 10;

/// The items wear the skins of the running events.
[[maybe_unused]] const bool itemsWearTheEvents = [] {
    WonSkinSources::events = []() -> const WonSkins* { return EventRewardHandler::getInstance(); };
    return true;
}();

/// The first step of that type and id, over every event or only the running ones.
const EventRewardData* findStep(EventRewardType type, int id, bool runningOnly) {
    // Callers get null here just as for an unknown reward, so they need no separate test for a
    // missing event handler.
    if (!EventHandler::Instance)
        return nullptr;
    // Events are searched in list order and the first match wins, so an id shared by two events
    // yields the earlier one. The result points into the event's own list and must not outlive it.
    for (const Event& event : EventHandler::Instance->getEvents()) {
        if (runningOnly && !event.IsEventActive())
            continue;
        for (const EventRewardData& reward : event.eventRewardList)
            if (reward.RewardType == type && reward.Id == id)
                return &reward;
    }
    return nullptr;
}

/// The profile finds the pictures of every reward that an event gives.
[[maybe_unused]] const bool rewardPicturesAreFound = [] {
    RewardFinders::events = [](RewardKind kind, int id) -> std::optional<RewardPictures> {
        // Any kind other than the two named ones is looked up as a frame.
        const EventRewardType type = kind == RewardKind::StrikerSkin ? EventRewardType::SeasonalStriker
                                     : kind == RewardKind::PuckSkin  ? EventRewardType::SeasonalPuck
                                                                     : EventRewardType::SeasonalFrame;
        // Ended events are searched too, so a reward keeps its picture after its event is over.
        const EventRewardData* reward = findStep(type, id, false);
        return reward ? std::optional(RewardPictures{reward->IconSprite1, reward->texture}) : std::nullopt;
    };
    return true;
}();

// Appends without looking for an earlier entry, which is why LoadListData empties the lists before
// it fills them. Coins, gems and boosters have no list and fall through to the default.
void keep(EventRewardHandler& lists, const EventRewardData& reward, int eventId) {
    switch (reward.RewardType) {
    case EventRewardType::SeasonalPuck:
        lists.puckSkinList.push_back({.id = reward.Id,
                                      .puckIcon = reward.IconSprite1,
                                      .puckTexture = reward.texture,
                                      .pucksMultiIcon = reward.IconSprite2,
                                      .puckName = reward.name,
                                      .eventId = eventId});
        break;
    case EventRewardType::SeasonalStriker:
        lists.strikerSkinList.push_back({.id = reward.Id,
                                         .strikerIcon = reward.IconSprite1,
                                         .strikerTexture = reward.texture,
                                         .strikerName = reward.name,
                                         .eventId = eventId});
        break;
    case EventRewardType::SeasonalFrame:
        // Frames and avatars are stored without the event they came from, unlike pucks and
        // strikers.
        lists.frameSkinList.push_back({.id = reward.Id, .frameIcon = reward.IconSprite1, .frameName = reward.name});
        break;
    case EventRewardType::SeasonalAvatar:
        lists.avatarSkinList.push_back({.id = reward.Id, .avatarIcon = reward.IconSprite1});
        break;
    default: break;
    }
}

// The flag passed in is one of those cleared here, so it has to be set last. Afterwards it is the
// only one of the five that is true.
void claimOnly(bool& flag) {
    MenuClaims::is_Claim_Striker = MenuClaims::is_Claim_Pucks = MenuClaims::is_Claim_Frames = false;
    MenuClaims::is_Claim_Avatar = MenuClaims::is_Claim_Board = false;
    flag = true;
}

// Only the show depends on the menu. Without it no icons fly, but the caller has already added the
// amount.
void flyToCounter(Node& source, EffectType effect) {
    if (MenuClaims::instance && MenuClaims::instance->coinAdder)
        MenuClaims::instance->coinAdder->addCoin(source.position(), flyingIcons, effect);
}

// Shared by pucks and strikers, whose change is sent with both the store data and the profile
// statistics.
void uploadStore() {
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::ALL_STORE_DATA_API);
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE_STATICSTICS);
}

} // namespace

void EventRewardHandler::ResetList() {
    strikerSkinList.clear();
    puckSkinList.clear();
    frameSkinList.clear();
    avatarSkinList.clear();
}

void EventRewardHandler::LoadListData() {
    ResetList();
    bool unlocked = false;
    std::vector<Event>& events = EventHandler::Instance->getEvents();
    // The slot is the event's place in the full list, and keep stores it as the event's id.
    // Skipping an ended event does not shift the others: if 0 and 2 run, their skins carry 0 and
    // 2.
    for (std::size_t slot = 0; slot < events.size(); ++slot) {
        Event& event = events[slot];
        if (!event.IsEventActive())
            continue;
        for (EventRewardData& reward : event.eventRewardList) {
            if (reward.RewardStatus == EventRewardStatus::Claimed) {
                // Only claimed steps reach the lists. A step that is merely unlocked waits for
                // ClaimReward.
                keep(*this, reward, int(slot));
            } else if (reward.RewardStatus == EventRewardStatus::Lock && event.CurrentToken >= reward.TokenRequired) {
                // Reaching the price exactly is enough: 50 tokens unlock a step that requires 50.
                // The reference is not const, so this changes the event's own data.
                reward.RewardStatus = EventRewardStatus::Unlocked;
                unlocked = true;
            }
        }
    }
    // Saved once after the loops, however many steps were unlocked, and not at all if none was.
    if (unlocked)
        EventHandler::Instance->SaveData(true);
}

// currentEventId is a position in the event list, the same number that LoadListData stores with a
// skin. RewardStatus is neither read nor changed here, so a call must stand for exactly one claim.
void EventRewardHandler::ClaimReward(int currentEventId, int rewardIndex, Node& source) {
    const Event& event = EventHandler::Instance->getEventAtIndex(currentEventId);
    // The signed size lets a negative index be refused by the same test, and an empty list refuses
    // every index.
    if (rewardIndex < 0 || rewardIndex >= std::ssize(event.eventRewardList))
        return;
    const EventRewardData& reward = event.eventRewardList[static_cast<std::size_t>(rewardIndex)];
    switch (reward.RewardType) {
    case EventRewardType::Coin:
        audio().Play_ClaimCoin();
        // The balance is raised before the icons start, so it does not depend on their arrival.
        economy().AddCoins(reward.RewardValue, false, false);
        flyToCounter(source, EffectType::TYPE_COIN_OBJE_TO_HUD);
        reportCoinsSource(reward.RewardValue, "EVENT_REWARD");
        break;
    case EventRewardType::Gems:
        audio().Play_ClaimCoin();
        economy().AddDiamonds(reward.RewardValue);
        flyToCounter(source, EffectType::TYPE_GEMS_OBJE_TO_HUD);
        reportGemsSource(reward.RewardValue, "EVENT_REWARD");
        break;
    case EventRewardType::AIM_Booster:
        audio().Play_StarBlast();
        // Boosters go straight into the saved game, with no icons flying and no report.
        SaveLoad::savedGames.addBooster(reward.RewardValue);
        break;
    case EventRewardType::SeasonalPuck:
        claimOnly(MenuClaims::is_Claim_Pucks);
        audio().Play_StarBlast();
        // The skin enters the list before it is put on, so whoever reads the lists through the
        // skin source while it is being worn already finds it there. The other three kinds keep
        // this order too.
        keep(*this, reward, currentEventId);
        AssignIconOnPuck(reward.Id);
        break;
    case EventRewardType::SeasonalStriker:
        claimOnly(MenuClaims::is_Claim_Striker);
        audio().Play_StarBlast();
        keep(*this, reward, currentEventId);
        AssignIconOnStriker(reward.Id);
        break;
    case EventRewardType::SeasonalFrame:
        claimOnly(MenuClaims::is_Claim_Frames);
        audio().Play_StarBlast();
        keep(*this, reward, currentEventId);
        AssignIconOnFrame(reward.Id);
        break;
    case EventRewardType::SeasonalAvatar:
        claimOnly(MenuClaims::is_Claim_Avatar);
        audio().Play_StarBlast();
        keep(*this, reward, currentEventId);
        AssignIconOnAvatar(reward.Id);
        break;
    case EventRewardType::None: break;
    }
}

// Puts the skin on first and uploads afterwards, so that the requests follow the change.
void EventRewardHandler::AssignIconOnStriker(int ID) {
    StrikerStoreData::instance->wearStrikerSkin(ID);
    uploadStore();
}

void EventRewardHandler::AssignIconOnPuck(int ID) {
    StrikerStoreData::instance->wearPuckSkin(ID);
    uploadStore();
}

// Takes the reward's plain id and adds the offset itself, so callers must not add it beforehand.
void EventRewardHandler::AssignIconOnFrame(int ID) {
    player().wearFrame(ID + profileOffset);
}

void EventRewardHandler::AssignIconOnAvatar(int ID) {
    player().wearPicture(ID + profileOffset);
}

// True while a running event offers the skin, whether or not the player has claimed it. Once the
// event ends, the answer becomes false although the name and icon lookups still find it.
bool EventRewardHandler::IsPuckPresentInEvent(int skinValue) const {
    return findStep(EventRewardType::SeasonalPuck, skinValue, true);
}
bool EventRewardHandler::IsStrikerPresentInEvent(int skinValue) const {
    return findStep(EventRewardType::SeasonalStriker, skinValue, true);
}
bool EventRewardHandler::IsFramePresentInEvent(int skinValue) const {
    return findStep(EventRewardType::SeasonalFrame, skinValue, true);
}
bool EventRewardHandler::IsAvatarPresentInEvent(int skinValue) const {
    return findStep(EventRewardType::SeasonalAvatar, skinValue, true);
}

// Searches ended events as well, and falls back to a fixed name so that a label is never left
// blank by an unknown id.
std::string EventRewardHandler::getStrikerName(int skinValue) const {
    const auto* step = findStep(EventRewardType::SeasonalStriker, skinValue, false);
    return step ? step->name : "Fame";
}
std::string EventRewardHandler::getSeasonPuckName(int skinValue) const {
    const auto* step = findStep(EventRewardType::SeasonalPuck, skinValue, false);
    return step ? step->name : "Marble";
}
Picture EventRewardHandler::getStrikerSkinIcon(int skinValue) const {
    const auto* step = findStep(EventRewardType::SeasonalStriker, skinValue, false);
    return step ? step->IconSprite1 : Picture();
}
// Pucks have two pictures: this returns the one that the list keeps as puckIcon, and
// getPuckSkinIcon the one kept as pucksMultiIcon.
Picture EventRewardHandler::getPuckSingleSkinIcon(int skinValue) const {
    const auto* step = findStep(EventRewardType::SeasonalPuck, skinValue, false);
    return step ? step->IconSprite1 : Picture();
}
Picture EventRewardHandler::getPuckSkinIcon(int skinValue) const {
    const auto* step = findStep(EventRewardType::SeasonalPuck, skinValue, false);
    return step ? step->IconSprite2 : Picture();
}
// Takes the reward's id without the profile offset. An unknown id gives a default Picture, as in
// the other icon lookups.
Picture EventRewardHandler::getAvatarIcon(int ID) const {
    const auto* step = findStep(EventRewardType::SeasonalAvatar, ID, false);
    return step ? step->IconSprite1 : Picture();
}
Picture EventRewardHandler::getFrameIcon(int ID) const {
    const auto* step = findStep(EventRewardType::SeasonalFrame, ID, false);
    return step ? step->IconSprite1 : Picture();
}

} // namespace game
