// What the backend's scripts share: the shape of a reply and the checked reading of a request.
#pragma once

#include "platform/json.h"

#include <stdexcept>

namespace services {

using platform::Json;
using UserId = std::int64_t;

enum class ErrorCode {
    /// The social id belongs to another profile.
    SocialIdTaken = 208,
    /// The player deleted this profile. A device that is told so erases its own copy.
    ProfileDeleted = 209,
    Malformed = 400,
    WrongKey = 401,
    /// Well formed, but what it asks breaks a rule: a gift to a stranger, a reward already paid, a forged score.
    Refused = 403,
    NotFound = 404,
    /// Made on a version of the player's documents that another device's upload has replaced since.
    MovedOn = 409,
    /// A claimed gift that another claim, another device's, consumed: not the asker's to pay.
    ClaimedElsewhere = 409,
    Internal = 500,
    SwitchedOff = 503,
};

/// Ends a request with an error reply, and undoes whatever it had changed.
class Refusal : public std::runtime_error {
public:
    Refusal(ErrorCode code, const std::string& reason) : std::runtime_error(reason), code(code) {}

    ErrorCode code;
};

Json okReply();
Json okReply(Json data);
Json errorReply(ErrorCode code, std::string_view reason);

// These refuse the request if the key is missing or holds something else.
std::int64_t requireInteger(const Json& object, std::string_view key);
std::string requireText(const Json& object, std::string_view key);
const Json::Array& requireArray(const Json& object, std::string_view key);

/// A copy of a request without its credentials and the given keys.
Json fieldsOf(const Json& request, std::initializer_list<std::string_view> except);
/// The text under which a record is stored. Refuses the request if it is longer than `maxBytes`.
std::string boundedRecord(const Json& record, std::size_t maxBytes, std::string_view what);

} // namespace services
