// The quick chat and the profile popup.
#include "flows/online/online_test.h"

#include "app/driver/match_play.h"
#include "engine/inspector.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/match_status.h"
#include "game/core/player_profile_manager.h"
#include "game/localisation/localise.h"
#include "game/localisation/string_constants.h"
#include "game/match/chat/chat_object.h"
#include "game/match/chat_ui_handler.h"
#include "game/match/facets/quit_popups.h"
#include "game/match/match_messages.h"
#include "game/match/match_set_up.h"
#include "game/online/photon_launcher.h"
#include "game/online/room_actors.h"
#include "game/progression/season_handler.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/cut_items.h"

#include <fmt/core.h>

#include <limits>

namespace game {
namespace {

using platform::rooms;
using testing::ElementsAre;
using testing::IsEmpty;

// These go first in a chat message, ahead of the seat and the text. The test with forged messages
// sends preset with the remote call and typed with the event.
constexpr std::uint8_t preset = 0;
constexpr std::uint8_t typed = 2;

class Chat : public OnlineTest {
protected:
    // The shapes are 9:16, 3:4 and 3:7, so the chat is laid out in a middling, a wide and a tall
    // window. Tests that need a certain shape for a certain device replace the list before they
    // call run.
    Chat() { windows = {{540, 960}, {720, 960}, {450, 1050}}; }

