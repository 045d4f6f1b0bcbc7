#pragma once

namespace game {

/// What a reward flight carries, and where to. The flights that leave a counter show nothing.
enum class EffectType {
    TYPE_COIN_HUD_TO_OBJ,
    TYPE_COIN_OBJE_TO_HUD,
    TYPE_GEMS_HUD_TO_OBJ,
    TYPE_GEMS_OBJE_TO_HUD,
    TYPE_SEASON_ONJ_TO_HUD,
    TYPE_EVENT_OBJ_TO_HUD,
};

} // namespace game
