// Where a node is and how large. Sizes and world matrices are worked out when asked for; a stale node's descendants
// are all stale too.
#include "engine/frame_time.h"
#include "engine/node.h"
#include "engine/ui/layout.h"

namespace engine {

// The early return relies on the rule that everything below a stale node is stale already. The
// frame is requested before that test, so a repeated change still asks for one.
void Node::invalidatePlace() {
    requestFrame();
    if (std::exchange(placeIsStale_, true))
        return;
    for (const auto& child : children_)
        child->invalidatePlace();
}

void Node::refreshPlace() const {
    if (!placeIsStale_)
        return;
    // With anchors 0 and 1, a parent 800 wide and a delta of -20 give 780; where both anchors are
    // equal, the delta alone is the size.
    size_ = sizeDelta_ + (anchorMax_ - anchorMin_) * (parent_ ? parent_->size() : Vec2(0));
    world_ = glm::mat4_cast(rotation_);
    // Scaling the columns of the rotation matrix applies the scale before the rotation, the order
    // that toLocal undoes.
    for (int axis = 0; axis < 3; ++axis)
        world_[axis] *= scale_[axis];
    world_[3] = glm::vec4(localPosition(), 1);
    if (parent_)
        world_ = parent_->worldMatrix() * world_;
    // By now size() and worldMatrix() have refreshed the parent, so a fresh node never sits below
    // a stale one, as invalidatePlace needs.
    placeIsStale_ = false;
}

Vec2 Node::anchorPoint() const {
    if (!parent_)
        return Vec2(0);
    // Measured from the parent's pivot: both anchors at 1, a parent pivot of 0.5 and a width of
    // 800 give 400.
    return (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_) * parent_->size();
}

Vec3 Node::localPosition() const {
    return offset_ + Vec3(anchorPoint(), 0);
}

void Node::setLocalPosition(Vec3 position) {
    position -= Vec3(anchorPoint(), 0);
    if (std::exchange(offset_, position) != position)
        invalidatePlace();
}

void Node::setLocalRotation(Quat rotation) {
    if (std::exchange(rotation_, rotation) != rotation)
        invalidatePlace();
}

void Node::setLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale)
        invalidatePlace();
}

void Node::rotate(Vec3 degrees) {
    setLocalRotation(glm::normalize(rotation_ * fromEuler(degrees)));
}

void Node::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

Quat Node::rotation() const {
    return parent_ ? parent_->rotation() * rotation_ : rotation_;
}

void Node::setRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

Vec3 Node::worldScale() const {
    return parent_ ? parent_->worldScale() * scale_ : scale_;
}

const Mat4& Node::worldMatrix() const {
    refreshPlace();
    return world_;
}

Vec3 Node::toWorld(Vec3 localPoint) const {
    return worldMatrix() * glm::vec4(localPoint, 1);
}

Vec3 Node::toLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(rotation_) * (inParent - localPosition());
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = scale_[axis] == 0 ? 0 : point[axis] / scale_[axis];
    return point;
}

void Node::setAnchoredPosition(Vec2 position) {
    if (position == Vec2(offset_))
        return;
    offset_ = Vec3(position, offset_.z);
    invalidatePlace();
}

void Node::setAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_)
        return;
    anchorMin_ = min;
    anchorMax_ = max;
    invalidatePlace();
    invalidateLayout();
}

void Node::setPivot(Vec2 pivot) {
    if (std::exchange(pivot_, pivot) == pivot)
        return;
    invalidatePlace();
    invalidateLayout();
}

void Node::setSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta_, delta) == delta)
        return;
    invalidatePlace();
    invalidateLayout();
}

Vec2 Node::size() const {
    refreshPlace();
    return size_;
}

void Node::setSize(Vec2 size) {
    // Solves the sum in refreshPlace for the delta, so the result holds for the parent's present
    // size; a stretched node still follows later changes of it.
    setSizeDelta(size - (anchorMax_ - anchorMin_) * (parent_ ? parent_->size() : Vec2(0)));
}

Rect Node::rect() const {
    return {-pivot_ * size(), (1.f - pivot_) * size()};
}

} // namespace engine