    /// Every player has the aim booster, so that the chat's buttons are seen beside it at the turn.
    Reports run(int devices, const Script& script) {
        // Hides OnlineTest::run, so a script written for this class gets the booster without
        // asking. It is offered before the script starts, and so before the device sits down.
        return OnlineTest::run(devices, [&](Device& device) {
            device.offerAimBooster();
            script(device);
        });
    }
};

void openTab(Device& device, std::string_view tab) {
    device.tap("OpenChat");
    // The tabs lie inside the box, so it gets half a second to open before one of them is tapped.
    device.wait(0.5f);
    device.tap(tab);
}

void say(Device& device, std::string_view tab, std::string_view control) {
    openTab(device, tab);
    device.tap(control);
}

/// What the bubbles show, from left to right: a text, or an emoticon's picture.
std::vector<std::string> bubbles() {
    std::vector<std::string> contents;
    // A bubble with visible words counts as text, even if it has a picture too. One without words
    // counts only while it is active, so an empty result means that nobody is speaking.
    for (const Ref<ChatObject>& bubble : ChatUiHandler::Instance()->node().getAllInChildren<ChatObject>()) {
        if (const Node& words = *bubble->node().find("Text"); words.isShown())
            contents.push_back(words.get<Label>()->plainText());
        else if (bubble->isActive())
            contents.emplace_back(bubble->node().find("Picture")->get<Image>()->picture.name);
    }
    return contents;
}

// One matching bubble is enough, whatever the others show, because the players' remarks overlap.
// The content also serves as the name of what was awaited.
void expectBubble(Device& device, const std::string& content) {
    device.expectSoon(content, [&] { return std::ranges::count(bubbles(), content) > 0; }, 10);
}

// Cards are looked up by actor, so the seat is turned into an actor's index first. The const is
// cast away to let a test alter what a profile shows. The card must exist already, which is why
// both users call this after sitDown.
StrikerData& cardOf(int seat) {
    return const_cast<StrikerData&>(
        *PhotonLauncher::instance->getStrikerData(RoomActors::current().getActorIndex(seat)));
}

TEST_F(Chat, EachListOpensWithItsRowsWholeAndEveryEmoticonInView) {
    run(2, [](Device& device) {
        // The second device has another script and other word lengths, so the rows are measured in
        // both. Controls keep their English names in Tamil too: "Good luck" is looked up on both
        // devices.
        Localise::selectLanguage(device.number == 0 ? "English" : "Tamil");
        device.sitDown(2);
        const auto cutRows = [](std::string_view list) {
            return support::itemsCutBy(*findNode(list)->get<engine::ScrollView>(), true, true);
        };
        openTab(device, "EmoticonTab");
        device.look("whole_emoticons");
        EXPECT_THAT(cutRows("ChatBox/Emoticons"), IsEmpty());
        EXPECT_TRUE(device.canTap("Sleeping") && device.canTap("Bullseye"));
        device.tap("PresetTab");
        device.look("whole_presets");
        EXPECT_THAT(cutRows("ChatBox/Presets"), IsEmpty());
        EXPECT_TRUE(device.canTap("Good luck"));
    });
}

TEST_F(Chat, PresetsEmoticonsAndCheckedTextsArrive) {
    run(2, [](Device& device) {
        const bool begins = device.number == 0;
        device.sitDown(2);
        EXPECT_EQ(device.canTap("Booster"), begins);
        openTab(device, "PresetTab");
        device.look("presets");
        // The flag must be up while the box is open and down once a remark is chosen. Left up, it
        // would go on blocking events after the box has gone.
        EXPECT_TRUE(MatchStatus::instance->isBlockEventsForMessages);
        device.tap("EmoticonTab");
        device.look("emoticons");
        if (begins)
            device.tap("PresetTab");
        device.tap(begins ? "Good luck" : "Cool");
        EXPECT_FALSE(MatchStatus::instance->isBlockEventsForMessages);
        device.look("bubbles");
        // A player's own bubble comes first, so the same two remarks stand in opposite order on
        // the two devices.
        if (begins)
            EXPECT_THAT(bubbles(), ElementsAre("Good luck", "emoji:😎"));
        else
            EXPECT_THAT(bubbles(), ElementsAre("emoji:😎", "Good luck"));

        // The check replaces the five letters of one word by five asterisks and leaves the rest
        // alone; the tags are to arrive as ordinary characters.
        const std::string checked = "<b>what</b> a ***** of a shot, my friend";
        if (begins) {
            openTab(device, "TypedTab");
            device.look("empty_input");
            device.type("<b>what</b> a bitch of a shot, my friend");
            device.look("typing");
            // The check returns while another tab is open.
            device.enter();
            device.tap("EmoticonTab");
        }
        expectBubble(device, checked);
        // Only the receiver gets the mark. The sender has a tab other than the typed one open at
        // this moment, but its own text is not news to it.
        EXPECT_EQ(findNode("Unread")->isActive(), !begins);
        device.look("typed");
        device.wait(3);

        if (!begins) {
            device.tap("OpenChat");
            device.look("unread");
            device.tap("TypedTab");
            device.type("धन्यवाद");
            device.tap("SendChat");
        }
        expectBubble(device, "धन्यवाद");
        device.wait(3);
        // Opening the typed tab must clear the mark, and the history must hold both texts on both
        // devices, the sent one as well as the received one.
        openTab(device, "TypedTab");
        device.look("history");
        EXPECT_FALSE(findNode("Unread")->isActive());
        EXPECT_TRUE(device.shows(checked) && device.shows("धन्यवाद"));
    });
}

TEST_F(Chat, FourPlayersEachHaveTheirBubbleAndProfile) {
    run(4, [](Device& device) {
        const std::array<std::string, 4> remarks{"Good luck", "Thanks!", "Well played!", "What a strike!"};
        // The row is the device's own seat; its entries are the seats from left to right. First
        // comes the own seat, then the one two places on, then the others in rising order: seat 2
        // sees 2, 0, 1, 3.
        const std::array<std::array<int, 4>, 4> shownSeats{{{0, 2, 1, 3}, {1, 3, 0, 2}, {2, 0, 1, 3}, {3, 1, 0, 2}}};
        PlayerProfileManager::instance->setPlayerName(fmt::format("Player {}", device.number));
        device.sitDown(4);
        // The booster was offered to every device by run, yet at a table of four it must stay out
        // of reach.
        EXPECT_FALSE(device.canTap("Booster"));
        const std::array<int, 4>& seats = shownSeats[match::ownSeat()];
        const auto expectAllSpeak = [&](std::string_view view) {
            // Each seat has a remark of its own, so the texts tell which seat a bubble belongs to
            // and a wrong order shows up.
            say(device, "PresetTab", remarks[match::ownSeat()]);
            device.look(view);
            EXPECT_THAT(bubbles(),
                        ElementsAre(remarks[seats[0]], remarks[seats[1]], remarks[seats[2]], remarks[seats[3]]));
        };
        expectAllSpeak("bubbles");
        device.wait(2);

        for (int index = 0; index < 4; ++index) {
            device.tap(fmt::format("Portrait{}", index));
            device.look("profile");
            EXPECT_EQ(findNode("ProfilePopup/Name")->get<Label>()->text(), cardOf(seats[index]).playerName);
            device.back();
            // Back must close the popup and nothing else. If it reached the match as well, the
            // game would count as paused.
            EXPECT_FALSE(MatchQuitPopups::instance->isGamePause);
        }

        device.finishMatch();
        expectAllSpeak("result");
    });
}

TEST_F(Chat, OnlyTheOpponentsProfileOffersFriendship) {
    run(2, [](Device& device) {
        device.sitDown(2);
        // Portrait0 is the device's own, as in the rows of seats above, and nobody can befriend
        // himself.
        for (const auto& [portrait, offers] : {std::pair{"Portrait0", false}, {"Portrait1", true}}) {
            device.tap(portrait);
            device.look("profile");
            EXPECT_EQ(device.canTap("AddFriend"), offers) << portrait;
            device.back();
        }
        device.finishMatch();
    });
}

TEST_F(Chat, ForgedOversizedAndFloodedMessagesAreDropped) {
    run(2, [](Device& device) {
        device.sitDown(2);
        if (device.number == 1) {
            // Each text goes out twice, as a remote call and as an event, because the receiver has
            // to apply the same checks to both.
            const auto sendBothWays = [](int seat, const std::string& text) {
                rooms().call("chatMessageReceived", {preset, std::uint8_t(seat), text}, Receivers::Others);
                rooms().raiseEvent(MatchEventCodes::SEND_TEXT_CHAT_MESSEGE, {typed, std::uint8_t(seat), text},
                                   Receivers::Others);
            };
            const int own = match::ownSeat();
            // The first four texts must be dropped: the seat is the opponent's or does not exist,
            // or the text is too long or has line breaks. The fifth is acceptable and must be the
            // first to appear, with its tag as plain characters.
            sendBothWays(1 - own, "forged");
            sendBothWays(200, "no such seat");
            sendBothWays(own, std::string(5000, 'x'));
            sendBothWays(own, "many\n\n\nlines");
            sendBothWays(own, "<size=900>true");
            for (int count = 0; count < 100; ++count)
                sendBothWays(own, std::string(ChatUiHandler::longestMessage, 'W'));
            // The sender stays in the match for 32 seconds, as the receiver watches its bubbles
            // for 280 ticks of 0.1, or 28 seconds.
            return device.wait(32);
        }

        expectBubble(device, "<size=900>true");
        EXPECT_THAT(bubbles(), ElementsAre("<size=900>true"));
        // Starts with the bubble that is already up, since the loop below records a text only when
        // silence ends. A bubble that stays for many ticks is thus counted once, and equal texts
        // in a row are told apart by the silence between them.
        std::vector<std::string> shown = bubbles();
        for (int tick = 0; tick < 280; ++tick) {
            const bool wasSilent = bubbles().empty();
            device.wait(0.1f);
            if (wasSilent)
                std::ranges::copy(bubbles(), std::back_inserter(shown));
        }
        // The acceptable text came both ways and so fills the first two places. Of the 200 texts
        // in the flood only longestQueue - 2 find room; the others must never be shown.
        std::vector expected(ChatUiHandler::longestQueue, std::string(ChatUiHandler::longestMessage, 'W'));
        expected[0] = expected[1] = "<size=900>true";
        EXPECT_EQ(shown, expected);
        openTab(device, "TypedTab");
        device.look("longest_texts");
    });
}

TEST_F(Chat, TheNextMatchKeepsFavouritesAndTheSwitchButNotAnOpenBox) {
    // Whoever begins the rematch has the booster beside the chat, in the widest shape.
    windows = {{720, 960}, {720, 960}};
    run(2, [](Device& device) {
        device.sitDown(2);
        say(device, "EmoticonTab", "Angry");
        device.finishMatch();
        say(device, "PresetTab", device.number == 0 ? "Thanks!" : "Well played!");
        device.look("result");
        EXPECT_EQ(bubbles().size(), 2);

        // The box is still open when the rematch is pressed. The new match must begin with it
        // shut, as openTab below has to open it by its button.
        device.tap("OpenChat");
        device.look("result_box");
        app::pressRematch();
        // Only the address is kept and compared. It is not followed after the rematch is pressed,
        // as the finished match's object may be gone by then.
        const MatchStatus* finished = MatchStatus::instance.get();
        device.expectSoon("the rematch", [&] { return MatchStatus::instance.get() != finished; });
        device.enterMatch();
        device.wait(8);
        device.look("rematch");
        openTab(device, "EmoticonTab");
        // The emoticon was used in the match before, so finding it at this end of the list shows
        // that favourites outlast a match.
        EXPECT_EQ(findNode("Emoticons/Content")->children().back()->name, "Angry");
        device.tap("OpenChat");

        if (device.number == 0) {
            say(device, "EmoticonTab", "Cool");
            return expectBubble(device, "emoji:😎");
        }
        // From here this device has the chat off, while the other one sends an emoticon and sees
        // it in its own bubble. Nothing of it may show here.
        device.tap("ChatSwitch");
        device.tap("OpenChat");
        device.wait(1);
        device.look("switched_off");
        EXPECT_FALSE(device.canTap("EmoticonTab"));
        EXPECT_THAT(bubbles(), IsEmpty());
        // The answer would be 1 if nothing were stored, so 0 proves that the switch was saved.
        EXPECT_EQ(platform::preferences().getInt("chatToggle", 1), 0);
    });
}

TEST_F(Chat, APresetIsReadInTheReceiversLanguage) {
    // The first to play has the booster beside the chat, in the tallest shape.
    windows = {{450, 1050}, {720, 960}};
    run(2, [](Device& device) {
        Localise::selectLanguage(device.number == 0 ? "Bengali" : "Hindi");
        device.sitDown(2);
        device.look("translated_match");
        openTab(device, "PresetTab");
        device.look("translated_presets");
        device.tap("Well played!");
        device.look("translated_bubbles");
        // Guards the next check: without a translation the constant would equal the English text,
        // and matching bubbles would prove nothing. Each device then reads both remarks in its own
        // language, although the other was sent by a player using another one.
        EXPECT_NE(StringConstants::Well_played, "Well played!");
        EXPECT_THAT(bubbles(), ElementsAre(StringConstants::Well_played, StringConstants::Well_played));
        device.tap("Portrait1");
        device.look("translated_profile");
    });
}

// Stands in for a phone with its keyboard open. The keyboard's size is what the test is after; the
// other answers are plain values that complete the interface.
struct PhoneWithKeyboard : platform::Device {
    std::string uniqueIdentifier() const override { return "phone"; }
    std::string freshKey() const override { return "key"; }
    std::string model() const override { return {}; }
    std::string operatingSystem() const override { return {}; }
    std::string appVersion() const override { return "1.0"; }
    bool isNetworkReachable() const override { return true; }
    void openUrl(std::string_view) override {}
    // Both heights count, 300 + 60 = 360 pixels, and the test converts them to canvas units: 360 *
    // 1280 / 960 = 480.
    platform::ScreenKeyboard screenKeyboard() const override { return {.height = 300, .inputHeight = 60}; }
};

TEST_F(Chat, ACopyOfTheInputRisesAboveAScreenKeyboard) {
    run(1, [](Device& device) {
        device.sitDown(2);
        // Declared before provided, which refers to it, so that it is destroyed after it.
        PhoneWithKeyboard phone;
        const platform::Provide<platform::Device> provided(phone);
        openTab(device, "TypedTab");
        device.type(std::string(50, 'W'));
        device.look("keyboard");
        const auto bottomOf = [](const Node& node) { return node.toWorld(Vec3(node.rect().min, 0)).y; };
        // 360 of the window's 960 pixels, on a canvas of 1280 units.
        EXPECT_NEAR(bottomOf(*findNode("InputCopy")) - bottomOf(*findNode("ChatInput")), 480, 1);
        device.tap("EmoticonTab");
        EXPECT_FALSE(findNode("InputCopy")->isShown());
    });
}

TEST_F(Chat, AProfileShowsOnlyWhatItsCardHolds) {
    run(1, [](Device& device) {
        device.sitDown(2);
        // With two seats, 1 minus the own seat is the opponent's; here that is a bot, as only one
        // device plays. The changes below go straight into its card, and the popup must show them
        // the next time it opens.
        StrikerData& card = cardOf(1 - match::ownSeat());
        const auto lookAtOpponent = [&](std::string_view view) {
            device.tap("Portrait1");
            device.look(view);
        };

        card.isSeasonPassPurchased = true;
        // Seven wins in nine matches are 77.7 per cent, and the popup must cut this down to 77
        // rather than round it up to 78.
        card.record->onlineWins = 7;
        card.record->onlineMatches = 9;
        lookAtOpponent("golden_profile");
        EXPECT_TRUE(device.shows("77%") && device.shows("Shields"));
        EXPECT_TRUE(findNode("GoldenName")->isShown());
        device.tap("Close");

        // One whom the services have not taken in yet has no id to show.
        card.record->userId = -1;
        device.tap("Portrait1");
        device.wait(0.5f);
        EXPECT_EQ(findNode("ProfilePopup/UserId")->get<Label>()->text(), "Not on our server yet");
        device.tap("Close");

        // A season's skin means something only in its own season.
        const std::vector<SeasonStage>& stages = SeasonHandler::instance->seasonStages;
        // Takes the first stage whose free reward is a striker skin. The season must have one,
        // because the result of the search is used at once.
        const SeasonReward& skin =
            std::ranges::find(stages, SeasonRewardType::StrikerSkin, [](const SeasonStage& stage) {
                return stage.free.type;
            })->free;
        card.record->strikerSkin = skin.id;
        for (const bool sameSeason : {true, false}) {
            // The same skin is tried with the current season's index and with the next one; its
            // name may appear only for the first.
            card.record->seasonIndex = SeasonHandler::seasonIndex + (sameSeason ? 0 : 1);
            device.tap("Portrait1");
            device.wait(0.5f);
            EXPECT_EQ(device.shows(skin.name), sameSeason) << skin.name;
            device.tap("Close");
        }

        // Values that ordinary play does not give. No text is checked: the popup only has to open
        // and close again. With both counts at the largest 64-bit number, multiplying the wins by
        // 100 before dividing would overflow.
        card.name = "no such striker";
        card.oppoPiece = card.record->xpLevel = -5;
        card.record->strikerValue = std::numeric_limits<int>::max();
        card.record->onlineWins = card.record->onlineMatches = std::numeric_limits<std::int64_t>::max();
        device.tap("Portrait1");
        device.wait(0.5f);
        device.tap("Close");

        // This comes last because the steps above write through the record. A card without one
        // must still open, with question marks for what is unknown, and the golden name must go
        // once the season pass is taken away.
        card.record.reset();
        card.isSeasonPassPurchased = false;
        lookAtOpponent("unknown_profile");
        EXPECT_TRUE(device.shows("???"));
        EXPECT_FALSE(findNode("GoldenName")->isShown());
    });
}

} // namespace
} // namespace game
