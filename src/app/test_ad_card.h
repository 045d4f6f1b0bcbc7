#pragma once

#include "engine/component.h"
#include "services/ads/ad_presenter.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace app {

/// The card that takes the place of an ad. It destroys itself when it is closed.
class TestAdCard : public engine::Component {
public:
    void play(services::TestAd ad);
    bool isOpen() const;

    void describe(engine::Fields& fields) override;

private:
    engine::Task runVideo();
    void close();

    services::TestAd ad_;

    engine::Ref<engine::Label> origin;
    engine::Ref<engine::Label> countdown;
    engine::Ref<engine::Image> progress;
    // One of these is shown.
    engine::Ref<engine::Node> still;
    engine::Ref<engine::Node> playing;
    engine::Ref<engine::Node> finished;
};

class TestAdCardPresenter final : public services::AdPresenter {
public:
    bool isPresenting() const override { return card_ && card_->isOpen(); }
    void present(services::TestAd ad) override;

private:
    engine::Ref<TestAdCard> card_;
};

} // namespace app
