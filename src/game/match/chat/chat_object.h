#pragma once

#include "game/match/chat/recieved_messege.h"
#include "game/prelude.h"

namespace game {

/// The part of a bubble that shows a preset or a typed text.
class ChatMessege : public Component {
public:
    void setText(const std::string& messege, bool isTypedMessege);
    void describe(Fields& fields) override;

private:
    Ref<Label> text;
    int originalSize = 40; ///< the largest font size in English
};

/// The part of a bubble that shows an emoticon.
class EmotMessege : public Component {
public:
    /// An unknown name leaves it empty.
    void setData(const std::string& name);
    void describe(Fields& fields) override;

private:
    Ref<Node> emots; ///< has a child for each emoticon, named after it
    Ref<Image> picture;
};

/// The speech bubble of one player, in the match or on the result screen.
class ChatObject : public Component {
public:
    bool isActive() const { return node().isActive(); }
    /// Shows the message for two seconds.
    void setData(const RecievedMessege& received);
    /// Takes the message away, if there is one, and tells the chat.
    void disableMessege();

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onFrame() override;

    Ref<ChatMessege> messege;
    Ref<EmotMessege> emotMessege;
    bool isWinScreenObject = true;
    // With two seats the portraits stand elsewhere, and leave more room for a text.
    Vec2 twoSeatTip{0};
    float twoSeatShift = 0;
    float twoSeatWidth = 300;
    RecievedMessege recivedMessege;
};

} // namespace game
