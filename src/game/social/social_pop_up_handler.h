#pragma once

#include "game/localisation/localised_label.h"
#include "game/prelude.h"
#include "game/social/social_records.h"

#include <functional>

namespace game {

class ChallengableFriends;
class SocialManager;

/// What the gift options show of the friend, and what they offer.
struct GiftOptionsData {
    std::string playerName;
    int diamondGiftAmt = 0;
    int coinGiftAmt = 0;
    int playerImageValue = 0;
    int playerFrameValue = 0;
    std::string playerUrl;
};

/// The gift options: the friend's picture in its frame, and a coin and a gem gift to choose from.
class GiftPopUpData : public Component {
public:
    int diamondGiftAmount = 0;
    int coinGiftAmount = 0;

    void describe(Fields& fields) override;
    /// Binds the options to the friend, whichever row shows him when a gift is chosen.
    void setGIftOptionData(const SocialData& friendData, const GiftOptionsData& data);

private:
    void send(GIFT_ITEM_TYPE kind);
    void onClickBackBtn();

    SocialData friend_;
    Ref<Label> playerNameTxt, diamondAmtTxt, coinAmtTxt;
    Ref<Image> playerPic, playerFrame;
    Ref<Button> diamondGiftButton, coinsGiftButton;
};

/// The social screen's popups: loading, the timed notice, the gift options, removing a friend and the version notice.
class SocialPopUpHandler : public Component {
public:
    static constexpr const char* animUpId = "UP";
    static constexpr const char* animDownId = "DOWN";
    /// How long the leaving tween runs before the notice hides.
    static constexpr float leavingSeconds = 1;

    float waitTimeForAllPopUps = 5;

    bool isGiftPopUpOpen() const { return isGiftPopUpOpen_; }
    void describe(Fields& fields) override;

    void openLoading(bool shown);
    bool isLoading() const;
    /// The timed notice: `msg` alone, or for a gift's wait `msg` and `_timer` on two lines. Both are made again when
    /// the language changes.
    Task openGiftsPopUp(MakeText msg, MakeText _timer, bool _isGiftTimer);
    void openGiftOptionPopUp(const GiftOptionsData& data, const SocialData& friendData);
    void openRemovePopUp(Ref<ChallengableFriends> row, std::function<void(bool)> callback);
    void openUpdateNotSamePopUp();
    void onClickCloseUpdatePopUP();
    void playSoundOnClick(bool _isRemoving);

private:
    void onCreate() override;
    void onDisable() override;

    bool isGiftPopUpOpen_ = false;
    Ref<Node> responsePopUp, giftResendContainer;
    Ref<Label> respondedTxt, waitTimerTxt, quoteTxt;
    Ref<GiftPopUpData> giftOptions;
    Ref<Node> removeFriendPopUp, loadingPanel, updateVersionPopUp;
    Ref<Label> msgBoxTxt;
    Ref<SocialManager> Manager;
    std::function<void()> onYes;
};

} // namespace game
