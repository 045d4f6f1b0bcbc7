// An invitation between two devices on one set of services: the inviter shares a link, a new player opens the game
// with it, and the inviter's next gift fetch offers the reward.

#include "app/driver/menu_tour.h"
#include "game/core/economy_manager.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/save_load.h"
#include "game/core/server_settings.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/progression/global_info.h"
#include "game/social/social_network_handler.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "platform/sharing.h"
#include "services/recorded_sharing.h"
#include "support/child_process.h"
#include "support/drive_process.h"
#include "support/game_test.h"

#include <fmt/ranges.h>

#include <fstream>

namespace game {
namespace {

constexpr float patience = 60;

class Invitation : public support::GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(services.readLine()); }

    /// The inviter is past the login and the tutorial.
    app::LaunchOptions inviter() const {
        return {.servicesFile = clientFile(), .prepare = [] {
                    platform::preferences().setInt(menu_keys::hasLoggedIn, 1);
                    platform::preferences().setInt(menu_keys::editorOffered, 1);
                    app::passOverFreeBooster();
                    app::passOverEventsReminder();
                }};
    }

    void reachHome(bool closingPopups = true) {
        ASSERT_TRUE(waitUntil([] { return static_cast<bool>(GlobalInfo::inst); }));
        SaveLoad::savedGames.setIsFtueComplete(true);
        SaveLoad::savedGames.setItemHelpShown(true);
        waitForScene("MainMenu");
        for (int popups = 0; closingPopups && popups < 5 && !waitUntil([this] { return canTap("PlayOnline"); }, 2);
             ++popups)
            back();
    }

    /// A new player whose game opens with the link: by pointer, past the language and the login.
    void newPlayerOpens(const std::string& link) {
        support::DriveProcess invited(scratch.path() / "invited",
                                      {"--services", clientFile().string(), "--link", link});
        invited.run("wait 4");
        if (invited.canTap("Use")) {
            invited.run("tap Use");
            invited.run("wait 1");
            invited.run("tap Guest");
        }
        // Welcomed, the game thanks the inviter; a second launch with the same link finds the thanks given.
        invited.run("wait 8");
    }

    std::filesystem::path clientFile() const { return servicesFolder.path() / "client.json"; }

    bool offersReward() { return canTap("ClaimInvite"); }

    static bool inboxHoldsInviteGift() {
        const auto& inbox = SocialNetworkHandler::Instance->inboxGiftsList;
        return std::ranges::any_of(inbox,
                                   [](const SocialData& entry) { return static_cast<int>(entry.giftId) == 100; });
    }

    support::TemporaryFolder servicesFolder, scratch;
    support::ChildProcess services{support::builtProgram("carrom-services"),
                                   {"--data-dir", servicesFolder.path().string()},
                                   support::ChildProcess::Streams::Piped};
};

TEST_F(Invitation, TheInviterIsPaidOnceAndTheGiftNeverReachesTheInbox) {
    inLaunch(inviter(), [&] {
        reachHome();
        tap("OpenFreeCoins");
        waitForControl("InviteReward");
        tap("InviteReward");
        const auto& shares = dynamic_cast<services::RecordedSharing&>(platform::facility<platform::Sharing>()).shares();
        ASSERT_EQ(shares.size(), 1u);
        EXPECT_EQ(shares.front().title, "Tarnwick");
        const std::string& text = shares.front().text;
        std::ofstream(scratch.path() / "link") << text.substr(text.rfind('\n') + 1);
    });
    const std::string link = platform::readFile(scratch.path() / "link").value_or("");
    ASSERT_TRUE(link.starts_with("https://")) << link;

    newPlayerOpens(link);
    newPlayerOpens(link);

    launch(inviter());
    reachHome(false);
    ASSERT_TRUE(waitUntil([&] { return offersReward(); }, patience)) << fmt::format("{}", fmt::join(texts(), " | "));
    EXPECT_FALSE(inboxHoldsInviteGift());
    const std::int64_t coins = EconomyManager::instance->masterCoins();
    const std::int64_t gems = EconomyManager::instance->masterDiamonds();
    waitForControl("ClaimInvite");
    wait(0.5f);
    tap("ClaimInvite");
    ASSERT_TRUE(waitUntil([&] { return EconomyManager::instance->masterCoins() > coins; }, patience));
    EXPECT_EQ(EconomyManager::instance->masterCoins(), coins + ServerSettings::inviteCoinsReward);
    EXPECT_EQ(EconomyManager::instance->masterDiamonds(), gems + ServerSettings::inviteGemsReward);

    // The next fetch finds nothing more: the second launch sent no second gift.
    MenuItemPanels::instance->handleItemAsPopup(true);
    MenuItemPanels::instance->handleItemAsPopup(false);
    wait(5);
    EXPECT_FALSE(offersReward());
    EXPECT_EQ(EconomyManager::instance->masterCoins(), coins + ServerSettings::inviteCoinsReward);

    // A returning player is offered the day's reward first.
    if (canTap("Collect"))
        tap("Close");
    tap("PlayFriends");
    waitForControl("Inbox");
    wait(0.5f);
    tap("Inbox");
    wait(3);
    EXPECT_FALSE(inboxHoldsInviteGift());
    EXPECT_FALSE(canTap("Accept"));
}

} // namespace
} // namespace game
