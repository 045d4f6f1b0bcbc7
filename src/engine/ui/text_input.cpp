/*
 * Edits a text, shows it in a label and shares one focus with the other fields through
 * `runtime().focus`. Typing and deleting go through `setText`, which filters, cuts, shows and
 * reports the text. `focus` first makes the former field give up the focus, and `unfocus` raises
 * `onEndEdit`. Each late frame keeps the text clear of icons and puts the caret at its end.
 */
#include "engine/ui/text_input.h"

#include "engine/runtime.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "platform/text.h"

namespace engine {
namespace {

// A whole cycle, of which the caret shows for the first 0.6.
constexpr float blinkSeconds = 1;
/// Between the text and an icon, in design units.
constexpr float iconGap = 10;
// Even a field without a limit of its own must stay cheap to shape.
constexpr int longestText = 2000;

} // namespace

SCENE_COMPONENT(TextInput);

void TextInput::describe(Fields& fields) {
    Control::describe(fields);
    SCENE_FIELDS(label, text_, maxLength, digitsOnly, multiline, onChange, onEndEdit, onSubmit, onFocus);
    SCENE_FEATURES(placeholder, caret_);
    SCENE_HANDLER(focus);
}

void TextInput::setText(const std::string& text, bool notify) {
    std::string allowed = text;
    // Bytes are compared unsigned, or those of letters beyond ASCII could be negative and pass for
    // control characters.
    std::erase_if(allowed, [this](unsigned char byte) {
        return digitsOnly ? byte < '0' || byte > '9' : byte < ' ' && !(multiline && byte == '\n');
    });
    // Cuts after filtering, so dropped characters do not use up the limit: with `digitsOnly` and a
    // limit of 4, "12-34-56" gives "1234".
    allowed = platform::firstWholeCharacters(allowed, std::size_t(maxLength > 0 ? maxLength : longestText));
    const bool changed = std::exchange(text_, allowed) != allowed;
    showText();
    // Passes the local copy, which stays the same if a listener sets the text again.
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
    // Cleared before the signal, so listeners find the field unfocused and a nested call returns
    // at once.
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
    // Goes first, so `onEndEdit` comes before `onSubmit`.
    unfocus();
    onSubmit.emit(text_);
}

void TextInput::onEnable() {
    showText();
    keepClearOfIcons();
}

void TextInput::showText() {
    label->setPlainText(text_);
    if (placeholder)
        placeholder->setActive(text_.empty());
}

namespace {

/// The left and right edges of a descendant in the node's own space.
Vec2 edgesIn(const Node& node, const Node& descendant) {
    const Rect own = descendant.rect();
    const float left = node.toLocal(descendant.toWorld(Vec3(own.min, 0))).x;
    const float right = node.toLocal(descendant.toWorld(Vec3(own.max, 0))).x;
    return {std::min(left, right), std::max(left, right)};
}

} // namespace

void TextInput::keepClearOfIcons() {
    const Rect field = node().rect();
    const std::array<Node*, 2> texts{&label->node(), placeholder ? &placeholder->node() : nullptr};
    const auto insetsOf = [&](const Node& text) {
        const Vec2 edges = edgesIn(node(), text);
        return Vec2(edges.x - field.min.x, field.max.x - edges.y);
    };
    // Measured once, before anything is moved. Measuring again would take shifted insets for the
    // scene's own, and the text could not return when an icon is hidden.
    if (!ownInsets_)
        ownInsets_ = {insetsOf(*texts[0]), texts[1] ? insetsOf(*texts[1]) : Vec2(0)};

    Vec2 needed(0);
    node().forEachChild([&](Node& child) {
        if (!child.isShown() || &child == texts[0] || &child == texts[1])
            return;
        const Vec2 edges = edgesIn(node(), child);
        // Compares doubled centres to choose the side. In a field from 0 to 400, an icon from 350
        // to 390 counts as right and needs 400 - 350 + 10 = 60 there.
        if (edges.x + edges.y > field.min.x + field.max.x)
            needed.y = std::max(needed.y, field.max.x - edges.x + iconGap);
        else
            needed.x = std::max(needed.x, edges.y - field.min.x + iconGap);
    });
    for (std::size_t index = 0; index < texts.size(); ++index) {
        Node* text = texts[index];
        if (!text)
            continue;
        // The scene's inset is the least, and icons can only widen it. Tiny differences are
        // skipped, so rounding does not move the text every frame.
        const Vec2 change = glm::max((*ownInsets_)[index], needed) - insetsOf(*text);
        if (glm::all(glm::lessThan(glm::abs(change), Vec2(0.01f))))
            continue;
        // Moves the left edge by change.x and the right one by -change.y, whatever the anchors.
        const float narrower = change.x + change.y;
        // For a change of (20, 0) and a pivot of 0.5, the width loses 20 and the position gains
        // 10: the left edge moves by 20 and the right one stays.
        text->setSizeDelta(text->sizeDelta() - Vec2(narrower, 0));
        text->setAnchoredPosition(text->anchoredPosition() + Vec2(change.x - text->pivot().x * narrower, 0));
    }
}

void TextInput::onLateFrame() {
    // Repeated each frame because icons may appear, vanish or move.
    keepClearOfIcons();
    if (!caret_)
        return;
    caret_->setActive(isFocused() && std::fmod(frameTime().realNow, blinkSeconds) < blinkSeconds * 0.6f);
    if (!caret_->isActive())
        return;
    const Rect block = label->textRect();
    const platform::ShapedText& shaped = label->shaped();
    // At least one line, so that a text without lines does not divide by zero.
    const float lineHeight = shaped.size.y / float(std::max(shaped.lines, 1));
    // `shaped.end` is taken as counting down from the block's top, hence the subtraction; half a
    // line more reaches the middle of the line.
    caret_->setPosition(
        label->node().toWorld({block.min.x + shaped.end.x + 2, block.max.y - shaped.end.y - lineHeight / 2, 0}));
}

} // namespace engine
