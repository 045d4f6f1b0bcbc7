// The timed event that an event match is played for, as the match sees it.
#pragma once

#include "game/core/event_type.h"
#include "game/prelude.h"

#include <optional>
#include <string>

namespace game {

class WonSkins;

/// What the match reads of the chosen event: what it is, what it is called, the board it is played on and the skins it
/// gives. The events' persistent manager derives from it and sets `chosen` when it is created.
class ChosenEvent : public Component {
public:
    static inline Instance<ChosenEvent> chosen;

    /// The chosen event's variant; none if the choice names no event of the catalogue.
    virtual std::optional<EventType> chosenEventType() = 0;
    /// The chosen event's name, in the player's language.
    virtual std::string chosenEventTitle() const = 0;
    /// The board that every event match is played on.
    virtual Picture eventBoard() const = 0;
    /// The skins that the events give, while any event runs; none otherwise.
    virtual const WonSkins* runningEventsSkins() const = 0;
};

} // namespace game
