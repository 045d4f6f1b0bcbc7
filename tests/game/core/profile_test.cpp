/*
 * Checks how the player's profile is loaded, saved and repaired, and what the managers make of
 * values that name nothing. Most tests place a text in preferences before the launch, let the
 * managers load it into the shared SaveLoad::savedGames, and then look at the fields or at what
 * was written back. The stored text is a zipped JSON document in which some fields are packed or
 * ciphered once more, so comparing it whole needs fixed cipher keys set before the profile is
 * loaded. Other tests end a launch, by quitting or by a kill, and start another to see what
 * lasted.
 */
#include "game/core/arenas.h"
#include "game/core/debug.h"
#include "game/core/friend_invitation.h"
#include "game/core/managers_test.h"
#include "game/core/match_choices.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/core/user_profile.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data.h"
#include "platform/build_settings.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

using platform::Json;
using platform::preferences;
using Profile = ManagersTest;

/// Every field differs from its default.
constexpr std::string_view fullDocument =
    R"({"LocalVersion":11,"TotalMatchesPlayed":12,"User_Id":4321,"PlayerImageValue":7,"PlayerFlagValue":3,)"
    R"("PlayerFrameValue":4,"PlayerName":"मीरा","PlayerUrl":"eNrLKCkpKLbS10+tSMwtyEnVK0ktLtFP1CvISwcAg7UJqQ==",)"
    R"("LoginType":"Google","Coins":9007199254740993,"Diamonds":5000000000,"DiffcultyLevel":2,"VsMode":1,)"
    R"("SelectedPiece":6,"SelectedStriker":8,"SelectedBoard":9,"FirstTurn":false,"InviteRewardGiven":true,)"
    R"("ItemHelpShown":true,"CameraMovement":false,"IsRemoveAds":true,"IsRemoveAdsSeason":true,"Xps":33,)"
    R"("XpsLevel":14,"IsFtueComplete":true,"IsBlocked":true,"SelectedLanguage":5,"PlayerTrophies":215,)"
    R"("PlayerShields":316,"INeedFirstTurn":false,"SameTurnCounter":2,"oneTimeSelectedStriker":[10,3],)"
    R"("oneTimeStriker":10,"oneTimeSelectedPieces":[13],"oneTimePiece":13,"oneTimeSelectedBoards":[15],)"
    R"("oneTimeBoard":15,"seasonRewardPoint":17,"seasonCurrentStage":18,)"
    R"("booster_count":"kf6lWXCbzkNifUkNhj0gtQ==","SecretKey":"k3y","isSeasonPassPurchased":true,)"
    R"("isSeasonPassGoldNameClaim":true,"purchasedGoldIndex":19})";

/// The same as it is stored, encoded by other tools than ours.
constexpr std::string_view fullStoredText =
    "eJxlk9GOmkAUht+F23oBomsx2YtdWi0VDV3UbtI0mxGOOGVg6MygS5smfRh72/QJ+iw+Ss8gyKZyBd/5z8mc/x++Gz6PCFuDkJTnxtiy"
    "esaSK8LmREU7kAEjFcTI+z1jJUE8efgxsPsoq0vCy0gCa8JKMMajFk4YSRpmX5ggWSsctHCBzBgbp+Pv06+fp+Of0/Gv0dZWgmEJFsKf"
    "uWkx8zehZb5S4fygqrf5emamyleTwHL3XniI7pLR6v3XD7e32O7zhObLqtCTp5wnDBC6nObSGDumObIcpz8cjAam4+Dp3lCS8TzG2tBs"
    "H02326hkqvJhD3gOXH8t5zzGmbh6CAwiBXFAIUJy05FQCZqCMMavO3bPiUDXnJ4xoUKqZSnQ6C1hEnqGl++pggc4oGRK94AVJUpdUJC9"
    "A1aEO364QBftEmTO95BBrroh8gEyhHd6i6a9QyEQyS8jHgvU2Hb90uxmDbR+okpweVYwUNBNuWc8SvUFOIN2JZ/kSYnBo2ltXEvBix0F"
    "nN63LjBEwvSpbAtN8hYA8bUHIW6lgcvLXGnv0Gyew5JmcGXrJ8vs2Z+7essR/99ThyN1y4uGJjHLvpLXKdXyYSdvotMLydrGc1IBXia0"
    "3xq12C2FwERCVXtiYfgbziUu8xTppfAiptsb9vHR3XxLF3S7She7L2aizvc1hEiAmkGlZXaFhDahBUTKoBTRjsgug5fFKWex/odcRmjW"
    "Coq2Q1e9PIZnPJLz4x9/eVaT";

