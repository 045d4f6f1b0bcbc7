/*
 * Gives clips and tweens a single way to read, write and parse what they animate, as four floats.
 * Vectors fill the first parts; a scalar is read into all four and written from the first.
 * `readProperty` and `writeProperty` must agree on this layout, since a tween starts from what was
 * read.
 */
#include "engine/animation/property.h"

#include <fmt/format.h>

#include "engine/frame_time.h"
#include "engine/scene/field_types.h"
#include "engine/scene/words.h"
#include "engine/ui/image.h"
#include "engine/world/renderer.h"

namespace engine {
namespace {

// A widget takes precedence over a renderer if the node has both. The reference leads into the
// component itself, so assigning to it recolours the node, and it must not outlive that component.
Color& colorOf(const Node& node) {
    if (const Ref<Widget> widget = node.get<Widget>())
        return widget->color;
    if (const Ref<Renderer> renderer = node.get<Renderer>())
        return renderer->color;
    throw std::logic_error(fmt::format("{} has no colour to animate", node.path()));
}

PropertyValue asValue(Color color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace

PropertyValue readProperty(const Node& node, Property property) {
    switch (property) {
    case Property::Position: return {node.position(), 0};
    case Property::LocalPosition: return {node.localPosition(), 0};
    case Property::AnchoredPosition: return {node.anchoredPosition(), 0, 0};
    case Property::X: return PropertyValue(node.anchoredPosition().x);
    case Property::Y: return PropertyValue(node.anchoredPosition().y);
    case Property::Rotation: return {node.euler(), 0};
    case Property::LocalRotation: return {node.localEuler(), 0};
    // Brought into -180 to 180, so 350 degrees reads as -10.
    case Property::Angle: return PropertyValue(std::remainder(node.localEuler().z, 360.f));
    case Property::Scale: return {node.localScale(), 0};
    case Property::Size: return {node.size(), 0, 0};
    case Property::Alpha: return PropertyValue(node.alpha);
    case Property::Color: return asValue(colorOf(node));
    case Property::Fade: return PropertyValue(colorOf(node).a);
    // `Fill` and `Shine` need an `Image` on the node; another widget will not do.
    case Property::Fill: return PropertyValue(node.get<Image>()->fillAmount);
    case Property::Shine: return PropertyValue(node.get<Image>()->shine);
    case Property::Active: return PropertyValue(node.isActive() ? 1.f : 0.f);
    }
    return PropertyValue(0);
}

void writeProperty(Node& node, Property property, PropertyValue value) {
    // The setters of a node's place and activity mark what they change; the fields below are marked here.
    if (readProperty(node, property) != value)
        requestFrame();
    switch (property) {
    case Property::Position: node.setPosition(value); break;
    case Property::LocalPosition: node.setLocalPosition(value); break;
    case Property::AnchoredPosition: node.setAnchoredPosition(value); break;
    // Keeps the other coordinate as it is now, so that `X` and `Y` can be animated side by side
    // with their own timing.
    case Property::X: node.setAnchoredPosition({value.x, node.anchoredPosition().y}); break;
    case Property::Y: node.setAnchoredPosition({node.anchoredPosition().x, value.x}); break;
    case Property::Rotation: node.setEuler(value); break;
    case Property::LocalRotation: node.setLocalEuler(value); break;
    // Replaces the z angle alone; the tilt about x and y stays.
    case Property::Angle: node.setLocalEuler({Vec2(node.localEuler()), value.x}); break;
    case Property::Scale: node.setLocalScale(Vec3(value)); break;
    case Property::Size: node.setSize(value); break;
    // An overshooting ease can carry a value past 0 or 1. The node's alpha is clamped here, while
    // `Fade`, `Fill` and `Shine` are stored as they come.
    case Property::Alpha: node.alpha = clamp01(value.x); break;
    case Property::Color: colorOf(node) = {value.r, value.g, value.b, value.a}; break;
    case Property::Fade: colorOf(node).a = value.x; break;
    case Property::Fill: node.get<Image>()->fillAmount = value.x; break;
    case Property::Shine: node.get<Image>()->shine = value.x; break;
    case Property::Active: node.setActive(value.x >= 0.5f); break;
    }
}

PropertyValue parseProperty(Property property, std::string_view text) {
    // Colours have their own notation, so they must branch off before the text is read as numbers.
    if (property == Property::Color)
        return asValue(parseArgument<Color>(trimmed(text)));
    const std::vector<float> values = numbers(text);
    if (values.empty() || values.size() > 3)
        throw std::invalid_argument(fmt::format("\"{}\" is not one to three numbers", text));
    // A single number goes into x, y and z, so "1.2" scales evenly. With two, z becomes 1 for a
    // scale, which leaves depth alone, and 0 otherwise: "2 3" gives (2, 3, 1) as a scale and (2,
    // 3, 0) as a position.
    PropertyValue value(values.size() == 1 ? values[0] : 0, values.size() == 1 ? values[0] : 0,
                        values.size() == 1 ? values[0] : float(property == Property::Scale), 0);
    for (std::size_t i = 0; i < values.size(); ++i)
        value[int(i)] = values[i];
    return value;
}

} // namespace engine
