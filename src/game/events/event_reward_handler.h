#pragma once

#include "game/core/won_skins.h"

namespace game {

/// The skins, frames and avatars won in the events. They are owned only while their event runs: the lists hold the
/// claimed items of running events, and are rebuilt from the stored steps at every load of the events.
class EventRewardHandler : public WonSkins {
public:
    static EventRewardHandler* getInstance() {
        static EventRewardHandler handler;
        return &handler;
    }

    /// Rebuilds the lists, and unlocks the steps whose tokens were reached meanwhile.
    void LoadListData();
    void ResetList();
    /// Pays or gives a step that the caller has just set to claimed; the effects start at `source`.
    void ClaimReward(int currentEventId, int rewardIndex, Node& source);

    void AssignIconOnStriker(int ID);
    void AssignIconOnPuck(int ID);
    void AssignIconOnFrame(int ID);
    void AssignIconOnAvatar(int ID);

    // Whether a running event gives that item.
    bool IsPuckPresentInEvent(int skinValue) const;
    bool IsStrikerPresentInEvent(int skinValue) const;
    bool IsFramePresentInEvent(int skinValue) const;
    bool IsAvatarPresentInEvent(int skinValue) const;

    // Look-ups by id in every event, running or not.
    std::string getStrikerName(int skinValue) const override;
    std::string getSeasonPuckName(int skinValue) const override;
    Picture getStrikerSkinIcon(int skinValue) const override;
    Picture getPuckSingleSkinIcon(int skinValue) const override;
    Picture getPuckSkinIcon(int skinValue) const override;
    Picture getAvatarIcon(int ID) const override;
    Picture getFrameIcon(int ID) const override;
};

} // namespace game
