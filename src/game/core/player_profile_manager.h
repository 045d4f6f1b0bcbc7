#pragma once

#include "game/core/fb_invitation_data.h"
#include "game/prelude.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Json;
}

namespace game {

struct FLAGS {
    Picture flagIcon;
    std::string CountryName;
    std::string abbrevation; // the country code that the time service answers with
};

struct Frame {
    Picture frameIcon;
    std::string frameName;
};

/// Who the player is and who the others in the match are, with their pictures; trophies and shields; invite gifts.
class PlayerProfileManager : public Component {
public:
    // Picture values: these two, then the built-in avatars from 0, the season's from 100 and the events' from 105.
    static constexpr int defaultPictureValue = -2;
    static constexpr int socialPictureValue = -1;
    static constexpr int firstRewardValue = 100;
    static constexpr int firstEventAvatarValue = 105;
    // Frame values: none yet, then the own frames from 0, the season's from 100 and the events' from 106.
    static constexpr int noFrameValue = -1;
    static constexpr int firstEventFrameValue = 106;

    static constexpr const char* guestLogin = "Guest";
    static constexpr const char* facebookLogin = "FB";
    static constexpr const char* googleLogin = "Google";

    struct GiftsRecievedData {
        static constexpr int inviteReturnGift = 100;

        void setJson(const platform::Json& node);

        std::int64_t userID = 0; // this and the next five describe the sender
        std::string fbId;
        std::string userName;
        int avtar = 0;
        std::string picUrl;
        std::string recieveFrom; // a device id
        int giftId = 0;          // the kind of gift
        int giftAutoId = 0;      // the backend's id of this one
    };

    static inline Instance<PlayerProfileManager> instance;

    static inline Signal<std::string> changePlayerName;
    static inline Signal<Picture> changePlayerImage;
    static inline Signal<Picture> changePlayerFrameImage;
    /// Raised when the player logs in or out with an account of another kind.
    static inline Signal<> changeLoginType;
    /// Shows another player's downloaded picture in its place on the matchmaking screen, if that is open. The online
    /// play registers it.
    static inline void (*showOnMatchmaking)(Picture picture, int slot) = [](Picture, int) {};

    // --- Identity. The setters keep the profile in step. ---

    bool isUserPresent() const { return playerUser_Id != -1; }
    /// "G" and the room code while the player has no name.
    std::string PlayerName() const;
    void setPlayerName(std::string name);
    void setPlayerUser_Id(int id);
    void setSecretKey(std::optional<std::string> key);
    void setPlayerUrl(std::string url);
    void setLoginType(std::string type);
    void setPlayerImageValue(int value);
    void setPlayerFlagValue(int value);
    /// A profile's very first frame is drawn at random, whatever `value` is.
    void setPlayerFrameValue(int value);
    void setPlayerImage(Picture picture);
    void setPlayerFrameImage(Picture picture);
    /// Shows the picture, or the frame, that the current value stands for.
    void SetPlayerImage();
    void SetPlayerFrameImage();
    /// Puts on a frame or a picture that the season or an event gave (its profile value), and tells the backend.
    void wearFrame(int value);
    void wearPicture(int value);

    static bool InviteRewardGiven();
    static void setInviteRewardGiven(bool given);
    static bool IsItemHelpShown();
    static void setIsItemHelpShown(bool shown);

    // --- Look-ups. A flag or frame index outside its list gives the last entry. ---

    Picture getFlag(int id) const;
    std::string getCountry(int id) const;
    /// The flag of the country that the time service last named.
    int getFlagId() const;
    Picture getFrameIcon(int id) const;
    /// Anybody's frame value: an own frame, a season's from 100 or an event's from 106; the first own frame for one
    /// that names none.
    Picture anyFrame(int value) const;
    std::string getFrameName(int id) const;
    static Picture getSeasonFrame(int value);
    /// The picture of anybody's picture value; `defaultPlayer` for one that names none, or that must be downloaded.
    Picture getAvatar(int value) const;

    // --- The other players of a match. A setter also finds the picture. ---

    void setPlayer2ImageValue(int value);
    void setOpponent1ImageValue(int value);
    void setOpponent2ImageValue(int value);
    void setPlayer2FrameValue(int value);
    void setOpponent1FrameValue(int value);
    void setOpponent2FrameValue(int value);

    // --- Trophies and shields ---

    /// The arena of the online match, whose shields a ranked match wins or loses. The online play registers it.
    static inline int (*matchArena)() = [] { return 0; };

