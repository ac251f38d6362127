// The stillness the autoplayer waits for: two glances a frame apart see the same field only when
// nothing in sight moved more than a thousandth of a unit and no cell in sight changed the colour
// it shows.
#include "autoplay/Sight.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

autoplay::Glance Field() {
    autoplay::Glance glance;
    glance.cells = {nullptr, nullptr, nullptr};
    glance.centres = {{6, 1, 0}, {0, 1, 6}, {-6, 3, 0}};
    glance.colours = {0, 2, -1};
    glance.inSight = {1, 1, 1};
    glance.pivot = {0, 2, 0};
    return glance;
}

TEST(Sight, TheFieldStandsStillOnlyWhenNothingMovedOrChangedColour) {
    struct Case {
        const char* name;
        std::function<void(autoplay::Glance&)> change;
        bool same;
    };
    const Case cases[] = {
        {"nothing changed", [](autoplay::Glance&) {}, true},
        {"a cell crept under the slack", [](autoplay::Glance& g) { g.centres[1].y += 0.0009f; },
         true},
        {"a cell moved past the slack", [](autoplay::Glance& g) { g.centres[1].y += 0.0011f; },
         false},
        {"the last cell moved", [](autoplay::Glance& g) { g.centres[2].x += 0.01f; }, false},
        {"a cell's animal came into view", [](autoplay::Glance& g) { g.colours[2] = 3; }, false},
        {"a cell was recoloured", [](autoplay::Glance& g) { g.colours[0] = 1; }, false},
        {"the view's pivot moved", [](autoplay::Glance& g) { g.pivot.y -= 0.01f; }, false},
        {"a cell fell out of sight",
         [](autoplay::Glance& g) {
             g.centres[0].y -= 40.0f;
             g.inSight[0] = 0;
         },
         true},
        {"a cell out of sight changed colour",
         [](autoplay::Glance& g) {
             g.colours[2] = 4;
             g.inSight[2] = 0;
         },
         true},
        {"a cell went",
         [](autoplay::Glance& g) {
             g.cells.pop_back();
             g.centres.pop_back();
             g.colours.pop_back();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        autoplay::Glance now = Field();
        c.change(now);
        EXPECT_EQ(autoplay::SameField(Field(), now), c.same);
    }
}

}  // namespace
