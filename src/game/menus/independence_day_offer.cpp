#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/items/iap_manager.h"
#include "game/menus/ui_manager.h"

namespace game {
namespace {

/// The popup of the one-time festival bundle.
class IndependenceDayOffer : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(price, actualprice);
        SCENE_HANDLER(close);
    }

private:
    void onEnable() override {
        price->setText(IAP_Manager::getProductPrice(IAP_Manager::IndependenceDayOffer_Pack));
        actualprice->setText(IAP_Manager::getProductPrice(IAP_Manager::IndependenceDayAcutal_Pack));
    }

    /// An offer that came unasked is followed by the booster sale.
    void close() {
        UIManager::isIndependenceDayOfferShown = false;
        setActive(false);
        if (!std::exchange(UIManager::openFromButton_IndependenceDayOffer, false))
            UIManager::instance->openSaleBooster();
    }

    Ref<Label> price, actualprice;
};

SCENE_COMPONENT(IndependenceDayOffer);

} // namespace
} // namespace game
