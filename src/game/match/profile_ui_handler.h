#pragma once

#include "game/core/singleton.h"
#include "game/items/profile_sheet.h"

namespace game {

struct PlayerCardRecord;
struct StrikerData;

/// The popup with the profile of a player of an online match, as that player's card gave it.
class ProfileUIhandler : public Singleton<ProfileUIhandler>, private ProfileSheet {
public:
    /// `_userID` is a local index: see local_index.h.
    void openUIForUser(int _userID);
    void close();
    /// The backend account of the first opponent, or -1.
    int getOpponentUserID() const;

    void describe(Fields& fields) override;

private:
    /// Unlike other singletons it ends with its scene.
    void onCreate() override {}

    void showPlayer(int seat, const StrikerData& card);
    void showProfile(const StrikerData& card, const PlayerCardRecord& record);
    void showUnknownProfile(const StrikerData& card);
    /// Negative for what the card does not tell.
    void showRating(std::int64_t shields, std::int64_t trophies);

    Ref<Node> profileUI;
    Ref<Node> GoldenName; ///< for an owner of the season pass
    Ref<Label> GoldText;
    Ref<Label> totalTrophiesNameText;
    Ref<Image> totalTrophiesIcon;
    Picture trophyPicture, shieldPicture;
};

} // namespace game
