#pragma once

#include "game/localisation/sample_enum.h"
#include "game/prelude.h"

#include <string>
#include <string_view>

namespace game {

/// Keeps a label's text, font, size and weight in step with the language, also while it is shown. Scene files attach it
/// with text="@Key".
class SelectedLanguageChange : public Component {
public:
    static constexpr std::string_view english = "English";
    static constexpr std::string_view Hindi = "Hindi";
    static constexpr std::string_view Marathi = "Marathi";
    static constexpr std::string_view Gujarati = "Gujarati";
    static constexpr std::string_view Tamil = "Tamil";
    static constexpr std::string_view Malayalam = "Malayalam";
    static constexpr std::string_view Kannada = "Kannada";
    static constexpr std::string_view Bangla = "Bengali";

    // Tags of labels that grow more than others outside English.
    static constexpr std::string_view ShopTitle = "ShopTitle";
    static constexpr std::string_view StrikerAttribute = "StrikerAttribute";

    /// What a label with this key shows now; empty for an unknown key.
    static std::string GetOriginalString(std::string_view textString);
    static std::string GetOriginalString(sampleEnum key);

    /// The name of a `sampleEnum` member, or any key of the sheet.
    std::string textEnum;

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void changeLanguage();
    void applySizeAndWeight();

    Ref<Label> changeText;
    /// The size that the scene file gave. A scene field, so that the copy of a grown label does not grow again.
    float originalSize = 0;
};

} // namespace game
