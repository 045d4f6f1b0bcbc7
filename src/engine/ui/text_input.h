#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/ui/control.h"

namespace engine {

class Label;

/// A field to type in. Its text is never read as markup. Its other children are icons, and its text and placeholder
/// keep clear of them.
class TextInput : public Control {
public:
    Signal<std::string> onChange;
    /// It lost the focus, by Enter or otherwise.
    Signal<std::string> onEndEdit;
    Signal<std::string> onSubmit;
    Signal<> onFocus;
    int maxLength = 0; ///< Code points, cut after a whole letter; 0 is no limit.
    bool digitsOnly = false;
    bool multiline = false;

    const std::string& text() const { return text_; }
    /// Filtered and cut like typed text. Raises `onChange` if the text changes and `notify` is set.
    void setText(const std::string& text, bool notify = true);

    bool isFocused() const;
    void focus();
    void unfocus();

    Ref<Label> label;
    Ref<Label> placeholder;

    // Keys, while it has the focus
    void type(const std::string& typed);
    void backspace();
    void enter();

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override { unfocus(); }
    void onLateFrame() override;
    void onTap() override { focus(); }
    void showText();
    void keepClearOfIcons();

    std::string text_;
    /// Of the label and the placeholder, as the scene placed them: their least room from the field's left and right.
    std::optional<std::array<Vec2, 2>> ownInsets_;
    Ref<Node> caret_;
};

} // namespace engine
