#pragma once

#include "game/backend/http_request.h"
#include "game/social/about_us.h"

namespace game {

// TODO(social): the short confirmation of an account's deletion. Nothing asks for it.
class DeleteProfile {
public:
    static void deleteProfileSuccess() {
        AboutUs::OnDeleteSucessFull();
        HttpRequest::IsUserDeletedData = true;
    }
};

} // namespace game
