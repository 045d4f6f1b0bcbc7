#pragma once

#include <string>
#include <string_view>

#include "platform/facility.h"
#include "platform/geometry.h"

namespace platform {

/// The pictures that can be drawn, by name:
///   "boards/03"      art/boards/03.png, or art/boards/03@2x.png when drawn large
///   "icon:settings"  a Material icon, white on a clear square
///   "emoji:🇮🇳"       a colour emoji on a clear square
///   anything handed to `add`
class Pictures {
public:
    virtual ~Pictures() = default;

    virtual bool exists(const std::string& name) = 0;
    /// The natural size in design units, or zero if there is no such picture. Decodes no pixels.
    virtual Vec2 size(const std::string& name) = 0;
    /// Names a downloaded PNG or JPEG. False if it is none, or unreasonably large.
    virtual bool add(const std::string& name, std::string_view encoded) = 0;
};

inline Pictures& pictures() {
    return facility<Pictures>();
}

} // namespace platform
