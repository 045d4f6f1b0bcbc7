/*
 * Limits what a received gift pays and unpacks the player card held in an invite link. The card
 * passes through a chain of steps: link length, deep link query, "InvitedBy" value, Base64, zlib
 * and JSON. A failure at any of them yields no card instead of an exception raised here. The
 * functions keep no state between calls.
 */
#include "game/social/rules/social_bounds.h"

#include "platform/base64.h"
#include "platform/compression.h"
#include "platform/text.h"

#include <string>
#include <vector>

namespace game::social_rules {

int mostGift(GIFT_ITEM_TYPE kind) {
    return kind == GIFT_ITEM_TYPE::DIAMONDS ? mostGemGift : mostCoinGift;
}

int giftPayout(GIFT_ITEM_TYPE kind, int amount) {
    return amount >= 1 && amount <= mostGift(kind) ? amount : 0;
}

namespace {

using platform::Json;

/// The query of the deep link inside a received link, or of the link itself when it is the deep link.
std::optional<std::string> deepLinkQuery(std::string_view link) {
    std::string_view deep = link;
    if (const std::size_t inner = link.find("link="); inner != std::string_view::npos) {
        // The 5 is the length of "link=". From "x?link=a?b=1&c=2" this takes "a?b=1", whose query
        // is "b=1".
        deep = link.substr(inner + 5);
        deep = deep.substr(0, deep.find('&'));
    }
    const std::size_t query = deep.find('?');
    if (query == std::string_view::npos)
        return std::nullopt;
    return std::string(deep.substr(query + 1));
}

std::string invitedBy(const std::string& query) {
    std::string payload;
    for (const std::string& piece : platform::split(query, '?')) {
        // Splitting at "=" also cuts off Base64 padding, which readPayload puts back. If the name
        // occurs twice, the last value wins.
        const std::vector<std::string> parts = platform::split(piece, '=');
        if (parts.size() >= 2 && parts[0] == "InvitedBy")
            payload = parts[1];
    }
    return payload;
}

std::optional<Json> readPayload(std::string payload) {
    // Base64 comes in groups of four, so a payload of 6 characters gets two "=" signs.
    while (payload.size() % 4 != 0)
        payload += '=';
    const std::optional<std::string> zipped = platform::base64Decode(payload);
    if (!zipped)
        return std::nullopt;
    // The limit is handed to the decompressor because a small payload can inflate to a huge text.
    const std::optional<std::string> text =
        platform::decompress(*zipped, platform::Compression::Zlib, mostInviteCardBytes);
    if (!text)
        return std::nullopt;
    std::optional<Json> card = Json::tryParse(*text);
    if (!card || !card->isObject())
        return std::nullopt;
    return card;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

std::optional<Json> readInviteCard(std::string_view link) {
    if (link.size() > mostLinkBytes)
        return std::nullopt;
    const std::optional<std::string> query = deepLinkQuery(link);
    if (!query)
        return std::nullopt;
    const std::string payload = invitedBy(*query);
    if (std::optional<Json> card = readPayload(payload))
        return card;
    return readPayload(replaceAll(payload, "%3D", "="));
}

} // namespace game::social_rules
