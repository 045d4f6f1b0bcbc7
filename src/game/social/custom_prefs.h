#pragma once

namespace game {

// TODO(social): the stored friend, gift and challenge lists. None is stored.
class CustomPrefs {
public:
    static void clearSocialPlayerPrefs() {}
};

} // namespace game
