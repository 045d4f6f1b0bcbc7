// The way of a received message: into the history, through its player's queue, to a bubble.
#include "engine/ui/scroll_view.h"
#include "game/match/chat/chat_object.h"
#include "game/match/chat_ui_handler.h"
#include "game/match/game_manager.h"
#include "game/match/local_index.h"
#include "game/match/match_set_up.h"
#include "game/match/typed_messege.h"
#include "platform/text.h"

#include <algorithm>

namespace game {
namespace {

constexpr int longestHistory = 100;

/// One short line of text, as the chat box sends them.
bool isPresentable(std::string_view text) {
    // The limit counts characters, not bytes. Bytes are compared as unsigned, so those of
    // multi-byte UTF-8 characters, 128 and above, pass, while line breaks, tabs and other control
    // characters below the space reject the text.
    return platform::characterCount(text) <= ChatUiHandler::longestMessage &&
           std::ranges::none_of(text, [](unsigned char byte) { return byte < ' '; });
}

bool isOwnSide(int index) {
    return index < match::seatCount() / 2;
}

} // namespace

// The queue in a Lane is a reference, so callers change the handler's own list. With two seats,
// index 0 takes the second player's lane and index 1 the second opponent's; with four, the index
// selects directly and `at` throws outside 0 to 3.
ChatUiHandler::Lane ChatUiHandler::laneOf(int index) {
    const std::array<Lane, 4> lanes{{
        {*playerp1ChatBox, *playerp1ChatBoxGameOverScreen, player1Messeges},
        {*playerp2ChatBox, *playerp2ChatBoxGameOverScreen, player2Messeges},
        {*opponenet1ChatBox, *opponenet1ChatBoxGameOverScreen, opponenet1Messeges},
        {*opponenet2ChatBox, *opponenet2ChatBoxGameOverScreen, opponenet2Messeges},
    }};
    return rules::hasFourSeats(match::mode()) ? lanes.at(index) : lanes[isOwnSide(index) ? 1 : 3];
}

void ChatUiHandler::recievedMessege(std::uint8_t data, int userId, std::string messege) {
    if (!chatEnabed || !chatUI->isActive() || !isPresentable(messege))
        return;
    // A peer's text, shown as a reader can see it.
    addMessege({.userID = match::localIndexOf(userId, match::ownSeat(), match::seatCount()),
                .type = static_cast<CHAT_BOX>(data),
                .messege = platform::withoutInvisibles(messege)});
}

void ChatUiHandler::addMessege(const RecievedMessege& received) {
    std::vector<RecievedMessege>& queue = laneOf(received.userID).queue;
    // A full queue also keeps a typed text out of the history. The message being shown still
    // counts, so at most nine wait behind it.
    if (queue.size() >= longestQueue)
        return;
    if (received.type == CHAT_BOX::TYPED)
        addTypedMessege(received);
    queue.push_back(received);
    // Ends without effect while a bubble of this player is up; removeMessege starts the next one
    // later.
    startTask(showMessege(received.userID, 0));
}

void ChatUiHandler::addTypedMessege(const RecievedMessege& received) {
    // The first line goes before the new one is added, so the history stays at 100 lines.
    if (typedContent->childCount() >= longestHistory)
        typedContent->child(0).destroyNow();
    const TypedMessege& style = isOwnSide(received.userID) ? *mineMessege : *oppMessege;
    style.node().instantiate(typedContent.get()).get<TypedMessege>()->setData(received.messege);

    if (isOpened && selectedTab == CHAT_BOX::TYPED)
        typedContent->getInParents<ScrollView>()->setVerticalPosition(0);
    else if (received.userID != match::ownIndex)
        typingExclamation->setActive(true);
}

Task ChatUiHandler::showMessege(int index, float sec) {
    if (sec > 0)
        co_await seconds(sec);
    // The state is read after the wait, because a message may have come or a bubble opened
    // meanwhile. The check for an active bubble lets overlapping tasks for one player end without
    // replacing what is on display.
    const Lane lane = laneOf(index);
    if (lane.queue.empty() || lane.inMatch.isActive() || lane.onResult.isActive())
        co_return;
    const bool resultShows = gameOverCalled && GameManager::inst->gameOverObject->isActive();
    (resultShows ? lane.onResult : lane.inMatch).setData(lane.queue.front());
}

void ChatUiHandler::removeMessege(const RecievedMessege& shown) {
    constexpr float pauseSeconds = 0.5f;
    std::vector<RecievedMessege>& queue = laneOf(shown.userID).queue;
    // The shown message is the front one, since showMessege passes the front and addMessege
    // appends at the back.
    queue.erase(queue.begin());
    startTask(showMessege(shown.userID, pauseSeconds));
}

void ChatUiHandler::resetChatMessegesUi() {
    // disableMessege goes on to removeMessege, so a message cut off here leaves its queue and is
    // not repeated on the result screen.
    for (int index = 0; index < match::seatCount(); ++index)
        laneOf(index).inMatch.disableMessege();
}

void ChatUiHandler::setBottomPanelRectForWinScreen() {
    constexpr float aboveResultButtons = 255;
    resetChatMessegesUi();
    bottomPanelRect->setAnchoredPosition({bottomPanelRect->anchoredPosition().x, aboveResultButtons});
}

} // namespace game
