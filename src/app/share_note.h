#pragma once

#include "services/recorded_sharing.h"

namespace app {

/// Where there is no share sheet, a share goes to the clipboard, and a note above whatever scene is loaded says so.
class ShareNote final : public services::SharePresenter {
public:
    void present(const std::string& title, const std::string& text) override;
};

} // namespace app
