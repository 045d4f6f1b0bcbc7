// How a device of the older message layer catches up after a rejoin. A reader answers nothing for damaged bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace game {

enum class SyncType : std::uint8_t {
    SYNC_TYPE_STATIC_POSITIONS = 0, ///< the whole board follows
    SYNC_TYPE_WAIT_TILL_TURN_END = 1,
    SYNC_TYPE_NOTING = 2, ///< nothing has changed
    SYNC_TYPE_YOU_WON = 3,
    SYNC_TYPE_YOU_LOST = 4,
    SYNC_TYPE_I_WENT_AHEAD = 5, ///< the answerer is a turn ahead; the whole board follows
};

/// Two against two: the answer to "requestData".
struct StateReplyPayload {
    static std::optional<StateReplyPayload> read(std::span<const std::uint8_t> compressed);
    std::vector<std::uint8_t> write() const;

    bool operator==(const StateReplyPayload&) const = default;

    SyncType state = SyncType::SYNC_TYPE_NOTING;
    std::uint8_t requestingUserId = 0; ///< the addressee
    std::vector<std::uint8_t> data = {0};
    bool opponenetTakingTurn = false; ///< another device plays the addressee's turn
    std::vector<std::uint8_t> connectionStates;
    float timer = 0; ///< seconds left of the turn
    int turnSynceCounter = 0;
    bool fromAlreadyWaiting = false;
    glm::vec3 strikerPosition{0};
    std::vector<std::uint8_t> scoreHelpers;
};

/// One against one: how far a device has come.
struct TwoPlayerSyncPayload {
    static std::optional<TwoPlayerSyncPayload> read(std::span<const std::uint8_t> compressed);
    std::vector<std::uint8_t> write() const;

    bool operator==(const TwoPlayerSyncPayload&) const = default;

    std::vector<std::uint8_t> lastShot;
    int turnSyncCounter = 0;
    int shootSyncCounter = 0;
    bool isReadyToShootStriker = false;
    float time = 0; ///< seconds left of the turn
    double networkTime = 0;
    float totalTime = 0;
    int onlyTurnSyncCounter = 0;
    int whichUserHasTurn = 0;
    bool matchDecided = false;
    bool senderWon = false;
};

} // namespace game
