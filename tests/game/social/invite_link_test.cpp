/*
 * Checks invitation links in both directions: a card is packed as the inviter would pack it, put
 * into a link and handed to FCMHandler, which adds an entry to the profile manager's invitation
 * list or leaves it alone. Brag links are built from the same kind of card and then read back the
 * same way. The list is static, so the fixture empties it around each test.
 */
#include "game/core/player_profile_manager.h"
#include "game/social/fcm_handler.h"
#include "platform/base64.h"
#include "platform/build_settings.h"
#include "platform/compression.h"
#include "platform/json.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Packs in two steps, zlib first and base64 over the result, so reading a link has to undo them in
// the reverse order.
std::string payloadOf(const std::string& text) {
    return platform::base64Encode(platform::compress(text, platform::Compression::Zlib));
}

std::string withoutPadding(std::string payload) {
    while (!payload.empty() && payload.back() == '=')
        payload.pop_back();
    return payload;
}

class InviteLink : public testing::Test {
protected:
    // Emptied on both sides of a test, so that invitations neither come in from an earlier test
    // nor leak to a later one.
    void SetUp() override { PlayerProfileManager::appInvites.clear(); }
    void TearDown() override { PlayerProfileManager::appInvites.clear(); }

    platform::BuildSettings settings;
    // Declared after the settings it provides, so it is destroyed before them and never points at
    // a dead object.
    platform::Provide<platform::BuildSettings> provided{settings};
};

TEST_F(InviteLink, ReadsTheCardThatTheInviterWrote) {
    std::string card =
        R"({"Type":"AppInvite","userId":4711,"deviceId":"dev-A","playerimagevalue":5,"playerName":"Asha"})";
    // Base64 pads when the byte count is no multiple of three. Spaces after the closing brace
    // leave the card's meaning alone but change the packed length until padding appears.
    while (payloadOf(card).back() != '=') // so that the padding is there to be lost
        card += ' ';
    const std::string padded = payloadOf(card);
    const std::size_t padding = padded.size() - withoutPadding(padded).size();
    std::string escaped = withoutPadding(padded);
    // One escape for each sign that was cut, so a payload ending in two signs ends in %3D%3D
    // instead.
    for (std::size_t i = 0; i < padding; ++i)
        escaped += "%3D";
    // As the link service hands it over, the padding lost; or with the padding escaped.
    for (const std::string& payload : {withoutPadding(padded), escaped, padded}) {
        // Starts each form of the payload from an empty list, so the size of 1 belongs to this
        // link.
        PlayerProfileManager::appInvites.clear();
        FCMHandler::OnDynamicLink(FCMHandler::getCustomUri(payload, "AppInvite"));
        ASSERT_EQ(PlayerProfileManager::appInvites.size(), 1u) << payload;
        const FBInvitationData& invitation = PlayerProfileManager::appInvites.front();
        EXPECT_EQ(invitation.type, "AppInvite");
        EXPECT_EQ(invitation.fromUserId, 4711);
        EXPECT_EQ(invitation.fromDeviceId, "dev-A");
        EXPECT_EQ(invitation.avtarId, 5);
        EXPECT_EQ(invitation.name, "Asha");
        // The card has no fields for these two, so they stay empty.
        EXPECT_TRUE(invitation.picUrl.empty());
        EXPECT_TRUE(invitation.fbId.empty());
    }
}

TEST_F(InviteLink, IgnoresWhatIsNoInvitation) {
    // A payload that would inflate to a megabyte is refused before it is held whole.
    const std::string bomb = payloadOf(R"({"Type":"AppInvite","playerName":")" + std::string(1 << 20, 'a') + "\"}");
    // Each link fails at another step: the wrong type in a readable card, too much text, no
    // base64, broken JSON, an address without a payload, and nothing at all.
    const std::vector<std::string> links = {
        FCMHandler::getCustomUri(payloadOf(R"({"Type":"ReturnGift","userId":1})"), "AppInvite"),
        FCMHandler::getCustomUri(bomb, "AppInvite"),
        FCMHandler::getCustomUri("not-base64!", "AppInvite"),
        FCMHandler::getCustomUri(payloadOf("[1,2"), "AppInvite"),
        "https://tarnwick.example/invite/H3Ed",
        "",
    };
    for (const std::string& link : links)
        FCMHandler::OnDynamicLink(link);
    EXPECT_TRUE(PlayerProfileManager::appInvites.empty());
}

TEST_F(InviteLink, ABragCarriesTheLinkAndCaptionOfItsResult) {
    const std::string card = payloadOf(R"({"Type":"AppInvite","userId":12})");
    // A level of -1 stands for no level reached, and then the result picks path and caption. With
    // level 7 the level text is used, although the match was won too.
    const struct {
        int levelUp;
        bool isWon;
        std::string path, description;
    } cases[] = {
        {-1, true, "/76UZ?", FCMHandler::GameOver_LINK_CAPTION_Won},
        {-1, false, "/H3Ed?", FCMHandler::GameOver_LINK_CAPTION_Lost},
        {7, true, "/2GvL?",
         "Hurray! I have reached level 7 in Tarnwick. Best game ever. Highly Recommended. \nDownload the game now! "},
    };
    for (const auto& [levelUp, isWon, path, description] : cases) {
        const FCMHandler::BragLink brag = FCMHandler::bragLink(card, levelUp, isWon);
        EXPECT_EQ(brag.description, description) << levelUp;
        EXPECT_NE(brag.link.find(path + "InvitedBy=" + card + "&DevId=AppInvite"), std::string::npos) << brag.link;
        // The same card arrives three times and must give three entries, so equal invitations are
        // not merged.
        FCMHandler::OnDynamicLink(brag.link);
    }
    EXPECT_EQ(PlayerProfileManager::appInvites.size(), 3u) << "each brag's link is an invitation too";
}

} // namespace
} // namespace game
