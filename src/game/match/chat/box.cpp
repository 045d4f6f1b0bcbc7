// The chat box: opening, tabs, the switch, and sending.
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "game/backend/http_request_handler.h"
#include "game/core/lookup.h"
#include "game/match/chat/chat_counter.h"
#include "game/match/chat/chat_object.h"
#include "game/match/chat/input_slider.h"
#include "game/match/chat_ui_handler.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/online_room.h"
#include "game/match/typed_messege.h"
#include "platform/preferences.h"
#include "platform/rooms.h"
#include "platform/text.h"

#include <algorithm>

namespace game {
namespace {

using platform::preferences;

// Names under which the player's choices are stored between sessions; under a changed name the
// stored value would no longer be found.
constexpr const char* tabKey = "CHAT_TAB";
constexpr const char* switchKey = "chatToggle";
constexpr const char* presetScrollKey = "messegesScroll";
constexpr const char* emoticonScrollKey = "emotScroll";

// A hidden list leaves the remembered position untouched. The clamp keeps a list dragged past its
// end from storing a value outside 0 to 1.
void remember(const ScrollView& list, float& position) {
    if (list.node().isShown())
        position = std::clamp(list.normalizedPosition().y, 0.0f, 1.0f);
}

} // namespace

SCENE_COMPONENT(ChatUiHandler);

void ChatUiHandler::describe(Fields& fields) {
    SCENE_FIELDS(chatUI, bottomPanelRect, chatButtonIcon, toggleButtonIcon, tick, disabled);
    SCENE_FIELDS(chatBoxUI, outsideArea, tabSelectedImages, tabContents);
    SCENE_FIELDS(messegesCounter, smileysCounter, messegesScroll, emotScroll);
    SCENE_FIELDS(typedContent, mineMessege, oppMessege, typingExclamation, chatInput);
    SCENE_FIELDS(DummytypingObj, Dummytext, DummytextMessege);
    SCENE_FIELDS(playerp1ChatBox, playerp2ChatBox, opponenet1ChatBox, opponenet2ChatBox);
    SCENE_FIELDS(playerp1ChatBoxGameOverScreen, playerp2ChatBoxGameOverScreen);
    SCENE_FIELDS(opponenet1ChatBoxGameOverScreen, opponenet2ChatBoxGameOverScreen);
    SCENE_HANDLER(openChatUI);
    SCENE_HANDLER(closeUI);
    SCENE_HANDLER(switchTab);
    SCENE_HANDLER(chatToggle);
    SCENE_HANDLER(sendChatMesege);
    SCENE_HANDLER(sendCustomMessege);
    SCENE_HANDLER(selectInput);
    SCENE_HANDLER(OnMessegesScroll);
    SCENE_HANDLER(OnEmotScroll);
}

void ChatUiHandler::onStart() {
    // The counts have to be loaded before the lists can be ordered by them.
    ChatCounter::load(messegesCounter, smileysCounter);
    ChatCounter::orderByUse(messegesCounter);
    ChatCounter::orderByUse(smileysCounter);
    // Writes this component's starting positions over the stored ones, so that loadSCroll does not
    // bring back those of an earlier match.
    saveScroll();

    // With nothing stored, -1 is no valid index and the default tab stays, as it does for a stored
    // number beyond the tabs.
    if (const int tab = preferences().getInt(tabKey, -1); hasIndex(tabContents, tab))
        selectedTab = static_cast<CHAT_BOX>(tab);
    // Chat counts as on until the player has switched it off.
    chatEnabed = preferences().getInt(switchKey, 1) == 1;
    setChatToggleData();
    chatUI->setActive(match::isOnline());
}

// Copies the input field into the dummy labels in each frame, so they follow typing without a
// change event. DummytextMessege shows only while the field is empty.
void ChatUiHandler::onLateFrame() {
    DummytypingObj->CustomUpdate(chatInput->isFocused());
    Dummytext->setPlainText(chatInput->text());
    DummytextMessege->setActive(chatInput->text().empty());
}

// --- Opening and closing ---

bool ChatUiHandler::mayOpen() const {
    const GameManager& match = *GameManager::inst;
    // On the result screen the players may talk again, of a rematch for instance.
    const bool isEnding = match.isWinLoseOccured && !match.gameOverObject->isActive();
    // isEnding covers the gap between the deciding of the match and the appearance of the result
    // screen; chat is closed in that gap alone, not after it.
    return chatEnabed && !match.isGamePaused() && !isEnding && !OnlineRoom::isWaitingForAbsentSeat();
}

// The chat button toggles the box. switchTab passes false instead, which shows the tab and its
// scroll position anew but neither closes the box nor repeats the opening animation.
void ChatUiHandler::openChatUI(bool fromChatButton) {
    if (isOpened && fromChatButton)
        return closeUI();
    if (!mayOpen())
        return;

    // Stays set while the box is open; closeUIWithoutSave clears it.
    GameManager::inst->isBlockEventsForMessages = true;
    showSelectedTab();
    startTask(loadSCroll());
    if (fromChatButton) {
        isOpened = true;
        chatBoxUI->setActive(true);
        outsideArea->setActive(true);
        restartTask(rutine, scale());
    }
}

// Grows the box from the zero scale that closing leaves to 1.1 in 0.3 s, then settles it at 1 in
// another 0.1 s. The wait keeps the second tween from starting before the first has ended.
Task ChatUiHandler::scale() {
    constexpr float overshoot = 1.1f;
    constexpr float growSeconds = 0.3f;
    constexpr float settleSeconds = 0.1f;
    tween::scale(*chatBoxUI, overshoot, growSeconds);
    co_await seconds(growSeconds);
    tween::scale(*chatBoxUI, 1.0f, settleSeconds);
}

void ChatUiHandler::closeUI() {
    // The pressed control counts itself after it has sent.
    constexpr float saveDelay = 0.05f;
    saveScroll();
    callAfter(saveDelay, [this] { ChatCounter::saveChatCounter(messegesCounter, smileysCounter); });
    // chatToggle can also come here with the box shut, and then the field is left as it is.
    if (isOpened)
        chatInput->setText("");
    closeUIWithoutSave();
}

// The task is stopped as well as the tween: if it were still waiting, it would start its second
// tween on the closed box. The zero scale is where the next opening begins.
void ChatUiHandler::closeUIWithoutSave() {
    GameManager::inst->isBlockEventsForMessages = false;
    isOpened = false;
    rutine.stop();
    tween::kill(*chatBoxUI);
    chatBoxUI->setLocalScale(0);
    chatBoxUI->setActive(false);
    outsideArea->setActive(false);
}

// --- Tabs ---

void ChatUiHandler::switchTab(CHAT_BOX tab) {
    preferences().setInt(tabKey, static_cast<int>(tab));
    selectedTab = tab;
    // Has to precede openChatUI, because loadSCroll reads the positions back from the preferences.
    // Its save also covers the tab number set above.
    saveScroll();
    openChatUI(false);
}

// Both lists are indexed by the tab's number, so tabSelectedImages needs an entry for each of
// tabContents, in the order of CHAT_BOX.
void ChatUiHandler::showSelectedTab() {
    for (std::size_t tab = 0; tab < tabContents.size(); ++tab) {
        const bool selected = static_cast<CHAT_BOX>(tab) == selectedTab;
        tabSelectedImages[tab]->setActive(selected);
        tabContents[tab]->setActive(selected);
    }
    // Showing the typed messages counts as having seen them, so the mark goes.
    if (selectedTab == CHAT_BOX::TYPED)
        typingExclamation->setActive(false);
}

// Restores the list's position only after the frame has ended, when the tab has been shown. The
// locals keep the stored values, since a scroll event during the wait may change the members. The
// tab is read after the wait, so the latest choice counts. Typed messages have no stored position
// and go to 0.
Task ChatUiHandler::loadSCroll() {
    const float presets = messegesScrollPos = preferences().getFloat(presetScrollKey);
    const float emoticons = emotScrollPos = preferences().getFloat(emoticonScrollKey);
    co_await endOfFrame();
    switch (selectedTab) {
    case CHAT_BOX::MESSEGES: messegesScroll->setVerticalPosition(presets); break;
    case CHAT_BOX::EMOTICONS: emotScroll->setVerticalPosition(emoticons); break;
    case CHAT_BOX::TYPED: typedContent->getInParents<ScrollView>()->setVerticalPosition(0); break;
    }
}

void ChatUiHandler::OnMessegesScroll() {
    remember(*messegesScroll, messegesScrollPos);
}

void ChatUiHandler::OnEmotScroll() {
    remember(*emotScroll, emotScrollPos);
}

void ChatUiHandler::saveScroll() const {
    preferences().setFloat(presetScrollKey, messegesScrollPos);
    preferences().setFloat(emoticonScrollKey, emotScrollPos);
    preferences().save();
}

// --- The switch ---

void ChatUiHandler::chatToggle() {
    chatEnabed = !chatEnabed;
    preferences().setInt(switchKey, chatEnabed);
    preferences().save();
    setChatToggleData();
    // Switching off closes an open box at once; switching on leaves it to the player to open it.
    if (!chatEnabed)
        closeUI();
}

/// The chat button shows how things are, the switch what a press would make them.
void ChatUiHandler::setChatToggleData() {
    chatButtonIcon->picture = chatEnabed ? tick : disabled;
    toggleButtonIcon->picture = chatEnabed ? disabled : tick;
}

// --- Sending ---

void ChatUiHandler::sendChatMesege(std::string messege) {
    // The selected tab's number goes along as the kind of message, so it must be read before
    // anything changes the tab.
    GameManager::sendChatMessage(static_cast<std::uint8_t>(selectedTab), std::move(messege));
    closeUI();
}

void ChatUiHandler::selectInput() {
    chatInput->focus();
}

// Sends nothing to the other players yet: it only queues the check of the text, and the field
// keeps its content meanwhile. An empty field queues no request.
void ChatUiHandler::sendCustomMessege() {
    if (!chatInput->text().empty())
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::VERIFY_TEXT);
}

std::string ChatUiHandler::takeTypedText() {
    // Copied before the field is cleared, so the caller gets the text and a second call gets an
    // empty one.
    std::string text = chatInput->text();
    chatInput->setText("");
    return text;
}

void ChatUiHandler::sendActualTExt(const std::string& actualMessege) {
    // A text of blanks alone is dropped and the box stays open. Trimming serves this test only;
    // other texts go out exactly as given.
    if (platform::trim(actualMessege).empty())
        return;
    // Not the selected tab: the player may have moved to another during the check.
    constexpr auto kind = static_cast<std::uint8_t>(CHAT_BOX::TYPED);
    GameManager::SendReliableData(GameManager::SEND_TEXT_CHAT_MESSEGE,
                                  ChatMessageContent{kind, match::ownSeat(), actualMessege}.values(),
                                  platform::Receivers::All);
    chatInput->setText("");
    closeUI();
}

} // namespace game
