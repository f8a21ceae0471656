// Places of items laid out by the scene kit: centred on the given point, `step` apart, a row left
// to right, a column top to bottom and a grid row by row.
#include <gtest/gtest.h>

#include "app/WindowKit.h"

namespace Quillmoor::Zarvok::test {
namespace {

struct LineCase {
    int index, count;
    float step;
    engine::Vec2 centre;
    float along;  // expected x of the row item; the column item sits at -along from centre.y
};

TEST(WindowKit, RowsAndColumnsCentreTheirItemsOnThePoint) {
    for (const LineCase& c : {LineCase{0, 1, 100, {5, 7}, 5}, LineCase{0, 2, 270, {0, -290}, -135},
                              LineCase{1, 2, 270, {0, -290}, 135},
                              LineCase{0, 3, 190, {0, 0}, -190}, LineCase{1, 3, 190, {10, 0}, 10},
                              LineCase{2, 3, 190, {0, 0}, 190}, LineCase{3, 4, 80, {0, 0}, 120}}) {
        const engine::Vec2 row = ui::InRow(c.index, c.count, c.step, c.centre);
        EXPECT_FLOAT_EQ(row.x, c.along) << c.index << " of " << c.count;
        EXPECT_FLOAT_EQ(row.y, c.centre.y);
        const engine::Vec2 column = ui::InColumn(c.index, c.count, c.step, c.centre);
        EXPECT_FLOAT_EQ(column.x, c.centre.x);
        EXPECT_FLOAT_EQ(column.y, c.centre.y - (c.along - c.centre.x))
            << c.index << " of " << c.count;
    }
}

struct GridCase {
    int index, count, columns;
    engine::Vec2 expected;
};

// Step 100 × 50 around (10, 20).
TEST(WindowKit, GridsFillRowsTopDownAndCentreAShortLastRow) {
    for (const GridCase& c :
         {GridCase{0, 1, 4, {10, 20}}, GridCase{0, 8, 4, {-140, 45}}, GridCase{3, 8, 4, {160, 45}},
          GridCase{4, 8, 4, {-140, -5}}, GridCase{0, 7, 4, {-140, 45}},
          GridCase{4, 7, 4, {-90, -5}}, GridCase{6, 7, 4, {110, -5}}, GridCase{8, 9, 4, {10, -30}},
          GridCase{1, 3, 1, {10, 20}}}) {
        const engine::Vec2 place = ui::InGrid(c.index, c.count, c.columns, {100, 50}, {10, 20});
        EXPECT_FLOAT_EQ(place.x, c.expected.x) << c.index << " of " << c.count;
        EXPECT_FLOAT_EQ(place.y, c.expected.y) << c.index << " of " << c.count;
    }
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
