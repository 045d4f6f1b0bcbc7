#pragma once

#include "host/common/bitmap.h"
#include "platform/text_shaper.h"

namespace host {

class PangoShaper final : public platform::TextShaper {
public:
    std::shared_ptr<const platform::ShapedText> shape(const platform::TextRequest& request) override;

    /// The `ink` rectangle of a text that a PangoShaper made.
    static Bitmap rasterise(const platform::ShapedText& text, float pixelsPerUnit);
};

} // namespace host
