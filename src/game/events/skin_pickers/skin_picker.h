#pragma once

#include "game/prelude.h"

#include <string>
#include <vector>

namespace game {

/// One look that the picker offers.
struct SkinPickerEntry {
    void describe(Fields& fields);

    Ref<Node> entry;
    Ref<Label> name;
    Ref<Label> type;
    Ref<Image> icon;
    Ref<Node> checkMarkImage;
    Ref<Node> defaultText;
    Ref<Node> timeRemainingText;
    Ref<Label> timeRemainingAcText;
    /// -1 is the item's own look.
    int ID = -1;
    bool isEvent = false;
    /// The slot of the event whose countdown an event's skin shows.
    int eventId = -1;
};

/// Lists the selected item's own look, then the season's skins won, then the events'; the choice is kept at once.
/// The puck and striker pickers differ only in which item they dress.
class SkinPicker : public Component {
public:
    void describe(Fields& fields) override;
    void SelectSkin(int index);

protected:
    struct Look {
        int id = -1;
        Picture icon;
        std::string name;
        bool isEvent = false;
        int eventId = -1;
    };
    struct Selected {
        std::string name;
        std::string type;
        Picture icon;
        int skinValue = -1;
    };

    virtual Selected selected() const = 0;
    virtual std::vector<Look> looks() const = 0;
    /// Puts the skin on every matching item, keeps the list with the server, and redraws the items tab.
    virtual void wear(int skinValue) = 0;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void AssignObject();

    std::vector<SkinPickerEntry> entries;
};

class StrikerSkinSelectionHandler final : public SkinPicker {
    Selected selected() const override;
    std::vector<Look> looks() const override;
    void wear(int skinValue) override;
};

class PuckSkinSelectionhandler final : public SkinPicker {
    Selected selected() const override;
    std::vector<Look> looks() const override;
    void wear(int skinValue) override;
};

} // namespace game
