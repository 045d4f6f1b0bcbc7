/*
 * Builds the replies that go back to a device and reads the values of its request. A reader that
 * finds a value of the wrong kind throws a `Refusal` with `Malformed`, so its caller goes on only
 * with a value that fits.
 */
#include "services/backend/protocol.h"

#include <fmt/format.h>

namespace services {

namespace {

void require(bool holds, std::string_view key, std::string_view kind) {
    if (!holds)
        throw Refusal(ErrorCode::Malformed, fmt::format("\"{}\" must be {}", key, kind));
}

} // namespace

Json okReply() {
    return Json::object({{"Result", "OK"}});
}

Json okReply(Json data) {
    Json reply = okReply();
    reply.set("Data", std::move(data));
    return reply;
}

Json errorReply(ErrorCode code, std::string_view reason) {
    // The code goes out as its number, so `MovedOn` and `ClaimedElsewhere`, both 409, differ only
    // in the message.
    return Json::object({{"Result", "Error"}, {"Code", static_cast<int>(code)}, {"Message", reason}});
}

std::int64_t requireInteger(const Json& object, std::string_view key) {
    require(object[key].toLong().has_value(), key, "an integer");
    return object[key].asLong();
}

std::string requireText(const Json& object, std::string_view key) {
    require(object[key].isString(), key, "a text");
    return object[key].asString();
}

const Json::Array& requireArray(const Json& object, std::string_view key) {
    require(object[key].isArray(), key, "an array");
    // A reference into `object`, not a copy: the request must outlive its use.
    return object[key].items();
}

Json fieldsOf(const Json& request, std::initializer_list<std::string_view> except) {
    Json fields = request;
    fields.erase("appId");
    fields.erase("secretKey");
    for (const std::string_view key : except)
        fields.erase(key);
    return fields;
}

std::string boundedRecord(const Json& record, std::size_t maxBytes, std::string_view what) {
    std::string text = record.dump();
    // Counts the bytes of the dumped text, not characters; a text of exactly `maxBytes` passes.
    if (text.size() > maxBytes)
        throw Refusal(ErrorCode::Malformed, fmt::format("the {} is longer than {} bytes", what, maxBytes));
    return text;
}

} // namespace services
