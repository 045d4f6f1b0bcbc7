#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "game/events/event_handler.h"
#include "platform/text.h"

// The testers' controls of the events, which only a build with debug controls shows.

namespace game {

/// Moves the challenge event's next level.
class UIChallengeTesting : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(ChallengeTxt);
        SCENE_HANDLER(Previous_OnClick);
        SCENE_HANDLER(Next_OnClick);
    }

private:
    void onEnable() override { SetChallengeText(); }

    static Event* challengeEvent() { return EventHandler::Instance->getEventFromType(EventType::CHALLENGE); }

    void SetChallengeText() {
        if (const Event* event = challengeEvent())
            ChallengeTxt->setText(std::to_string(event->ChallengesWon + 1));
    }
    void Previous_OnClick() {
        if (Event* event = challengeEvent()) {
            event->removeChallengeWonCount();
            EventHandler::Instance->SaveData(true);
        }
        SetChallengeText();
    }
    void Next_OnClick() {
        if (Event* event = challengeEvent()) {
            event->addChallengeWonCount();
            EventHandler::Instance->SaveData(true);
        }
        SetChallengeText();
    }

    Ref<Label> ChallengeTxt;
};

/// Adds tokens to an event, as if they had been won, so that the reward track animates them.
class UIEventTesting : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(EventIDField, TokensField);
        SCENE_HANDLER(AddTokens_OnClick);
    }

private:
    void AddTokens_OnClick() {
        const auto slot = platform::parseInt(EventIDField->text());
        const auto tokens = platform::parseInt(TokensField->text());
        if (!slot || !tokens || *slot < 0 || *slot >= EventHandler::slotCount || *tokens <= 0)
            return;
        EventHandler::Instance->getEventAtIndex(*slot).AddCurrentToken(*tokens);
        EventHandler::Instance->SaveData(true);
    }

    Ref<TextInput> EventIDField, TokensField;
};

SCENE_COMPONENT(UIChallengeTesting);
SCENE_COMPONENT(UIEventTesting);

} // namespace game
