#pragma once

namespace game {

struct ChallengableFriends;

// TODO(social): choosing the game type of a friend challenge. It never opens.
class ChallengeMode {
public:
    static void setButtonsListners(const ChallengableFriends& /*opponent*/) {}
};

} // namespace game