Game& profile() {
    return SaveLoad::savedGames;
}

// The booster count is ciphered inside the document, so its text can be compared with a constant
// only under a known key and IV. A second launch that is to read the same count needs the same
// pair.
void useFixedCipherKeys() {
    platform::buildSettings().profileCipherKey = "0123456789ABCDEF0123456789ABCDEF";
    platform::buildSettings().profileCipherIv = "abcdefghijklmnop";
}

TEST_F(Profile, IsReadAndWrittenAsAFixedDocument) {
    launchManagers([] {
        useFixedCipherKeys();
        preferences().setString("Profile", fullStoredText);
    });
    // This number is 2^53 + 1, the first whole number that a double cannot hold; a detour through
    // floating point would give 9007199254740992.
    EXPECT_EQ(profile().coins, 9007199254740993);
    EXPECT_EQ(profile().playerUrl, "https://example.test/a.png");
    EXPECT_EQ(profile().getBooster(), 7);

    // With the loaded text deleted, the one compared below must come from the save. Adding 0
    // boosters asks for that save and leaves the count at 7.
    preferences().deleteKey("Profile");
    profile().addBooster(0);
    EXPECT_EQ(unzipped("Profile"), fullDocument);
}

TEST_F(Profile, SurvivesAKillWithEveryField) {
    // The first launch lives in a child process because SIGKILL runs no destructor, exit handler
    // or quit path: what the parent reads afterwards had reached storage before the kill.
    const pid_t child = fork();
    if (child == 0) {
        launchManagers(useFixedCipherKeys);
        profile().setJson(Json::parse(fullDocument));
        // Setting the coins to their present value goes through a saving setter without making the
        // document differ from fullDocument.
        profile().setCoins(profile().coins);
        runFrames();
        std::raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that ended in another way, such as by a failed launch, would leave the comparison
    // below without meaning, so the test stops here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The parent launches after the child is gone, so its managers start from the stored text and
    // not from the child's memory.
    launchManagers(useFixedCipherKeys);
    EXPECT_EQ(profile().getJson().dump(), fullDocument);
}

TEST_F(Profile, QuittingKeepsChoicesThatNoSetterSaved) {
    // Leaving inLaunch quits the game, and the launch after it has just the stored data to go by.
    inLaunch(managersOnly(), [] {
        profile().addBooster(4);
        ItemChoices::current().setDefaultStriker(3);
        PlayerProfileManager::instance->setPlayerName("Asha");
    });
    launchManagers();
    EXPECT_EQ(ItemChoices::current().defaultStriker(), 3);
    EXPECT_EQ(PlayerProfileManager::instance->PlayerName(), "Asha");
    // The default of 3 boosters plus the 4 added. No fixed keys are set here, so the count can be
    // deciphered in the second launch only if the first one's keys were stored too.
    EXPECT_EQ(profile().getBooster(), 7) << "the cipher's keys were kept";

    using std::filesystem::perms;
    // The permissions are compared for equality, so a bit for the group or for others fails just
    // as a missing owner bit does.
    EXPECT_EQ(status(dataFolder() / UserProfile::keyFileName).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Profile, AnOlderDocumentGetsTheDefaultsOfWhatItLacks) {
    launchManagers([] { storeProfile(R"({"User_Id":-1,"Coins":70,"XpsLevel":2})"); });
    EXPECT_EQ(profile().coins, 70);
    EXPECT_EQ(profile().diamonds, 0);
    EXPECT_EQ(profile().playerTrophies, 100);
    EXPECT_TRUE(profile().iNeedFirstTurn);
    EXPECT_EQ(profile().getBooster(), 3);
    // An absent secret key is left out of the written document instead of appearing as an empty
    // field.
    EXPECT_FALSE(profile().getJson().has("SecretKey"));
    EXPECT_EQ(profile().playerName, "G" + std::to_string(FriendInvitation::myPlayWithFriendRoomCode));
    // Missing fields do not make a document unreadable, so no copy is set aside.
    EXPECT_FALSE(preferences().hasKey("Profile.unreadable.1"));
}

TEST_F(Profile, UnreadableTextsAreSetAsideBeforeAnySave) {
    launchEmpty();
    // Four stages at which reading can fail: the base64 decoding, a compressed text cut off after
    // 80 characters, a document that is not an object, and a field of the wrong type.
    const std::vector<std::string> damaged{"not base64!", std::string(fullStoredText.substr(0, 80)),
                                           HttpRequestHandler::ZipData("[1]"),
                                           HttpRequestHandler::ZipData(R"({"Coins":{}})")};
    Debug::setEnabled(false);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const std::string aside = "Profile.unreadable." + std::to_string(i + 1);
        preferences().setString("Profile", damaged[i]);
        testing::internal::CaptureStderr();
        SaveLoad::Load();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("error: [^\n]*" + aside + "\n"))
            << "reported, though the game's log is off";
        // Loading the same text twice must use up one number. Had the first text been set aside
        // twice, the second would get the suffix 3 where 2 is expected.
        SaveLoad::Load();
        EXPECT_EQ(profile().coins, Game::defaultCoins);
        // The setter saves over Profile; the damaged text must still stand under its own key
        // afterwards.
        profile().setXps(1);
        EXPECT_EQ(preferences().getString(aside), damaged[i]);
    }
}

