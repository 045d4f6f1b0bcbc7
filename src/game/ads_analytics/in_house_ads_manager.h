#pragma once

#include "game/prelude.h"

namespace game {

/// The full-screen promotion of our other game.
class InHouseAdsManager : public Component {
public:
    static inline Instance<InHouseAdsManager> instance;

    /// Not for a player who has removed ads, or has the game already.
    void Show_InHouseAds();

    void describe(Fields& fields) override;

private:
    void onCreate() override { instance = this; }
    void Close_InHouseAds();
    void ClickOnAd() const;
    static bool IsInstalled();

    Ref<Node> AdObject;
    std::string adURL;
};

} // namespace game
