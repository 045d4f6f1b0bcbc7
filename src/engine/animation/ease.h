#pragma once

#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// As scene files write them, in the same order.
inline constexpr std::string_view easeNames = "linear in-quad out-quad in-out-quad in-cubic out-cubic in-out-cubic "
                                              "in-sine out-sine in-out-sine in-back out-back out-elastic out-bounce";

/// Maps 0..1 onto a curve from 0 to 1, which may overshoot.
float eased(Ease ease, float t);

} // namespace engine
