#pragma once

#include "game/social/challengable_friends.h"

namespace game {

/// One entry of the inbox: a friend request, a gift of coins or gems, or a challenge, each with its answers. The
/// first entry of each day carries the day.
class InboxFriends : public FriendsMaster {
public:
    bool isRequest = false;
    /// The accepted entry is a coin or gem gift.
    bool isGift = false;

    void describe(Fields& fields) override;
    void initUnApprovedPlayerData(const SocialData& data);
    void initGiftBoxData(const SocialData& data);
    void setDate(bool shown);
    /// An answer's outcome: on success the row goes, on failure its buttons answer again.
    void onAcceptORreject(bool success);
    /// The gift is gone, collected by another device: the row goes, and nothing is paid.
    void onTakenElsewhere();
    /// Flies a collected gift's coins or gems to the counter; the settlement has paid them.
    void addCoinsGems();
    void setAnswersInteraction(bool active);

private:
    void setSelectionBtnsActive(bool isRequestRow);

    Ref<Label> msgTxt, giftAmountTxt, dateTxt;
    Ref<Node> dateObj, basicMsgsContainer, giftMsgContainer, refuseButton;
    Ref<Button> acceptButton, refuseButtonControl;
    Ref<Image> giftImage;
    Ref<Label> acceptText;
};

} // namespace game
