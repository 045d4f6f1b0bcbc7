#pragma once

#include "game/core/effect_type.h"
#include "game/prelude.h"

#include <optional>

namespace game {

/// One flying icon of a `CoinAdder` burst. It returns itself to the pool.
class CoinAnimController : public Component {
public:
    /// The token of the event whose panel is open, or none if no event's panel was. The events register it.
    static inline std::optional<Picture> (*eventTokenPicture)() = nullptr;

    /// Starts the flight from where the icon is. `radius` is how far a season icon jumps first.
    void setData(float radius, EffectType _effectType, Node& target);

    /// Whether it is on its way to `target`.
    bool fliesTo(const Node& target) const { return node().isShown() && endTransofrm.get() == &target; }

    /// The straight way from `start` to `end` at `t`, with an arc added to both x and y.
    static Vec3 Parabola(Vec3 start, Vec3 end, float height, float t, float multiplier);

    void describe(Fields& fields) override;

private:
    Picture pictureOf(EffectType kind) const;
    Task flyArc(Vec3 end);
    Task jumpThenFly(float radi, Vec3 end);
    void arrive();

    Ref<Node> endTransofrm; ///< Gone if the menu was left during the flight.
    /// A flight that starts again from where the icon is ends the one before.
    TaskHandle flight;
    Ref<Image> icon;
    Ref<Node> particleSystem;
    Picture coinSprite;
    Picture diamondSprite;
    Picture seasonSprite;
    float arcScale = 1; ///< Canvas units for one step of the arc's random height.
};

} // namespace game
