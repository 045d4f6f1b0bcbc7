#pragma once

#include "platform/polled.h"
#include "platform/sharing.h"

#include <deque>
#include <string>
#include <vector>

namespace services {

/// Stands in for the share sheet, which it only records, and for the links that open the game: a link handed over
/// (at launch or later) reaches the game in a later frame, verbatim.
class RecordedSharing final : public platform::Sharing, public platform::Polled {
public:
    struct Share {
        std::string title;
        std::string text;
    };

    void share(const std::string& title, const std::string& text) override { shares_.push_back({title, text}); }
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
    std::vector<Share> shares_;
    std::deque<std::string> arrived_;
    std::function<void(const std::string&)> handler_;
};

} // namespace services
