#pragma once

#include "game/prelude.h"

namespace game {

/// The full-screen promotion of our other game.
class InHouseAdsManager : public Component {
public:
    static inline Instance<InHouseAdsManager> instance;

    /// The promotion is up over a match, which waits for it before its result.
    static inline bool isShowingAd = false;
    static void handleIsShowingAd(bool showing);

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
