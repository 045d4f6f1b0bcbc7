#pragma once

#include "game/physics/board_view.h"
#include "game/physics/simulation/board_simulation.h"
#include "game/physics/turn_simulation_data.h"
#include "game/physics/unhackable_list.h"
#include "game/prelude.h"

#include <optional>

namespace game {

class ChalkProjection;
class CustomRigidbody;
class Pocket;

enum class PlayState {
    /// A shot is being run to rest on copies.
    SIMULATION_PLAY_STATE = 0,
    WORKING_PLAY_STATE = 1,
    /// The shot record is being replayed.
    RECORDED_PLAY_STATE = 2,
};

/// The board of the match scene. It keeps the discs and pockets, runs one step of the simulation at each physics
/// tick, and turns what happens into sound and into calls of the rules.
class CustomPhysicsManager : public Component {
public:
    using enum PlayState;

    /// Spots that are promised to returning pieces during the turn `lastSyncCnt`.
    struct TempPosList {
        std::vector<Vec3> list;
        int lastSyncCnt = -1;
    };

    static inline Instance<CustomPhysicsManager> inst;
    static inline PlayState simulatedState = WORKING_PLAY_STATE;
    /// Whether an online match waits for a seat that is gone, which holds the board. The online play registers it.
    static inline bool (*isWaitingForAbsentSeat)() = nullptr;

    static bool isCircularBoard();
    float getCircularBoardRadious() const { return radiousOfCircularBoard; }
    const BoardModel& board();
    MotionRules motionRules() const;
    /// The pieces that lie on the board now.
    void view(BoardView& view) const;

    /// Runs the released shot to rest on copies and records it. Answers the piece that the win camera should follow.
    Ref<CustomRigidbody> checkWinLoseOccured();

    void addPocket(Ref<Pocket> pocket);
    void addCustomBodyStriker(Ref<CustomRigidbody> body);
    void removeCustomBodyStriker(const Ref<CustomRigidbody>& body);
    void addCustomBodyPiece(Ref<CustomRigidbody> body);
    void removeCustomBodyPiece(Ref<CustomRigidbody> body, bool destory = true);
    void removeRedIfExist();

    /// For the striker's id, the striker that is in play.
    Ref<CustomRigidbody> findPiece(int id) const;
    Ref<Pocket> findPocket(int pocketId) const;
    /// The pieces that have not been pocketed.
    int getPucksCount() const;
    /// For the hand power-up: the queen once a single other piece is left, and nothing when she is alone.
    Ref<CustomRigidbody> getAnyPuck() const;
    /// The index in `allPockets` of the pocket that is nearest to any piece, or to a world position.
    int getShortestDistanceIndex() const;
    int getShortestDistanceIndex(Vec3 position) const;
    /// Whether a disc of `radius` has room at a board position.
    bool isAvailable(Vec3 position, float radius) const;

    /// Sets the speeds at which the discs are loudest, from the power of the striker that comes into play.
    void setMaxVelocities(CustomRigidbody& striker);
    /// Frees the discs that a pocket captured and did not take.
    void setAllPiecesSnippingtoFalse();
    void pauseSounds(bool stopSounds);
    void resumeSounds();
    void removeFadeMaterial();

    /// Raw DEFLATE, for every payload of a match. Nothing for bytes that do not inflate to a payload's size.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);
    static std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> data);

    void describe(Fields& fields) override;

    /// In the order of registration, which is the order of the step.
    UnhackableList<Ref<CustomRigidbody>> allBodies;
    std::vector<Ref<Pocket>> allPockets;
    Ref<ChalkProjection> chalkProjection;

    TurnSimationData turnSimulationData;
    /// The replay's clock.
    float timeSimulation = 0.0f;
    /// No step runs between a shot's arrival and its reading.
    bool pauseUntilDeserialize = false;
    TempPosList lastList;

private:
    void onCreate() override;
    void onStart() override { resetSnapingMode(); }
    void onPhysicsStep() override;

    void resetSnapingMode();
    Cushions cushions() const;
    bool isHeld() const;
    void resolveCollision();
    void replayStep();
    void foreseeRestingPlaces();
    void present(const Happening& happening);
    void refreshAimBooster();
    Ref<CustomRigidbody> decidingPiece(std::span<const Disc> copies) const;

    struct CoversCount {
        /// The pieces on the board other than the queen.
        int count;
        bool hasQueen;
    };
    enum class Wanted { Queen, Other };

    std::vector<Ref<CustomRigidbody>> piecesOnBoard() const;
    CoversCount getCoversCount() const;
    /// The first such piece on the board.
    Ref<CustomRigidbody> getAnydPiece(Wanted wanted) const;

    CaptureMode pocketSnappingMode = CaptureMode::SNNAPING_MODE_EAZY;
    BoardSimulation simulation;
    /// The discs of `allBodies`, for the length of a step.
    std::vector<Disc*> discs;
    /// Where the shot that is being replayed in slow motion ends at normal speed.
    std::vector<Disc> restingDiscs;
    /// Times the falls. Several steps share a frame, and which ones differs between the devices of a match.
    float discClock = 0.0f;

    Vec3 gravity{0.0f, -5.4f, 0.0f};
    Ref<Node> topCollsion;
    Ref<Node> leftCollsion;
    Ref<Node> bottomCollsion;
    Ref<Node> rightCollsion;
    float radiousOfCircularBoard = 1.12f;
};

} // namespace game
