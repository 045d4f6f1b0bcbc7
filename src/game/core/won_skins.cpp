/*
 * Asks the registered source anew on each call, and answers with a static empty collection while
 * that source is null, so the fallback reference stays valid after the call.
 */
#include "game/core/won_skins.h"

namespace game {
namespace {

const WonSkins& from(const WonSkins* (*source)()) {
    static const WonSkins none;
    return source ? *source() : none;
}

} // namespace

const WonSkins& seasonSkins() {
    return from(WonSkinSources::season);
}

const WonSkins& eventSkins() {
    return from(WonSkinSources::events);
}

const std::vector<BoardSkin>& seasonBoards() {
    static const std::vector<BoardSkin> none;
    return WonSkinSources::seasonBoards ? *WonSkinSources::seasonBoards() : none;
}

} // namespace game
