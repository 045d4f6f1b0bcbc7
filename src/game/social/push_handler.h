#pragma once

#include "game/prelude.h"
#include "game/social/social_records.h"
#include "platform/json.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

enum class NOTIFY_TYPE {
    NONE = 0,
    GIFT_SEND = 1,
    FRIEND_REQ = 2,
    CHALLENGE_YOU = 3,
    PLAYER_ONLINE_CHALLENGE = 4,
    CHALLENGE_ACCEPTED = 5,
    CHALLENGE_DECLINED = 6,
    MATCHMAKING = 7,
};

enum class PUSH_BG { BLUE = 0, ORANGE = 1, GREEN = 2 };

/// The messages that go to another player's device at once, and the popup that shows those that come. The backend
/// delivers them: the game never speaks to the push service itself.
///
/// One popup shows at a time (`EnumsAndVariables::IsNotifyReceived`); it slides in, and out again after six seconds.
class PushHandler : public Component {
public:
    static inline Instance<PushHandler> Instance;
    /// The last known server time, in whole seconds: the clock of every social wait.
    static inline std::int64_t currentServerTime = 0;
    static constexpr float shownSeconds = 6;

    NOTIFY_TYPE notificationType = NOTIFY_TYPE::NONE;
    std::string msgTitle, msgBody;
    /// Whom the next push addresses, and who sent the last one.
    int sentPlayerId = 0;
    int receivedPlayerId = 0;
    std::int64_t giftAmount = 0;
    GIFT_ITEM_TYPE giftType = GIFT_ITEM_TYPE::NONE;
    CHALLENGE_STATE challengeState = CHALLENGE_STATE::NONE;
    /// The receivers of a renewed challenge: always the one player.
    std::vector<int> challengableIds;

    void describe(Fields& fields) override;

    // --- Sending (push_sending.cpp) ---
    /// Queues a push to `sentPlayerId`. A state other than NONE sends the challenge form, with the game mode and room
    /// code agreed with that player.
    void sendPushNotification(NOTIFY_TYPE type, std::int64_t amount, GIFT_ITEM_TYPE gift, CHALLENGE_STATE state);
    void sendPlayerOnlinePush();
    /// Challenges `receiver` again, as a gift and a push, once the server's time is known; without it nothing goes.
    Task challengeSender(int receiver);
    void afterTime(int receiver, std::int64_t serverMilliseconds);
    platform::Json getSendChallengeJson(int playerId);
    platform::Json getPushJson() const;
    platform::Json getChallengeJson(GIFT_ITEM_TYPE gift) const;
    void onSentPushNotification(bool success);
    void onGiftRespReceived(const platform::Json& /*result*/) {}

    // --- Receipt (push_receipt.cpp, push_popup.cpp, push_answers.cpp) ---
    /// Shows a received message's popup, once none is up. A message that cannot be read is logged and dropped.
    void onMessageReceived(const std::map<std::string, std::string>& data);
    bool isPopupUp() const;
    void hidePopup();
    void onClickAcceptRequest();
    void onClickRejectRequest();
    void onClickBackButton();
    void onClickAcceptChallenge();
    void onClickReject();
    void onClickPlayNow();
    void onClickChallenge();
    /// The inbox's answers to the challenge of `senderId`; `answered` hears whether the answer went out.
    void onAcceptChallenge_Inbox(int senderId, std::function<void(bool)> answered);
    void onDeclineChallenge_Inbox(int senderId, std::function<void(bool)> answered);
    void setUIForRandomPopUp(const PlayerInfo& info, RANDOM_CHALLENGE_POPUP kind);
    /// Hides the popup and forgets the one that waits for its turn: both speak of a previous account's players.
    void dropPopups();

private:
    void onCreate() override;
    void onEnable() override;
    Task receivePushes();
    TaskHandle receiving;
    void setNotifyTitleBody(NOTIFY_TYPE type, std::int64_t amount, GIFT_ITEM_TYPE gift);
    platform::Json requestBody(platform::Json additionalData) const;
    platform::Json senderData() const;
    /// `bodyKey` names the message's text in the sheet; an empty one shows none.
    Task showPopup(NOTIFY_TYPE type, GIFT_ITEM_TYPE gift, std::string bodyKey);
    Task showRandomPopup(PlayerInfo info, RANDOM_CHALLENGE_POPUP kind);
    std::string receivedPlayerName;
    void setPushUserData(const std::string& name, const std::string& pictureUrl, int picture, int xpLevel);
    Task acceptChallenge(int senderId, std::function<void(bool)> answered = {});
    Task declineChallenge(int senderId, std::function<void(bool)> answered = {});
    Task answerChallenge(int senderId, NOTIFY_TYPE answer, CHALLENGE_STATE state, std::function<void(bool)> answered);
    Task holdPlayNow(int senderId, NOTIFY_TYPE shown, CHALLENGE_STATE state);
    void startChallengeMatch();

    Ref<Node> pushPopUp;
    Ref<Label> playerNameTxt, playerXPTxt, bodyMsgTxt;
    Ref<Image> playerImage;
    Ref<Node> giftImage, coinSprite, diamondSprite;
    std::array<Ref<Node>, 3> pushBackgrounds;
    Ref<Node> selectionBtnObj, challengeSelectionsObj, playNowBtn, challengeBtn;
    TaskHandle popupTask;
    TaskHandle randomPopupTask;
};

} // namespace game
