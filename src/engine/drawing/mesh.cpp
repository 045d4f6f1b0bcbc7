/*
 * Appends a grid row by row with vertices shared between cells, flipping v because texture
 * coordinates count from the top.
 */
#include "engine/drawing/mesh.h"

namespace engine {

void Mesh::addGrid(Rect rect, Rect uv, Color color, int columns, int rows) {
    const int first = int(vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 share(float(column) / float(columns), float(row) / float(rows));
            add(Vec3(rect.min + rect.size() * share, 0), color, uv.min + uv.size() * Vec2(share.x, 1 - share.y));
            if (row == 0 || column == 0)
                continue;
            // In an empty mesh with 2 columns, the vertex at row 1, column 1 is 4, and closes the
            // cell 4, 3, 0, 1.
            const int corner = first + row * (columns + 1) + column;
            quad(corner, corner - 1, corner - columns - 2, corner - columns - 1);
        }
    }
}

} // namespace engine
