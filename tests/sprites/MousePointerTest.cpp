/*
 * Checks that a pointer object stays where it is through two quick taps and later stands at the
 * place of the second.
 */
#include <algorithm>

#include "support/GameTest.h"

namespace {

using MousePointerTest = GameTest;

TEST_F(MousePointerTest, HoldsStillAfterATapAndThenFollowsAgain) {
    provide("animations/pointer.xml",
            R"(<animations><machine name="moves" start="tap"><state name="tap"/></machine></animations>)");
    const Ref<Object> pointer =
        load(R"(<object name="hand"><Animator machine="pointer/moves"/><MousePointer/></object>)");
    const Vec3 before = pointer->position();
    finger.tap({100, 50});
    finger.tap({-200, 30});
    // Each tap runs three frames, so six have passed without a move.
    EXPECT_EQ(pointer->position(), before);
    runFor(0.5);
    EXPECT_THAT(pointer->position(), IsNear(-200, 30, -499));
    EXPECT_EQ(std::ranges::count(logged, "hand tap"), 1);
}

}  // namespace
