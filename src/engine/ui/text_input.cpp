#include "engine/ui/text_input.h"

#include "engine/runtime.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "platform/text.h"

namespace engine {
namespace {

constexpr float blinkSeconds = 1;
// Even a field without a limit of its own must stay cheap to shape.
constexpr int longestText = 2000;

} // namespace

SCENE_COMPONENT(TextInput);

void TextInput::describe(Fields& fields) {
    Control::describe(fields);
    SCENE_FIELDS(label, text_, maxLength, digitsOnly, multiline, onChange, onEndEdit, onSubmit, onFocus);
    OPTIONAL_SCENE_FIELDS(placeholder, caret_);
    SCENE_HANDLER(focus);
}

void TextInput::setText(const std::string& text, bool notify) {
    std::string allowed = text;
    std::erase_if(allowed, [this](unsigned char byte) {
        return digitsOnly ? byte < '0' || byte > '9' : byte < ' ' && !(multiline && byte == '\n');
    });
    allowed = platform::firstCharacters(allowed, std::size_t(maxLength > 0 ? maxLength : longestText));
    const bool changed = std::exchange(text_, allowed) != allowed;
    showText();
    if (changed && notify)
        onChange.emit(allowed);
}

bool TextInput::isFocused() const {
    return runtime().focus == this;
}

void TextInput::focus() {
    Ref<TextInput>& focused = runtime().focus;
    if (isFocused() || !isActiveAndEnabled())
        return;
    if (focused)
        focused->unfocus();
    focused = this;
    onFocus.emit();
}

void TextInput::unfocus() {
    if (!isFocused())
        return;
    runtime().focus = nullptr;
    onEndEdit.emit(text_);
}

void TextInput::type(const std::string& typed) {
    setText(text_ + typed);
}

void TextInput::backspace() {
    setText(platform::withoutLastCharacter(text_));
}

void TextInput::enter() {
    if (multiline)
        return type("\n");
    unfocus();
    onSubmit.emit(text_);
}

void TextInput::onEnable() {
    showText();
}

void TextInput::showText() {
    label->setPlainText(text_);
    if (placeholder)
        placeholder->setActive(text_.empty());
}

void TextInput::onLateFrame() {
    if (!caret_)
        return;
    caret_->setActive(isFocused() && std::fmod(frameTime().realNow, blinkSeconds) < blinkSeconds * 0.6f);
    if (!caret_->isActive())
        return;
    const Rect block = label->textRect();
    const platform::ShapedText& shaped = label->shaped();
    const float lineHeight = shaped.size.y / float(std::max(shaped.lines, 1));
    caret_->setPosition(
        label->node().toWorld({block.min.x + shaped.end.x + 2, block.max.y - shaped.end.y - lineHeight / 2, 0}));
}

} // namespace engine
