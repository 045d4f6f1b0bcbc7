#pragma once

#include "game/core/stand_in.h"
#include "game/social/rules/social_bounds.h"
#include "platform/push_messaging.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace game {

/// The receiver of the push service: it keeps this installation's token, and hands each received message to the push
/// handler once the friend lists are loaded and no other push popup is up.
class FCMHandler {
public:
    static inline StandIn<FCMHandler> instance;
    static inline bool isGameLaunched = false;
    static inline bool isAppFlayerDataRecevice = false;
    /// The most messages that wait for their turn; older ones give way.
    static constexpr std::size_t maxWaiting = 20;

    bool isFirebaseInit = false;
    bool isFirebaseInitiated = false;
    /// Whether the milestone events may be sent: the push service is available.
    bool isFirebaseInitialized = false;

    /// Starts the push service, once.
    void start();
    /// Whether a message may show now.
    bool hasNext() const;
    /// The next message that may show now, if any.
    bool takeNext(std::map<std::string, std::string>& message);

    static constexpr const char* SHARE_TITLE = "Tarnwick";
    static constexpr const char* SHARE_MSG =
        "Relieve your childhood memories in this online mutliplayer Tarnwick game.\nDownload the game now! ";
    /// The most bytes of an invitation's player card once inflated; a longer one is no invitation.
    static constexpr std::size_t mostPayloadBytes = social_rules::mostInviteCardBytes;
    /// The longest link read at all.
    static constexpr std::size_t mostLinkBytes = social_rules::mostLinkBytes;

    /// Shares the player's invite link.
    void share();
    /// The player's card, as an invite link carries it: Base64 of zlib.
    static std::string InviteLinkPayload();
    static std::string getCustomUri(const std::string& payload, const std::string& linkType);
    static std::string getCustomUriForWin(const std::string& payload, const std::string& linkType);
    static std::string getCustomUriForlevelUP(const std::string& payload, const std::string& linkType);
    /// What a brag shares: a link of the result's kind, with its caption.
    struct BragLink {
        std::string link;
        std::string description;
    };
    /// `levelUp` is the level just reached, or -1 for a match's result.
    static BragLink bragLink(const std::string& payload, int levelUp, bool isWon);
    /// Reads a link that opened the game: an invitation becomes one of the player's pending invitations.
    static void OnDynamicLink(const std::string& link);

    static constexpr const char* GameOver_LINK_CAPTION_Lost =
        "Relieve your childhood memories in this online mutliplayer Tarnwick game.\nDownload the game now!";
    static constexpr const char* GameOver_LINK_CAPTION_Won =
        "Superb! I have defeated the opponent in Tarnwick Game.Would you be able to beat me? Come, let?s play "
        "together. \nDownload the game now! ";
    static constexpr const char* LEVELUP_LINK_CAPTION = "Hurray! I have reached level ";
    static constexpr const char* LEVELUP_LINK_CAPTION_1 =
        " in Tarnwick. Best game ever. Highly Recommended. \nDownload the game now! ";

    // Milestones for the platform's analytics, sent once the push service is available.
    void matchesPlayedEvent(std::int64_t totalMatches, int xp);
    void matchesCompletedEvent(std::int64_t totalMatches, int xp);
    void matchesCompeletedRepetedEvent(std::int64_t totalMatches, int xp);
    void ChallengeStarted(int level);
    void ChallengeCompleted(int level, bool isWon);
    void ChallengeWin(int level);
    void ChallengeLost(int level);
    void ChallengeRetry(int level);

private:
    void onRegistered(const platform::PushMessaging::Registration& registration);

    bool isListeningForLinks = false;

    std::deque<std::map<std::string, std::string>> waiting_;
};

} // namespace game
