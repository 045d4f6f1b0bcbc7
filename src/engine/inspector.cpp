#include "engine/inspector.h"

#include <fmt/format.h>

#include <limits>
#include <set>
#include <unordered_map>

#include "engine/input.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/screen_map.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

using Entry = ScreenMap::Entry;

constexpr float faintestVisible = 0.05f;
/// In design units; that of a font size of about 12.
constexpr float lowestLegibleLine = 16;

Label* labelOf(const Entry& entry) {
    const Ref<Label> label = entry.node->get<Label>();
    const bool isSeen = label && label->isEnabled() && entry.alpha * label->color.a > faintestVisible;
    return isSeen && !label->text().empty() ? label.get() : nullptr;
}

float lineHeightOf(Label& label) {
    return label.shaped().size.y / float(std::max(label.shaped().lines, 1));
}

bool isCovered(const Entry& entry, Vec2 pixel, const ScreenMap& screen) {
    const Entry* top = screen.targetAt(pixel);
    return top && top > &entry && !top->node->inRole<Control>();
}

/// The middle if a tap there reaches the control, or else the first other point that does.
std::optional<Vec2> reachablePoint(const Entry& entry, const Control& control, const ScreenMap& screen) {
    const Rect seen = entry.bounds.intersection(entry.clip);
    if (seen.isEmpty())
        return std::nullopt;
    for (const float y : {0.5f, 0.15f, 0.85f, 0.03f})
        for (const float x : {0.5f, 0.15f, 0.85f, 0.03f})
            if (const Vec2 pixel = glm::round(seen.min + seen.size() * Vec2(x, y)); screen.controlAt(pixel) == &control)
                return pixel;
    return std::nullopt;
}

std::string captionOf(const Entry& control, const ScreenMap& screen) {
    std::string caption;
    const Entry* end = screen.entries().data() + screen.entries().size();
    for (const Entry* each = &control; each == &control || (each != end && each->node->isBelow(*control.node)); ++each)
        if (const Label* label = labelOf(*each))
            caption += (caption.empty() ? "" : " ") + label->plainText();
    return caption;
}

/// Less than this in pixels, either way, is two edges that meet.
constexpr float slightestOverlap = 2;

bool fillsTheScreen(const Rect& seen) {
    return seen.width() >= screenSize().x - 1 && seen.height() >= screenSize().y - 1;
}

bool isMeantLayering(const Entry& a, const Rect& seenA, const Entry& b, const Rect& seenB) {
    return a.node->isBelow(*b.node) || b.node->isBelow(*a.node) || a.node->get<ScrollView>() ||
           b.node->get<ScrollView>() || fillsTheScreen(seenA) || fillsTheScreen(seenB);
}

/// A picture, a painted shape or a text that a player sees.
bool drawsSomething(const Entry& entry) {
    if (labelOf(entry))
        return true;
    const Ref<Image> image = entry.node->get<Image>();
    return image && image->isEnabled() && entry.alpha * image->color.a > faintestVisible &&
           (image->picture || !image->paint.colors.empty());
}

/// The nearest control that a node is part of, or null. Two controls that overlap are one fault, not one for each of
/// their parts.
const Node* controlHolding(const Node& node) {
    for (const Node* each = &node; each; each = each->parent())
        if (each->inRole<Control>())
            return each;
    return nullptr;
}

bool overlapsClearly(const Rect& a, const Rect& b) {
    const Rect shared = a.intersection(b);
    return shared.width() >= slightestOverlap && shared.height() >= slightestOverlap;
}

/// Whether a picture or text of another branch is drawn over part of a reachable control. What a control holds is
/// its own; a layer that blocks what lies below it (a popup, a spotlight) may carry anything; a scroll view is meant to
/// lie under what it carries. `blockersBefore[i]` counts the entries before the i-th that block.
bool hidesPartOf(std::size_t other, std::size_t control, const Rect& seenControl, const ScreenMap& screen,
                 const std::vector<std::size_t>& blockersBefore) {
    const Entry& drawn = screen.entries()[other];
    const Entry& covered = screen.entries()[control];
    if (other <= control || blockersBefore[other + 1] > blockersBefore[control + 1] ||
        covered.node->get<ScrollView>() || drawn.node->isBelow(*covered.node) || controlHolding(*drawn.node) ||
        !drawsSomething(drawn))
        return false;
    const Rect seen = drawn.bounds.intersection(drawn.clip);
    return !fillsTheScreen(seen) && overlapsClearly(seen, seenControl);
}

