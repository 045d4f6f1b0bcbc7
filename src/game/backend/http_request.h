#pragma once

#include "game/backend/http_state.h"
#include "game/backend/leader_board_player_data.h"
#include "game/backend/pending_scores.h"
#include "game/prelude.h"
#include "platform/http.h"
#include "platform/json.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// Made by a caller and filled when its request ends.
struct WebRequestCorrResult {
    platform::Json objectJson;
    bool error = false;
};

/// One queued request.
struct APIRequestQueueElement {
    std::string jsonString; // empty for a GET
    std::string url;
    HTTP_STATE _state = HTTP_STATE::GET_CONFIG;
    platform::Json _objectToAdd; // handed to the dispatch with the reply
    std::shared_ptr<WebRequestCorrResult> corrResult;
    bool SocialFeautureRequest = false;                 // the reply is the caller's alone, and skips the dispatch
    std::function<void(const platform::Json&)> success; // gets whatever reply could be read, even an error
};

/// The request worker. It sends one request at a time, in the order queued, and never sends one again.
class HttpRequest : public Component {
public:
    using WebRequestCorrResult = game::WebRequestCorrResult;

    /// Queues a request, and sends it at once if it is the only one.
    void request(APIRequestQueueElement element);
    /// The same for a reply that is the caller's alone, as a task that ends when the request has. Stopping the task
    /// does not withdraw the request.
    Task socialrequest(APIRequestQueueElement element);
    /// Takes the fire-and-forget request of `state` that waits in the queue, not sent yet, out of it: a newer one of
    /// the same takes its place at the back. For a request whose body is built whole from the game's present state.
    void withdrawWaiting(HTTP_STATE state);
    bool isIdle() const { return newApiRequestQueue.empty(); }
    /// Whether a request of `state` waits in the queue, or is in flight.
    bool holds(HTTP_STATE state) const {
        return std::ranges::any_of(newApiRequestQueue,
                                   [state](const APIRequestQueueElement& element) { return element._state == state; });
    }

    /// Where the reply to a fire-and-forget request takes effect. A value that is needed and cannot be read ends it;
    /// what was applied until then stays.
    static void responce(const platform::Json& reply, HTTP_STATE state, const platform::Json& objectToAdd = {});

    /// A POST of a JSON text, ciphered if the operation calls for it. Nothing if the cipher fails.
    static std::optional<platform::WebRequest> encryptData(std::string url, HTTP_STATE state, std::string_view json);
    /// The JSON text of a POST's reply. Nothing if it is garbled.
    static std::optional<std::string> DecompressByteArray(std::string_view text, HTTP_STATE state);

    /// The player's own row, or null.
    template <class Row>
    static const Row* getMineData(const std::vector<Row>& rows) {
        const auto mine = std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.isMine; });
        return mine == rows.end() ? nullptr : &*mine;
    }

    /// Rewards the player who invited this one, or else asks for the gifts that are waiting.
    static void handleAppInvite();
    /// Whether `id` is not empty and is one of the comma-separated `ids`.
    static bool ContainsString(const std::vector<std::string>& ids, const std::string& id);
    /// Clears what a season gave, after the player has adopted another profile.
    static void resetGameData();

    // The last leaderboards received.
    static inline std::vector<LeaderBoardPlayerData> worldLeaderBoardData;
    static inline std::vector<LeaderBoardPlayerData> countryLeaderBoardData;
    static inline std::vector<LeaderBoardPlayerData> todayLeaderBoardData;
    static inline std::vector<EventLeaderBoardPlayerData> worldEventLeaderBoardData;
    static inline std::vector<EventLeaderBoardPlayerData> friendEventLeaderBoardData;

    /// The backend's version of the stored documents, as of the last welcome reply.
    static inline int globalVersion = 0;
    static inline bool IsDataDeletedFromServer = false;
    static inline bool IsUserDeletedData = false;
    static inline Signal<> DELETE_PROFILE_EVENT;

    PendingScores pendingScores;

private:
    /// Serves the queue until it is empty.
    Task apiRequest();
    void completeWaited(const APIRequestQueueElement& element, const platform::Json& reply);
    void completeForgotten(const APIRequestQueueElement& element, const platform::Json& reply);

    /// Its head is in flight, once `headSent_`.
    std::deque<APIRequestQueueElement> newApiRequestQueue;
    bool headSent_ = false;
    std::uint64_t requestsEnded_ = 0;
    TaskHandle server_;
};

} // namespace game
