/*
 * Shows the festival popup and pays its bonus when the player collects it. Collecting adds the
 * coins, swaps the button for the note, and extends the booster window through BoosterHandler,
 * while a task closes the popup a few seconds later.
 */
#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/offers.h"
#include "game/core/server_settings.h"
#include "game/items/aim_booster_state.h"
#include "game/items/booster_handler.h"

namespace game {

using namespace menu_access;

namespace {

/// The festival's greeting, with its bonus of coins and unlimited aim-booster time.
class DiwaliPopupPanel : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(coinAnimation, btn_Claim, claimedNote);
        SCENE_HANDLER(Button_Collect_Diwali_Bonus);
    }

private:
    static constexpr int bonusCoins = 5000;

    // Each opening starts unclaimed, whatever the last one left showing.
    void onEnable() override {
        audio().Play_SeasonOpen();
        showClaimed(false);
    }

    /// The note takes the button's place, so that neither lies over the other.
    void showClaimed(bool claimed) {
        btn_Claim->setActive(!claimed);
        claimedNote->setActive(claimed);
    }

    void Button_Collect_Diwali_Bonus() {
        coinAnimation->play();
        MenuOffers::isDiwaliPopup = false;
        audio().Play_ClaimCoin();
        economy().AddCoins(bonusCoins, false, false);
        CustomAnalytics::Instance()->DiwaliOfferCalim();
        startTask(PopupZoomInOut());
        showClaimed(true);

        // addUnlimitedTime adds to the length in memory and then stores the sum, so the stored
        // length is loaded first. With 600,000 ms stored, 0 in memory and a bonus of 300,000, the
        // result is 900,000; without this step it would be 300,000.
        if (preferences().hasKey(booster_keys::windowLength))
            AimBoosterState::booster_limit_Time = storedTime(booster_keys::windowLength);
        BoosterHandler::addUnlimitedTime(ServerSettings::booster_diwali_limit_time);
    }

    Task PopupZoomInOut() {
        const Ref<Image> shade = node().get<Image>();
        co_await seconds(3);
        shade->setEnabled(false);
        tween::scale(node(), 0, 0.8f);
        // The wait outlasts the 0.8-second shrink, so the popup is hidden only once it has shrunk.
        // Shade and scale are restored after that, unseen, or the next opening would have zero
        // size and no shade.
        co_await seconds(2);
        setActive(false);
        shade->setEnabled(true);
        node().setLocalScale(1);
    }

    Ref<ParticleSystem> coinAnimation;
    Ref<Node> btn_Claim, claimedNote;
};

SCENE_COMPONENT(DiwaliPopupPanel);

} // namespace
} // namespace game