TEST_F(Profile, NothingIsWrittenOnceSavingIsOff) {
    launchManagers();
    // With the storage emptied first, a Profile key at the end could come only from the setter or
    // from Reset.
    preferences().deleteAll();
    SaveLoad::isDataSavingAllowed = false;
    profile().setCoins(1);
    SaveLoad::Reset();
    EXPECT_FALSE(preferences().hasKey("Profile"));
}

TEST_F(Profile, IndexesThatNameNothingGiveTheDefaults) {
    launchManagers([] {
        // Each index here lies outside its table, on one side or the other, and must be replaced
        // before it is used to reach an element.
        storeProfile(R"({"User_Id":-1,"SelectedStriker":30,"oneTimeStriker":99,"SelectedPiece":-7,"SelectedBoard":103,
            "DiffcultyLevel":9,"VsMode":4,"PlayerImageValue":57,"PlayerFrameValue":2147483647,"XpsLevel":-4})");
        preferences().setString("StrikerData", R"({"Strikers":[{"strikerID":77,"level":-3}]})");
    });
    EXPECT_EQ(ItemChoices::current().getDefaultStrikerName(), "Fame");
    EXPECT_EQ(ItemChoices::current().getDefaultPuck().white, Picture("pucks/00_white"));
    EXPECT_EQ(ItemChoices::current().getPuckTexture(500, 500, false).black, Picture("pucks/00_black"));
    EXPECT_EQ(ItemChoices::current().getSelectedBoard(), 0);
    EXPECT_EQ(MatchChoices::current().getDifficultyMode(), Difficulty::EAZY_DIFFICULTY_MODE);
    EXPECT_EQ(MatchChoices::current().VsMode, 0);
    // The addresses are compared, so the fallback has to be the first arena itself and not an
    // equal copy.
    EXPECT_EQ(&Arenas::current().arena(8), &Arenas::current().lobbyData[0]);
    EXPECT_EQ(StrikerStoreData::instance->strikers[0].strikerID, 0);
    EXPECT_EQ(StrikerStoreData::instance->strikers[0].getCurrentAim(), 10);

    PlayerProfileManager& player = *PlayerProfileManager::instance;
    EXPECT_EQ(player.playerImage, player.defaultPlayer);
    EXPECT_EQ(player.playerFrameImage, player.frames[0].frameIcon);
    // The largest int is included because adding an offset to it before the range check would
    // overflow.
    for (const int value : {-3, -1, 20, 104, 105, 2147483647}) {
        player.setOpponent1ImageValue(value);
        player.setOpponent1FrameValue(value);
        EXPECT_EQ(player.opponent1Image, player.defaultPlayer) << value;
        EXPECT_TRUE(player.opponent1FrameImage) << value;
        EXPECT_EQ(player.getFlag(value), player.flags.back().flagIcon) << value;
    }
}

} // namespace
} // namespace game
