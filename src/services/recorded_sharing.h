#pragma once

#include "platform/polled.h"
#include "platform/sharing.h"

#include <deque>
#include <string>
#include <vector>

namespace services {

/// What the player sees of a share where there is no share sheet.
class SharePresenter {
public:
    virtual ~SharePresenter() = default;
    virtual void present(const std::string& title, const std::string& text) = 0;
};

/// Stands in for the share sheet, which it records and hands to its presenter, and for the links that open the
/// game: a link handed over (at launch or later) reaches the game in a later frame, verbatim.
class RecordedSharing final : public platform::Sharing, public platform::Polled {
public:
    struct Share {
        std::string title;
        std::string text;
    };

    explicit RecordedSharing(SharePresenter* presenter = nullptr) : presenter_(presenter) {}

    void share(const std::string& title, const std::string& text) override {
        shares_.push_back({title, text});
        if (presenter_)
            presenter_->present(title, text);
    }
    void onLinkReceived(std::function<void(const std::string&)> handler) override { handler_ = std::move(handler); }

    /// As if the player had opened this link with the game.
    void receive(std::string link) { arrived_.push_back(std::move(link)); }
    const std::vector<Share>& shares() const { return shares_; }

    void poll() override {
        while (handler_ && !arrived_.empty()) {
            const std::string link = std::move(arrived_.front());
            arrived_.pop_front();
            handler_(link);
        }
    }

private:
    SharePresenter* presenter_;
    std::vector<Share> shares_;
    std::deque<std::string> arrived_;
    std::function<void(const std::string&)> handler_;
};

} // namespace services
