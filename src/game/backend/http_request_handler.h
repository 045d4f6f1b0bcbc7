#pragma once

#include "game/backend/http_request.h"
#include "game/core/singleton.h"

namespace game {

/// The way to the game backend: it turns an operation into a request and queues it on its worker.
///
///     HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE);
class HttpRequestHandler : public Singleton<HttpRequestHandler> {
public:
    /// Fire and forget. The body is built now, from the game's present state and, for some operations, `objectToAdd`;
    /// that of an upload that waits for the server's copy to be known (`ServerCopy`), once it goes.
    void addHttpRequest(HTTP_STATE state, platform::Json objectToAdd = {});
    /// Sends the caller's own body and ends when the request has. The reply goes to the caller alone.
    Task addHttpRequestForWait(HTTP_STATE state, std::shared_ptr<WebRequestCorrResult> corrResult, platform::Json body,
                               std::function<void(const platform::Json&)> success = {});
    void updateLeadeBoard() { addHttpRequest(HTTP_STATE::UPDATE_WORLD_LEADERBOARD_BACKGROUND); }
    /// Registers what a subsystem above the backend does each time `state` is asked for, before it is queued. Once,
    /// before the first scene loads.
    static void beforeQueuing(HTTP_STATE state, void (*prepare)());

    /// {"appId", "secretKey"}, with which nearly every body begins.
    static platform::Json newRequestBody();
    static std::string getBaseURL();
    static std::string getAbsoluteUrl(std::string_view relativeUrl);
    static std::string getUrl(HTTP_STATE state);

    /// The form in which documents are stored and uploaded (`zipDocument`).
    static std::string ZipData(std::string_view text);
    /// Nothing if the text is damaged or inflates too far.
    static std::optional<std::string> UnzipData(std::string_view zipped);

    static constexpr const char* noPushToken = "None";
    // The stored push tokens.
    static std::string android_notificaion_id();
    static std::string Ios_notificaion_id();
    /// The key that the push token is made from, as the push service gave it in this launch: only the backend sees it,
    /// and it is never stored. Empty until then.
    static inline std::string mailboxKey;

    // Coins won that the leaderboards have not counted yet, kept as text in the preferences under these keys.
    static constexpr const char* currentCoinsKey = "currentCoinsToAdd";
    static constexpr const char* worldCoinsKey = "World_lb_win_CoinsToAdd";
    static inline std::int64_t currentCoinsToAdd = 0;
    static inline std::int64_t world_lb_win_CoinsToAdd = 0;
    /// The player's last addition of gems.
    static inline std::int64_t CUURENTGEMSTOADD = 0;

    // What the next event-leaderboard request is about.
    static inline int Current_Event_LB_Index = -1;
    static inline int Current_Event_Point = 0;
    static inline int Current_Event_Index = 0;

    Ref<HttpRequest> requestList;

private:
    void onCreate() override;

    /// Builds the operation's address and body, and hands them to the worker.
    void AddHttpRequestRoutine(HTTP_STATE state, platform::Json objectToAdd);
};

} // namespace game
