#pragma once

#include "game/prelude.h"

#include <string>
#include <string_view>

namespace game {

/// Asks which profile to keep when a social login finds a server profile that holds something this device's lacks: Yes
/// adopts it and reloads everything through the welcome request, No deletes it and keeps the local one. The back key
/// puts the question off until the next start.
class UserIdExistPopUP : public Component {
public:
    /// Call before showing the popup, with the found profile's social id, picture and stored statistics.
    static void setData(std::string_view _fbId, int _playerImageValue, std::string_view _picUrl,
                        std::string_view _analycitsDatya, bool googleData);
    /// Before the question is asked again without a found profile to show: whether his Google id found it.
    static void setGoogleData(bool googleData) { isGoogleData = googleData; }

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
    void getImage(Picture photo);
    void YesClicked();
    void NoClicked();
    void PutOff();

    static inline std::string fbId;
    static inline int playerImageValue = 0;
    static inline std::string picUrl;
    static inline std::string analycticsData;
    static inline bool isGoogleData = false;

    Picture defaultPhoto;
    Ref<Image> image;
};

} // namespace game