/// The rectangle on the screen around a rectangle of an entry's own space.
Rect seenPart(const Entry& entry, const Rect& local) {
    return pixelBounds(*entry.node, local, viewOf(*entry.canvas)).intersection(entry.clip);
}

/// The box in one node's own space around a rectangle of another's. Of two texts turned alike, as on a tilted sign, the
/// upright boxes on the screen overlap where their glyphs do not.
Rect boxIn(const Node& space, const Node& node, const Rect& local) {
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = space.toLocal(Vec3(node.worldMatrix() * glm::vec4(corner, 0, 1)));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

bool isMasked(const Node& node) {
    for (const Node* each = &node; each; each = each->parent())
        if (each->inRole<Mask>())
            return true;
    return false;
}

/// Whether a text of another branch is drawn over the glyphs of a shown text, so that a player reads neither: two
/// lines run into each other. Over what a player wrote (a name), which our layout cannot know the length of, a picture
/// or a control is as bad: a tip over a player's name. Our own art may lie over our own words where it is drawn so.
/// What a control holds is its own, and a layer that blocks what lies below it (a popup, a notice that drops in) may
/// carry anything, as over a control. A text is judged line by line, since beside a short line a layout may put
/// something; a masked picture is left out, since it shows only where its mask lets it.
bool hidesText(std::size_t other, std::size_t text, Label& coveredLabel, const ScreenMap& screen,
               const std::vector<std::size_t>& blockersBefore) {
    const Entry& drawn = screen.entries()[other];
    const Entry& covered = screen.entries()[text];
    if (other <= text || blockersBefore[other + 1] > blockersBefore[text + 1] || drawn.node->isBelow(*covered.node) ||
        covered.node->isBelow(*drawn.node) || !drawsSomething(drawn) ||
        fillsTheScreen(drawn.bounds.intersection(drawn.clip)))
        return false;
    if (const Node* holder = controlHolding(*drawn.node); holder && holder == controlHolding(*covered.node))
        return false;
    Label* label = labelOf(drawn);
    if ((!label && coveredLabel.obeysMarkup()) || isMasked(*drawn.node))
        return false;
    const std::vector<Rect> coveredLines = coveredLabel.lineInks();
    for (const Rect& part : label ? label->lineInks() : std::vector{drawn.node->rect()}) {
        const Rect seen = seenPart(drawn, part);
        const Rect box = boxIn(*covered.node, *drawn.node, part);
        for (const Rect& line : coveredLines)
            if (overlapsClearly(seen, seenPart(covered, line)) && overlapsClearly(box, line))
                return true;
    }
    return false;
}

/// A painted shape that a player takes for the panel that what lies on it belongs to.
bool isPanel(const Entry& entry) {
    const Ref<Image> image = entry.node->get<Image>();
    return image && image->isEnabled() && entry.alpha * image->color.a > faintestVisible &&
           !image->paint.colors.empty() && !fillsTheScreen(entry.bounds);
}

/// A button's lip and shadow may reach a little past the panel's edge.
bool liesOn(const Rect& control, const Rect& panel) {
    constexpr float edgeReach = 4;
    const Rect room = panel.grown(edgeReach);
    return room.contains(control.min) && room.contains(control.max);
}

/// The nearest panel that a control lies on, if any.
const Entry* panelUnder(const Entry& control, const std::unordered_map<const Node*, const Entry*>& entryOf) {
    for (const Node* each = control.node->parent(); each; each = each->parent())
        if (const auto found = entryOf.find(each); found != entryOf.end() && isPanel(*found->second))
            return found->second;
    return nullptr;
}

} // namespace

std::vector<std::string> visibleTexts() {
    const ScreenMap screen;
    std::vector<std::string> texts;
    for (const Entry& entry : screen.entries()) {
        const Label* label = labelOf(entry);
        const Rect seen = entry.bounds.intersection(entry.clip);
        if (label && !seen.isEmpty() && !isCovered(entry, seen.center(), screen))
            texts.push_back(label->plainText());
    }
    return texts;
}

