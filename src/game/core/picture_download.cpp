/*
 * Fetches a picture in a task that looks at the call once a frame, then adds the bytes to the
 * picture store and hands over the new picture or the fallback.
 */
#include "game/core/picture_download.h"

#include "platform/http.h"
#include "platform/pictures.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr std::size_t maxAddressBytes = 1024;
constexpr int timeoutSeconds = 20;

} // namespace

bool isFetchablePictureAddress(std::string_view url) {
    return url.size() <= maxAddressBytes && url.starts_with("https://") &&
           url.size() > std::string_view("https://").size();
}

// The arguments are taken by value because the coroutine outlives the call.
Task downloadPicture(std::string url, Picture fallback, std::function<void(Picture)> done) {
    if (!isFetchablePictureAddress(url)) {
        co_await nextFrame();
        done(fallback);
        co_return;
    }
    const platform::WebCall call = platform::http().start({.url = url, .timeoutSeconds = timeoutSeconds});
    while (!call.done())
        co_await nextFrame();
    const platform::WebResponse& response = call.response();
    const std::string name = fmt::format("download:{}", std::hash<std::string>{}(url));
    // The order matters: a failed or oversized response never reaches the picture store.
    const bool usable =
        response.ok() && response.body.size() <= maxPictureBytes && platform::pictures().add(name, response.body);
    done(usable ? Picture(name) : fallback);
}

} // namespace game