    /// Charges a ranked match as lost when it starts, so that quitting saves nothing.
    void ReduceMyTrophies();
    /// A ranked win: also gains the arena's shields.
    void AddTrophies(std::int64_t trophies);
    static void AddShield(std::int64_t shields);
    static void ReduceShield(std::int64_t shields);
    std::int64_t opponentReduceableTrophies(std::int64_t trophies) const;
    /// The window of trophies in which matchmaking accepts a room.
    std::int64_t GetMinRangeofMyTrophies(std::int64_t trophies) const;
    std::int64_t GetMaxRangeofMyTrophies(std::int64_t trophies) const;

    // --- Login ---

    /// Forgets everything stored on this device and starts the game again.
    void FB_Logout();
    void GOOGLE_Logout() { FB_Logout(); }
    static void LoadMainMenuScence();

    // --- Invitations and their return gifts ---

    static void addInvite(FBInvitationData invitation);
    /// Takes the first pending invitation, unless this player has already rewarded an inviter.
    static std::optional<FBInvitationData> getAppInviteData();
    /// Holds one gift per sending device that has never been paid for, and has the backend purge the rest.
    static void setGiftsReceieved(const platform::Json& gifts, bool clear);
    static bool containsGift(int autoId);
    static std::optional<GiftsRecievedData> getInviteReturnGiftRecievedData();
    /// Pays the held gifts with these ids, once the backend has confirmed them as consumed.
    static void consumeGifts(const platform::Json& autoIds, int state);
    /// Takes a held gift out of the offers, for its consume to settle.
    static std::optional<GiftsRecievedData> claimInviteGift(int autoId);
    /// Pays a consumed invitation gift, lists its device as paid and offers the next one.
    static void payInviteGift(int autoId, const std::string& sender, int coins, int gems);
    /// Whether a gift is being settled already, so that a fetch neither offers nor purges it. The gift settlement
    /// registers it.
    static inline bool (*isGiftOwed)(int autoId) = [](int) { return false; };

    static inline std::vector<FBInvitationData> appInvites;
    static inline std::vector<GiftsRecievedData> giftsRecieved;

    std::string loginType = guestLogin;
    int playerUser_Id = -1;
    std::optional<std::string> secretKey;
    std::string playerName;
    std::string playerUrl;
    std::string playerFb_Id;
    std::string playerGoogle_Id;
    int playerImageValue = defaultPictureValue;
    int playerFlagValue = 0;
    int playerFrameValue = noFrameValue;
    Picture playerImage;
    Picture playerFrameImage;
    std::string feedbackMessageString;

    // The partner (player 2) and the two opponents.
    std::string player2Name, opponent1Name, opponent2Name;
    std::string player2FbID, opponent1FbID, opponent2FbID;
    bool isPlayer2_seasonPurchased = false, isOpponent1_seasonPurchased = false, isOpponent2_seasonPurchased = false;
    int player2XpLevel = 0, opponent1XpLevel = 0, opponent2XpLevel = 0;
    int player2FlagValue = 0, opponent1FlagValue = 0, opponent2FlagValue = 0;
    int Player2ImageValue = 0, Opponent1ImageValue = 0, Opponent2ImageValue = 0;
    int player2FrameValue = 0, opponent1FrameValue = 0, opponent2FrameValue = 0;
    Picture player2Image, opponent1Image, opponent2Image;
    Picture player2FrameImage, opponent1FrameImage, opponent2FrameImage;
    int opponentBetValue = 0;

    std::string computerName = "Computer";
    std::string computer1Name = "Computer1", computer2Name = "Computer2", computer3Name = "Computer3";
    Picture computer1Image, computer2Image, computer3Image;

    std::int64_t reduceTrophiesofPlayer = 0; // staked on the running ranked match
    bool isTrophieReduce = false;            // that stake is not settled yet

    // From assets/data; the backend's configuration may replace the rating rules.
    std::vector<Picture> playerDefaultImage;
    std::vector<FLAGS> flags; // home first, the fallback last
    std::vector<Frame> frames;
    Picture defaultPlayer;
    int reducePercTrophies = 0; // the percentage staked, and also the fewest trophies that a stake leaves
    int nearPercTrophies = 0;
    std::vector<int> shieldsSlabs;      // upper bounds of the shield bands
    std::vector<int> shieldsGapAllowed; // by band
    int shieldsGapHardCapWaitTime = 0;  // seconds
    std::vector<int> trophiesOnVictory; // shields, despite the names; by arena
    std::vector<int> trophiesOnLoss;
    bool isLeagueSystemActive = true;

private:
    void onCreate() override;
    void onStart() override;
    void onPause(bool paused) override;
    void onQuit() override;

    void loadTables();
    Picture ownPicture() const;
    Picture otherPlayersFrame(int value) const;
    void showOtherPlayer(int value, const std::string& address, Picture PlayerProfileManager::* picture, int slot);
};

} // namespace game