std::vector<ReachableControl> reachableControls() {
    const ScreenMap screen;
    std::vector<ReachableControl> controls;
    for (const Entry& entry : screen.entries())
        if (const Control* control = entry.node->inRole<Control>(); control && control->isInteractable())
            if (const auto point = reachablePoint(entry, *control, screen))
                controls.push_back({entry.node->name, captionOf(entry, screen), *point});
    return controls;
}

std::vector<std::string> layoutFaults() {
    const ScreenMap screen;
    const Rect view = Rect{Vec2(0), screenSize()}.grown(1);
    std::vector<std::string> faults;
    std::unordered_map<const Node*, const Entry*> entryOf;
    for (const Entry& entry : screen.entries())
        entryOf.emplace(entry.node, &entry);
    for (const Entry& entry : screen.entries()) {
        if (entry.node->inRole<Control>() && !entry.isScrolled)
            if (const Entry* panel = panelUnder(entry, entryOf); panel && !liesOn(entry.bounds, panel->bounds))
                faults.push_back(fmt::format("{} leaves its panel {}", entry.node->path(), panel->node->path()));
        if (Label* label = labelOf(entry)) {
            if (label->shaped().missingGlyphs > 0)
                faults.push_back(fmt::format("{}: a glyph of \"{}\" is missing", entry.node->path(), label->text()));
            if (label->overflows())
                faults.push_back(fmt::format("{}: \"{}\" leaves its box", entry.node->path(), label->text()));
            // What a player wrote may be cut; our own texts must fit.
            if (label->isCut() && label->obeysMarkup())
                faults.push_back(fmt::format("{}: \"{}\" is cut short", entry.node->path(), label->text()));
            if (lineHeightOf(*label) < lowestLegibleLine)
                faults.push_back(fmt::format("{}: \"{}\" is too small to read", entry.node->path(), label->text()));
        }
        const bool isOnScreen = view.contains(entry.bounds.min) && view.contains(entry.bounds.max);
        if (entry.node->inRole<Control>() && !entry.isScrolled && !isOnScreen)
            faults.push_back(fmt::format("{} is off the screen", entry.node->path()));
    }
    return faults;
}

std::vector<std::string> overlappingControls() {
    const ScreenMap screen;
    std::vector<std::pair<const Entry*, Rect>> reachable;
    for (const Entry& entry : screen.entries())
        if (const Control* control = entry.node->inRole<Control>(); control && control->isInteractable())
            if (reachablePoint(entry, *control, screen))
                reachable.emplace_back(&entry, entry.bounds.intersection(entry.clip));

    std::vector<std::string> overlaps;
    const std::vector<Entry>& entries = screen.entries();
    std::vector<std::size_t> blockersBefore{0};
    for (const Entry& entry : entries)
        blockersBefore.push_back(blockersBefore.back() + (blocks(*entry.node) ? 1 : 0));
    // While the player types, the screen keyboard and the input's raised copy take over; the screen at rest is judged.
    const bool isTyping = bool(runtime().focus);
    for (const auto& [control, seen] : reachable)
        for (std::size_t other = 0; other < entries.size() && !isTyping; ++other)
            if (hidesPartOf(other, std::size_t(control - entries.data()), seen, screen, blockersBefore))
                overlaps.push_back(fmt::format("{} lies over {}", entries[other].node->path(), control->node->path()));
    std::set<std::string> textOverlaps;
    for (std::size_t text = 0; text < entries.size() && !isTyping; ++text)
        if (Label* label = labelOf(entries[text]))
            for (std::size_t other = text + 1; other < entries.size(); ++other)
                if (hidesText(other, text, *label, screen, blockersBefore)) {
                    const Node* holder = controlHolding(*entries[other].node);
                    const std::string overlap = fmt::format("{} lies over the text \"{}\" of {}",
                                                            (holder ? holder : entries[other].node)->path(),
                                                            label->plainText(), entries[text].node->path());
                    if (textOverlaps.insert(overlap).second)
                        overlaps.push_back(overlap);
                }
    for (auto a = reachable.begin(); a != reachable.end(); ++a)
        for (auto b = a + 1; b != reachable.end(); ++b) {
            const Rect shared = a->second.intersection(b->second);
            if (shared.width() >= slightestOverlap && shared.height() >= slightestOverlap &&
                !isMeantLayering(*a->first, a->second, *b->first, b->second))
                overlaps.push_back(fmt::format("{} overlaps {}", a->first->node->path(), b->first->node->path()));
        }
    return overlaps;
}

} // namespace engine
