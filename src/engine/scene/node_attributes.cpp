/*
 * Turns the text of a node's own attributes into settings on that node. Attributes that stand
 * alone, such as the name or the rotation, reach the node as they are read. Those of the rectangle
 * are only collected, because a filled axis needs margin, pivot and offset together. `finish`
 * combines them and must run once, after the last `read`: it adds to the collected offset, so a
 * second run would shift a filled node again.
 */
#include "engine/scene/node_attributes.h"

#include <fmt/format.h>

#include "engine/scene/field_types.h"
#include "engine/scene/words.h"

namespace engine {
namespace {

// Starts at the centre and lets each word move one axis, so the order of the words does not
// matter: "top-left" gives (0, 1) and "left" alone gives (0, 0.5).
Vec2 parseCorner(std::string_view value) {
    Vec2 corner(0.5f);
    for (const std::string_view side : words(value, '-')) {
        if (side == "left" || side == "right")
            corner.x = side == "right";
        else if (side == "bottom" || side == "top")
            corner.y = side == "top";
        else if (side != "center")
            throw std::invalid_argument(fmt::format("\"{}\" is no side or corner", value));
    }
    return corner;
}

Rect parseAnchors(std::string_view value) {
    const std::vector<float> corners = numbers(value);
    if (corners.size() != 4)
        throw std::invalid_argument("anchors are four numbers");
    return {{corners[0], corners[1]}, {corners[2], corners[3]}};
}

} // namespace

bool NodeAttributes::read(const Attribute& attribute) {
    const std::string_view name = attribute.name;
    const std::string& value = attribute.value;
    if (name == "name")
        node_.name = value;
    else if (name == "size")
        readSize(value);
    else if (name == "at")
        at_ = parseCorner(value);
    else if (name == "pos")
        offset_ = Vec3(parseArgument<Vec2>(value), 0);
    else if (name == "margin")
        parseValue(value, margin_);
    else if (name == "active")
        node_.setActive(parseArgument<bool>(value));
    else if (name == "float")
        parseValue(value, node_.ignoresLayout);
    else if (name == "pivot")
        pivot_ = parseArgument<Vec2>(value);
    else if (name == "anchors")
        anchors_ = parseAnchors(value);
    else if (name == "position")
        parseValue(value, offset_);
    else if (name == "rotation")
        node_.setLocalEuler(parseArgument<Vec3>(value));
    else if (name == "angle")
        node_.setLocalEuler({0, 0, parseArgument<float>(value)});
    else if (name == "scale")
        node_.setLocalScale(parseArgument<Vec3>(value));
    else if (name == "alpha")
        parseValue(value, node_.alpha);
    else if (name == "tag")
        node_.tag = value;
    else if (name == "layer")
        parseValue(value, node_.layer);
    else
        return false;
    return true;
}

void NodeAttributes::readSize(std::string_view value) {
    const std::vector<std::string_view> sides = words(value);
    if (sides.empty() || sides.size() > 2)
        throw std::invalid_argument("a size is a width and a height");
    for (int axis = 0; axis < 2; ++axis) {
        // With a single word, front and back are the same, so it sets both axes.
        const std::string_view side = axis == 0 ? sides.front() : sides.back();
        rules_[axis] = side == "fill" ? Sizing::Fill : side == "auto" ? Sizing::Content : Sizing::Fixed;
        size_[axis] = rules_[axis] == Sizing::Fixed ? parseArgument<float>(side) : 0;
    }
}

void NodeAttributes::finish() {
    // Without a pivot of its own, a node hangs by the corner that `at` names.
    const Vec2 pivot = pivot_.value_or(at_);
    const Vec2 lowMargin(margin_.left, margin_.bottom);
    Rect anchors{at_, at_};
    for (int axis = 0; axis < 2; ++axis) {
        if (rules_[axis] != Sizing::Fill)
            continue;
        // A filled axis spans its parent, and its size is then the margins taken off. With 10 on
        // the left, 30 on the right and a pivot of 0.5, the size is -40 and the offset moves by 10
        // - 40 * 0.5 = -10.
        anchors.min[axis] = 0;
        anchors.max[axis] = 1;
        size_[axis] = -margin_.total()[axis];
        offset_[axis] += lowMargin[axis] + size_[axis] * pivot[axis];
    }
    // Written anchors replace both the corner and the span of a filled axis; the size and offset
    // worked out above stay.
    anchors = anchors_.value_or(anchors);

    node_.widthRule = rules_[0];
    node_.heightRule = rules_[1];
    node_.setAnchors(anchors.min, anchors.max);
    node_.setPivot(pivot);
    node_.setSizeDelta(size_);
    node_.setLocalPosition({0, 0, offset_.z});
    node_.setAnchoredPosition(offset_);
}

} // namespace engine
