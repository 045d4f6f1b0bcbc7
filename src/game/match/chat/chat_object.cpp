/*
 * Shows one received message at a time in a bubble and reports back when it is gone. setData fills
 * either the text part or the emoticon part, shows the bubble and starts a timer. The timer, the
 * end of the match or a call from the chat then leads to disableMessege, which hides the bubble
 * and hands the message to ChatUiHandler::removeMessege, so that the next one can follow.
 */
#include "game/match/chat/chat_object.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/audio_manager.h"
#include "game/core/vibration.h"
#include "game/localisation/string_constants.h"
#include "game/match/chat_ui_handler.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/rules/seats.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr float shownSeconds = 2;
constexpr int vibrationMilliseconds = 150;
constexpr int enlargedPercent = 115;

bool languageNeedsEmphasis() {
    constexpr std::array<std::string_view, 4> legibleAsTheyAre{"English", "Malayalam", "Tamil", "Bengali"};
    return std::ranges::count(legibleAsTheyAre, StringConstants::getLanguageSelected()) == 0;
}

} // namespace

SCENE_COMPONENT(ChatMessege);
SCENE_COMPONENT(EmotMessege);
SCENE_COMPONENT(ChatObject);

void ChatMessege::describe(Fields& fields) {
    SCENE_FIELDS(text, originalSize);
}

void ChatMessege::setText(const std::string& messege, bool isTypedMessege) {
    // An unknown preset comes back as the peer wrote it, so neither kind may be read as markup.
    text->setPlainText(isTypedMessege ? messege : StringConstants::getLocalisedMessege(messege));
    text->setFont(isTypedMessege ? StringConstants::getEnglishFont() : StringConstants::getFont());

    const bool emphasised = languageNeedsEmphasis();
    // Multiplying first matters in whole numbers: 40 * 115 / 100 gives 46, while 115 / 100 alone
    // would be 1. The size follows the selected language even for a typed text, which uses the
    // English font.
    const int size = emphasised ? originalSize * enlargedPercent / 100 : originalSize;
    text->setBold(emphasised);
    text->setFontSize(static_cast<float>(size));
}

void EmotMessege::describe(Fields& fields) {
    SCENE_FIELDS(emots, picture);
}

void EmotMessege::setData(const std::string& name) {
    // The loop assigns only on a match, so the previous emoticon has to go first.
    picture->picture = {};
    emots->forEachChild([&](const Node& emoticon) {
        if (emoticon.name == name)
            picture->picture = emoticon.get<Image>()->picture;
    });
}

void ChatObject::describe(Fields& fields) {
    SCENE_FIELDS(messege, emotMessege, isWinScreenObject, twoSeatTip, twoSeatShift, twoSeatWidth);
}

void ChatObject::onCreate() {
    if (rules::hasFourSeats(match::mode()))
        return;
    node().setAnchoredPosition(twoSeatTip);
    Node& words = messege->node();
    words.setAnchoredPosition({twoSeatShift, words.anchoredPosition().y});
    words.setSize({twoSeatWidth, words.size().y});
}

void ChatObject::setData(const RecievedMessege& received) {
    Vibration::VibrateCustom(vibrationMilliseconds);
    AudioManager::_obj->Play_MessegeRecieved();
    recivedMessege = received;

    const bool isText = received.type == CHAT_BOX::MESSEGES || received.type == CHAT_BOX::TYPED;
    if (isText)
        messege->setText(received.messege, received.type == CHAT_BOX::TYPED);
    else
        emotMessege->setData(received.messege);
    messege->setActive(isText);
    emotMessege->setActive(!isText);

    setActive(true);
    callAfter(shownSeconds, [this] { disableMessege(); });
}

void ChatObject::disableMessege() {
    // The timer, onFrame and the chat's reset can each call this for the same message. Without the
    // check, a second call would make removeMessege erase a queue entry that has not been shown.
    if (!isActive())
        return;
    // When the bubble is hidden early, the two-second call is still pending and would cut the next
    // message short.
    cancelCalls();
    setActive(false);
    ChatUiHandler::Instance()->removeMessege(recivedMessege);
}

void ChatObject::onFrame() {
    if (!isWinScreenObject && GameManager::inst->gameOverObject->isActive())
        disableMessege();
}

} // namespace game
