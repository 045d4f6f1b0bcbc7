#pragma once

#include <string>
#include <string_view>

namespace services {

/// The push token that the holder of a mailbox key hands out: in the profile, on friend cards and in every push. The
/// backend opens a mailbox only for its key, and the token tells nothing of the key, so only the device that made the
/// key can read its messages.
std::string pushTokenOf(std::string_view mailboxKey);

} // namespace services
