#pragma once

#include "game/prelude.h"

namespace game {

/// The short notice that the account is gone, for news of it that came while the menu was not up (a profile that the
/// backend no longer knows, answered during a match): the device forgets the player, and only quitting is left.
class DeleteProfile : public Component {
public:
    static inline Instance<DeleteProfile> Instance;

    void describe(Fields& fields) override;
    /// Erases the player from this device and says so. Whatever could not be erased, the notice shows.
    void deleteProfileSuccess();
    void showDeleteSuccessPopup();

private:
    void onCreate() override { Instance = this; }
    void onEnable() override { Instance = this; }

    Ref<Node> deleteSuccess;
};

} // namespace game
