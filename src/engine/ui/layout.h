#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

/// Places the active children of its node, in order.
class Layout : public Component {
public:
    static constexpr Role ownRole = Role::Layout;
    Layout() : Component(ownRole) {}

    /// Where children that leave room lie: left to right, or top to bottom.
    enum class Align { Start, Center, End };

    float gap = 0;
    Insets padding;
    Align alignX = Align::Center;
    Align alignY = Align::Center;

    /// A `width` of 0 leaves the width free.
    virtual Vec2 contentSize(float width) = 0;
    virtual void arrange() = 0;

    void describe(Fields& fields) override;

protected:
    void onEnable() override;
    std::vector<Node*> items() const;
    /// `topLeft` counts from the top left of the padded area, y down.
    void place(Node& item, Vec2 topLeft, Vec2 size) const;
};

class Row : public Layout {
public:
    Vec2 contentSize(float width) override;
    void arrange() override;

private:
    std::vector<float> widths(const std::vector<Node*>& items, float room) const;
};

class Column : public Layout {
public:
    Vec2 contentSize(float width) override;
    void arrange() override;
};

/// Cells of one size, row by row.
class Grid : public Layout {
public:
    Grid() { alignY = Align::Start; }

    Vec2 cell{100};  ///< A width of 0 shares the room among `columns`.
    int columns = 0; ///< 0 is as many as fit.

    Vec2 contentSize(float width) override;
    void arrange() override;
    void describe(Fields& fields) override;

private:
    int columnsIn(float room) const;
};

/// The layout is brought up to date before each frame's input and drawing. This does it now, for code that reads sizes
/// or places just after changing them.
void updateLayout();
/// Call after changing a public field that sizes depend on.
void invalidateLayout();

} // namespace engine
