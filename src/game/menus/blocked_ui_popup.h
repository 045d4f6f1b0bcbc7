#pragma once

#include "game/prelude.h"

namespace game {

/// The notice to a blocked account. Its only way out is to quit.
class BlockedUiPopup : public Component {
public:
    /// Call before showing the notice.
    static void setData(std::string _fbId, int _playerImageValue, std::string _picUrl, std::string _userId);

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
    void getImage(Picture photo);

    static inline int playerImageValue = 0;
    static inline std::string picUrl;
    static inline std::string userID;

    Picture defaultPhoto;
    Ref<Image> image;
    Ref<Label> useID;
};

} // namespace game
