#pragma once

#include "game/prelude.h"
#include "game/social/social_records.h"

namespace game {

/// What every row of the social screen shows of a player: the picture, the name and the level.
class FriendsMaster : public Component {
public:
    const SocialData& friendData() const { return friendData_; }
    int playerId() const { return friendData_.userId; }
    void setPlayersCommonData(const SocialData& data);
    void onClickProfile();

protected:
    void describeCommon(Fields& fields);

    SocialData friendData_;
    Ref<Label> playerNmTxt, masterXPTxt;
    Ref<Image> profilePic;
};

/// A friend, or a player asked, on the friends tab: the record against him and the gift, challenge and remove
/// buttons. The same row shows the search's result, with its add button.
class ChallengableFriends : public FriendsMaster {
public:
    /// 1 if the player found runs a version that takes friend requests.
    int socialKey = 1;
    bool isFromSearch = false;
    bool isGiftable = false;

    void describe(Fields& fields) override;
    void assignCustomChallengeData(const SocialData& data);
    void assignCustomSearchData(const SocialData& data, bool canAdd);
    void getChallengeBtnActivity();
    /// The player's record against this friend; nothing with no game played.
    void setPlayerScoreInfo(const SocialData& data);
    static std::string getwonData(const SocialData& data);
    /// Delete mode: the remove button only, or else the usual buttons.
    void enableRemovButton(bool removing);
    void setRemoveBtnInteraction(bool active);
    void setGiftButtonInteraction(bool active);
    void showChallengeSent();
    void onGotUnfriend(bool success);
    void dimGiftButton(bool waiting);

private:
    void onStart() override;
    void disableAllButtons();
    void onClickGiftBox();
    void onClickChallenge();
    void onClickRemove();
    void onClickAddFriend();

    Ref<Label> cfWinningsAmtTxt, beat_WinTxt, matchesWonTxt;
    Ref<Node> winLooseRowObj, requestSentTxt;
    Ref<Image> countryFlag;
    Ref<Node> addFriendBtn, challengeBtn, sentBtn, RemoveBtn, giftButton;
};

} // namespace game
