#pragma once

#include "game/items/profile_sheet.h"

namespace game {

struct GetFriendProfile;

/// A friend's profile over the social screen: his level, striker, pucks, coins and online record.
class FriendsProfileStats : public Component, public ProfileSheet {
public:
    /// The shown friend's figures, from the statistics that his profile carries.
    struct Figures {
        std::int64_t totalMatches = 0;
        std::int64_t totalMatchesOnline = 0;
        std::int64_t totalVictoriesOnline = 0;
        std::int64_t bestWinStreak = 0;
        std::int64_t currentWinStreak = 0;
    };

    void describe(Fields& fields) override;
    void setFriendsProfileStats(const GetFriendProfile& profile);
    /// An empty text reads as zeros; one that cannot be read keeps `figures` as they were.
    static void setComplressedJson(std::string_view compressed, Figures& figures);
    void onClickBackBtn();
    bool isShowing() const;

private:
    Ref<Node> popup;
    Figures figures;
};

} // namespace game
