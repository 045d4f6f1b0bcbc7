/*
 * Applies the backend's remove-ads offer to the static settings and picks the text of the login
 * notice.
 */
#include "game/core/server_settings.h"

#include "game/localisation/string_constants.h"
#include "platform/json.h"

namespace game {

void ServerSettings::setRemoveAdsSettings(const platform::Json& settings) {
    // The present value is passed as the fallback, so a member missing from the reply keeps what
    // an earlier reply or the built-in default gave it.
    removeAdsCoinReward = settings["removeAdsCoinReward"].asInt(removeAdsCoinReward);
    removeAdsGemReward = settings["removeAdsGemReward"].asInt(removeAdsGemReward);
    removeAdsDscountPercent = settings["removeAdsDscountPercent"].asInt(removeAdsDscountPercent);
    removeAdsOriginalPrice = settings["removeAdsOriginalPrice"].asString(removeAdsOriginalPrice);
}

std::string ServerSettings::loginNotice() {
    return facebook_MSG.empty() ? StringConstants::Facebook_Login_Disabled : facebook_MSG;
}

} // namespace game
