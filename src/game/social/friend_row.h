#pragma once

#include "game/prelude.h"
#include "game/social/social_records.h"

namespace game {

/// One friend, or one player asked, on the friends tab: his picture, name, level and record, and the gift button.
class FriendRow : public Component {
public:
    void describe(Fields& fields) override;
    void show(const SocialData& shown);
    const SocialData& data() const { return data_; }
    /// How long the next gift waits, as a row and the wait's message show it.
    static std::string waitText(std::int64_t seconds);

private:
    void onGift();
    void onChallenge();

    SocialData data_;
    Ref<Image> picture;
    Ref<Label> nameText, levelText, detailText;
    Ref<Node> giftButton, pendingMark, challengeButton, sentMark;
};

} // namespace game
