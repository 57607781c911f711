/*
 * Builds routes from a text of lines between numbered points and checks the resulting graph, the
 * paths through it and the objects laid along its links. makeRoute() places the same five points
 * each time, so that a test varies only the fields of the route or of its object. Points at the
 * same place share one node, which shows in the expected names.
 */
#include "navigation/Route.h"

#include "navigation/NodeNames.h"
#include "support/GameTest.h"

namespace {

class RouteTest : public GameTest {
protected:
    /// Points 1, 2 and 3 lie in a row, 4 lies on 2, and 5 above them.
    Route& makeRoute(std::string_view fields, std::string_view placement = "") {
        return *build(fmt::format(R"(
            <object {}>
              <Route {}/>
              <object name="3" position="300 0"/>
              <object name="1"/>
              <object name="point-2" position="100 0"/>
              <object name="4" position="100 0"/>
              <object name="5" position="100 80"/>
            </object>)",
                                  placement, fields))
                    ->get<Route>();
    }
};

TEST_F(RouteTest, JoinsTheLinesThatItCanRead) {
    // The nodes are listed from the first line on, so lines not connected with it don't appear. Of
    // "1-2-3" only the first pair counts, and pairs that can't be read or name an unknown point
    // are skipped. Where 4 is used first, its node also serves for 2.
    const std::pair<const char*, const char*> linesAndNodes[] = {
        {"1-2; 2-3", "1 point-2 3"},
        {"1-2; 3-2", "1 point-2 3"},
        {"1,2; 2 3; 3 - 5", "1 point-2 3 5"},
        {"1-2-3", "1 point-2"},
        {"1-4; 2-3; 5-2", "1 4 3 5"},
        {"1-2; 3-5", "1 point-2"},
        {"1; 1-; 1-x; 1-9; 1-2x; 1-2-x; 3-5", "3 5"},
        {"", ""},
    };
    for (const auto& [lines, nodes] : linesAndNodes) {
        EXPECT_EQ(namesOf(makeRoute(fmt::format(R"(linesNames="{}")", lines)).GetNodeList()), nodes) << lines;
    }
}

TEST_F(RouteTest, AnswersWithTheNodesNearestToPoints) {
    Route& route = makeRoute(R"(linesNames="1-4; 3-2; 2-5")");
    EXPECT_EQ(namesOf(route.GetPath({-20, 30, 0}, {280, 0, 0})), "1 4 3");
    EXPECT_EQ(namesOf(route.GetPath({280, 0, 0}, {90, 200, 0})), "3 4 5");
    // GetNodes() only looks the points up: the unknown 9 is left out, and the node between 5 and 1
    // is not filled in.
    EXPECT_EQ(namesOf(route.GetNodes("5-9-1")), "5 1");
    EXPECT_EQ(namesOf(route.GetNodes("5")), "");

    Route& empty = makeRoute("");
    EXPECT_FALSE(empty.GetNode({}));
    EXPECT_TRUE(empty.GetPath({0, 0, 0}, {1, 0, 0}).empty());
}

TEST_F(RouteTest, IsBuiltByAQueryThatComesBeforeItsCreation) {
    Route& route = makeRoute(R"(linesNames="1-2")", R"(active="false")");
    // The inactive object hasn't been created yet, so the list is empty until GetNode() builds the
    // graph.
    EXPECT_TRUE(route.GetNodeList().empty());
    EXPECT_EQ(route.GetNode({90, 0, 0})->name, "point-2");
}

TEST_F(RouteTest, LaysALineAlongEveryLinkFromBothEnds) {
    provide("templates/ROPE.xml", R"(<object name="rope"/>)");
    for (const bool isLocal : {true, false}) {
        Route& route =
            makeRoute(fmt::format(R"(linesNames="1-2; 2-5" lineProto="@ROPE" isLocal="{}")", isLocal),
                      R"(position="1000 0")");
        // Local points ignore the object's own offset of 1000, yet the ropes below must lie at the
        // same world places in both cases.
        EXPECT_THAT(route.GetNodeList()[0]->point, IsNear(isLocal ? 0 : 1000, 0));

        std::vector<Vec3> ends;
        // A rope starts at its position and ends where one unit of its own z axis lands, so its
        // scale along z gives its length.
        for (const Ref<Object>& rope : ObjBase::findWithNameDeepSet(route.object(), "rope"))
            ends.insert(ends.end(), {rope->position(), rope->toWorld(Z_AXIS)});
        const auto left = IsNear(1000, 0), middle = IsNear(1100, 0), top = IsNear(1100, 80);
        // Two links with a rope from each end make four ropes, so eight points in pairs of start
        // and end.
        EXPECT_THAT(ends, testing::ElementsAre(left, middle, middle, left, middle, top, top, middle));
    }
}

}  // namespace
