#pragma once

#include "game/backend/text_check.h"
#include "game/core/singleton.h"
#include "game/match/chat/recieved_messege.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ChatCounter;
class ChatObject;
class InputSlider;
class TypedMessege;

/// The quick chat of an online match: the box that sends presets, emoticons and typed texts, and the bubbles that
/// show them. A device sees its own messages only when they come back from the room.
class ChatUiHandler : public Singleton<ChatUiHandler>, public TypedTextCheck {
public:
    /// In characters, a little more than the input takes. A longer message is dropped.
    static constexpr std::size_t longestMessage = 48;
    /// For each player. What comes beyond it is dropped.
    static constexpr std::size_t longestQueue = 10;

    /// `data` is the message's kind, `userId` the seat that sent it.
    void recievedMessege(std::uint8_t data, int userId, std::string messege);
    /// For a bubble whose message has had its time.
    void removeMessege(const RecievedMessege& shown);

    std::string takeTypedText() override;
    void sendActualTExt(const std::string& actualMessege) override;

    void closeUIWithoutSave();
    void setBottomPanelRectForWinScreen();

    void describe(Fields& fields) override;

    Ref<Node> chatUI;
    bool gameOverCalled = false;

private:
    /// One player's two bubbles, and the messages for them. The first message stays queued while it shows.
    struct Lane {
        ChatObject& inMatch;
        ChatObject& onResult;
        std::vector<RecievedMessege>& queue;
    };

    /// Unlike other singletons it ends with its scene, so that every match starts afresh.
    void onCreate() override { MatchDoor<TypedTextCheck>::open(*this, *this); }
    void onStart() override;
    void onLateFrame() override;

    // chat/box.cpp
    void openChatUI(bool fromChatButton);
    bool mayOpen() const;
    void switchTab(CHAT_BOX tab);
    void showSelectedTab();
    Task scale();
    Task loadSCroll();
    void OnMessegesScroll();
    void OnEmotScroll();
    void saveScroll() const;
    void closeUI();
    void chatToggle();
    void setChatToggleData();
    void selectInput();
    void sendChatMesege(std::string messege);
    void sendCustomMessege();

    // chat/receiving.cpp
    Lane laneOf(int index);
    void addMessege(const RecievedMessege& received);
    void addTypedMessege(const RecievedMessege& received);
    Task showMessege(int index, float sec);
    /// Hides the bubbles of the match's display. What still waits moves on to the result screen's.
    void resetChatMessegesUi();

    Ref<Node> bottomPanelRect; ///< holds the chat button and the box
    Ref<Image> chatButtonIcon, toggleButtonIcon;
    Picture tick, disabled;
    bool chatEnabed = true;

    Ref<Node> chatBoxUI;
    Ref<Node> outsideArea;                       ///< while the box is open, a tap on it closes the box
    std::array<Ref<Image>, 3> tabSelectedImages; ///< by CHAT_BOX
    std::array<Ref<Node>, 3> tabContents;
    CHAT_BOX selectedTab = CHAT_BOX::EMOTICONS;
    bool isOpened = false;
    TaskHandle rutine; ///< the opening animation

    std::vector<Ref<ChatCounter>> messegesCounter, smileysCounter;
    Ref<ScrollView> messegesScroll, emotScroll;
    float messegesScrollPos = 0; ///< 0 is the end of the list, where the favourites are
    float emotScrollPos = 0;

    Ref<Node> typedContent;
    Ref<TypedMessege> mineMessege, oppMessege; ///< templates for the history
    Ref<Node> typingExclamation;
    Ref<TextInput> chatInput;
    Ref<InputSlider> DummytypingObj;
    Ref<Label> Dummytext, DummytextMessege;

    // With two seats only the second player's and the second opponent's are used.
    Ref<ChatObject> playerp1ChatBox, playerp2ChatBox, opponenet1ChatBox, opponenet2ChatBox;
    Ref<ChatObject> playerp1ChatBoxGameOverScreen, playerp2ChatBoxGameOverScreen;
    Ref<ChatObject> opponenet1ChatBoxGameOverScreen, opponenet2ChatBoxGameOverScreen;
    std::vector<RecievedMessege> player1Messeges, player2Messeges, opponenet1Messeges, opponenet2Messeges;
};

} // namespace game
