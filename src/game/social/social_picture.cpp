/*
 * Fetches the player's picture after a social login and reads the kept copy back later. Both
 * functions turn down anything above maxPictureBytes, add the bytes to the picture store under a
 * name, and hand out a Picture of that name. The cache file links them: takeSocialPicture writes
 * it and cachedSocialPicture reads it.
 */
#include "game/social/social_picture.h"

#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/menu_facets/start_up.h"
#include "game/core/picture_download.h"
#include "game/core/player_profile_manager.h"
#include "game/core/screen_hand_over.h"
#include "platform/data_folder.h"
#include "platform/http.h"
#include "platform/pictures.h"

#include <fmt/format.h>

#include <utility>

namespace game {

namespace {

constexpr int timeoutSeconds = 20;

} // namespace

Task takeSocialPicture(std::string url, std::string cacheFile, bool refreshFirstRunEditor) {
    static int version = 0;
    std::optional<std::string> bytes;
    if (isFetchablePictureAddress(url)) {
        const platform::WebCall call = platform::http().start({.url = url, .timeoutSeconds = timeoutSeconds});
        while (!call.done())
            co_await nextFrame();
        // A failed reply or an oversized body leaves bytes empty, which ends in the generic
        // picture just as an unfetchable address does.
        if (call.response().ok() && call.response().body.size() <= maxPictureBytes)
            bytes = call.response().body;
    } else {
        co_await nextFrame();
    }
    PlayerProfileManager& player = *PlayerProfileManager::instance;
    // The counter gives each call its own name, such as social:a:1 and then social:a:2 for a file
    // a, so a new picture never reuses an earlier call's name.
    const std::string name = fmt::format("social:{}:{}", cacheFile, ++version);
    if (bytes && platform::pictures().add(name, *bytes)) {
        // Written only after the picture store took the bytes, so a reply that is no picture
        // cannot replace the kept one.
        platform::dataFolder().write(cacheFile, *bytes);
        player.setPlayerImage(Picture(name));
    } else {
        // No picture to be had: the generic one, and the last good one stays kept.
        player.setPlayerImage(player.getAvatar(PlayerProfileManager::socialPictureValue));
    }
    player.setPlayerImageValue(PlayerProfileManager::socialPictureValue);
    if (!MenuProfilePanels::instance)
        co_return;
    MenuProfilePanels& profile = *MenuProfilePanels::instance;
    if (MenuNavigation::instance->currentState == GameState::ProfileEditPanel)
        profile.AssignFBData();
    // The flag is cleared only when refreshFirstRunEditor is true, because && stops before the
    // exchange otherwise.
    if (refreshFirstRunEditor && std::exchange(ScreenHandOver::EDIT_PROFILE_OPEN, false))
        profile.AssignFBData();
    ScreenHandOver::current().isFirstTimeCome = true;
    MenuStartUp::instance->CustomStart(true);
}

Picture cachedSocialPicture(const std::string& cacheFile) {
    const std::optional<std::string> bytes = platform::dataFolder().read(cacheFile);
    const std::string name = "social:" + cacheFile + ":kept";
    if (!bytes || bytes->size() > maxPictureBytes || !platform::pictures().add(name, *bytes))
        return {};
    return Picture(name);
}

} // namespace game
