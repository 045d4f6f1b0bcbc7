/*
 * Loads and shows one interstitial at a time and writes each stage to a label. The start
 * initialises the network, its completion requests an ad, and closing a shown ad requests the next
 * one after a second. The network answers through whileAlive, since the screen may be gone by
 * then.
 */
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/prelude.h"
#include "platform/unit_ad_network.h"

namespace game {

/// A tester's screen that tries the first ad network without the ads manager.
class TestAdmob : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(text, unitId);
        SCENE_HANDLER(showAds);
    }

private:
    static constexpr float reloadSeconds = 1;

    void onStart() override { InitAdmob(); }

    void InitAdmob() {
        platform::unitAdNetwork().initialise(whileAlive([this] { HandleInitCompleteAction(); }));
    }

    void HandleInitCompleteAction() {
        report("Admob Initialise");
        RequestInterstitial();
    }

    void RequestInterstitial() {
        // Lets go of the old ad at once, so showAds() does nothing until the new answer is in.
        interstitialAd.reset();
        const auto answered = [this](std::shared_ptr<platform::LoadedAd> ad, const std::string& /*error*/) {
            interstitialAd = std::move(ad);
            report(interstitialAd ? "\n Admob Loading success" : "\n Admob Failed to Load");
        };
        platform::unitAdNetwork().load(platform::AdFormat::Interstitial, unitId, whileAlive(answered));
    }

    void showAds() {
        if (!interstitialAd || !interstitialAd->canShow())
            return;
        report("\n ads showing.");
        interstitialAd->show({.closed = whileAlive([this] { onClosed(); })});
    }

    void onClosed() {
        report("\n ads Closing and loading new ads.");
        callAfter(reloadSeconds, [this] { RequestInterstitial(); });
    }

    // Adds to the text shown so far, so the label reads as a history; later messages bring their
    // own line break.
    void report(std::string_view status) {
        str += status;
        text->setText(str);
    }

    Ref<Label> text;
    std::string unitId;
    std::shared_ptr<platform::LoadedAd> interstitialAd;
    std::string str;
};

SCENE_COMPONENT(TestAdmob);

} // namespace game
