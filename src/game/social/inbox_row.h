#pragma once

#include "game/prelude.h"
#include "game/social/social_records.h"

namespace game {

/// One entry of the inbox: a friend request, or a gift of coins or gems, each with its answers.
class InboxRow : public Component {
public:
    void describe(Fields& fields) override;
    /// `isRequest` for a friend request, else a gift.
    void show(const SocialData& shown, bool isRequest);
    const SocialData& data() const { return data_; }
    bool isRequest() const { return isRequest_; }

private:
    SocialData data_;
    bool isRequest_ = false;
    Ref<Image> picture, amountIcon;
    Ref<Label> nameText, bodyText, amountText;
    Ref<Node> amount, refuseButton;
    Ref<Label> acceptText;
};

} // namespace game
