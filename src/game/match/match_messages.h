#pragma once

#include "game/match/rules/scoring.h"
#include "platform/rooms.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What the devices of an online match say to each other. Codes, names and layouts are shared with every other
// version of the game, so none of them may change.

namespace game {

/// The codes of raw room events.
struct MatchEventCodes {
    static constexpr std::uint8_t SEND_SHOT_DATA = 1;
    static constexpr std::uint8_t SEND_SHOT_DATA_AGAIN = 2;
    static constexpr std::uint8_t SEND_SYNC_VAR = 3;
    static constexpr std::uint8_t SEND_TURN_REQUEST_RPC = 4;
    static constexpr std::uint8_t SEND_STRIKER_STRETCH_RPC = 5;
    static constexpr std::uint8_t SEND_SYNC_FOUR_PLAYER = 6;
    static constexpr std::uint8_t SEND_SYNC_STRIKER_POSITION_IF_OVERLAP = 7;
    static constexpr std::uint8_t SEND_TEXT_CHAT_MESSEGE = 8;
    static constexpr std::uint8_t SEND_VIVOX_CHAT_ENABLE_PROCESS = 9;
    static constexpr std::uint8_t SEND_VIVOX_START_LOGIN_PROCESS = 10;
    static constexpr std::uint8_t SEND_VIVOX_CHAT_ENABLE_RESPONSE_PROCESS = 11;
    // The newer layer's named events travel under these three.
    static constexpr std::uint8_t SEND_DATA_NEW_MULTIPLEYR = 12;
    static constexpr std::uint8_t SEND_DATA_NEW_MULTIPLEYR_NON_UNIQUE = 13;
    static constexpr std::uint8_t SEND_DATA_AVOIDE_SYNC_CHECK = 14;
};

/// One message of the quick chat.
struct ChatMessageContent {
    std::uint8_t id = 0; ///< its CHAT_BOX
    int userId = 0;      ///< the sender's seat
    std::string message;

    platform::RoomValues values() const { return {id, static_cast<std::uint8_t>(userId), message}; }
};

// Each payload is raw DEFLATE around the binary record format. `read` answers nothing for bytes that are damaged, cut
// short or hold a number that is not finite.

/// The aim of the player on turn.
struct StrikerStretchPayload {
    float angle = 0;           ///< of the drag, in degrees
    float distance = 0;        ///< in board units
    bool considerTime = false; ///< glide there; otherwise jump
    bool released = false;

    static std::vector<std::uint8_t> write(const StrikerStretchPayload& aim);
    static std::optional<StrikerStretchPayload> read(std::span<const std::uint8_t> message);
};

/// A turn request of the older layer: it pins the start of one turn on the room's clock.
struct SyncTimerRequest {
    int whichUserIdHasTurn = 0;
    int onlyTurnSyncCounter = 0;
    double networkTime = 0;
    float strikerTime = 0; ///< the whole turn, in seconds
    std::vector<std::uint8_t> positionData;
};

struct TurnRequestPayload {
    static std::vector<std::uint8_t> write(const SyncTimerRequest& request);
    static std::optional<SyncTimerRequest> read(std::span<const std::uint8_t> message);
};

struct ScoreHelpersPayload {
    static std::vector<std::uint8_t> write(std::span<const ScoreHelperNew> scoreList);
    static std::optional<std::vector<ScoreHelperNew>> read(std::span<const std::uint8_t> message);
};

} // namespace game
