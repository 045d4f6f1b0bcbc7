#include "services/mailbox_key.h"

#include "platform/base64.h"
#include "platform/cipher.h"

namespace services {

namespace {
/// Tokens keep the length that they always had.
constexpr std::size_t tokenBytes = 16;
} // namespace

std::string pushTokenOf(std::string_view mailboxKey) {
    return platform::hexEncode(platform::sha256(mailboxKey).substr(0, tokenBytes));
}

} // namespace services
