// Values that a reply must hold. Each of these throws UnreadableReply if the key is missing or holds something else.
#pragma once

#include "platform/json.h"

#include <stdexcept>

namespace game {

class UnreadableReply : public std::runtime_error {
public:
    explicit UnreadableReply(std::string_view key);
};

// By value: 12 and "12" are both twelve.
int readInt(const platform::Json& object, std::string_view key);
std::int64_t readLong(const platform::Json& object, std::string_view key);
bool readFlag(const platform::Json& object, std::string_view key);
std::string readText(const platform::Json& object, std::string_view key);

// Only a JSON number, or JSON true or false.
int readStrictInt(const platform::Json& object, std::string_view key);
std::int64_t readStrictLong(const platform::Json& object, std::string_view key);
bool readStrictFlag(const platform::Json& object, std::string_view key);

} // namespace game
