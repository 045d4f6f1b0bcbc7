#pragma once

#include <string_view>

namespace game {

// TODO(social): the popup that offers the profile already linked to a social login. It never opens.
class UserIdExistPopUP {
public:
    static void setData(std::string_view /*fbId*/, int /*playerImageValue*/, std::string_view /*picUrl*/,
                        std::string_view /*analyticsData*/, bool /*googleData*/) {}
};

} // namespace game
