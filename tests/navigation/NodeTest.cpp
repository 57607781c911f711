/*
 * Builds small graphs of linked nodes and checks how they are kept, searched, crossed and merged.
 * The fixture owns the nodes, while their links and the lists only refer to them. Many
 * expectations are strings of names, because the order of the links decides the order of a search
 * and which of two equal candidates wins.
 */
#include "navigation/Node.h"

#include <deque>

#include "navigation/NodeNames.h"
#include "support/EngineTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class NodeTest : public EngineTest {
protected:
    Node& make(std::string name, float x = 0, float y = 0, float z = 0) {
        return made.emplace_back(Vec3(x, y, z), std::move(name));
    }

    /// Links each node with the next, both ways.
    static void chain(const NodeList& nodes) {
        // Starting at 1 leaves lists of no or one node unlinked. A node may occur twice, which is
        // how a chain is closed to a ring.
        for (size_t i = 1; i < nodes.size(); ++i) {
            nodes[i - 1]->addNode(nodes[i]);
            nodes[i]->addNode(nodes[i - 1]);
        }
    }

    NodeList makeChain(int length) {
        NodeList nodes;
        for (int i = 0; i < length; ++i) nodes.emplace_back(make("n", static_cast<float>(i)));
        chain(nodes);
        return nodes;
    }

    // A deque keeps its elements in place while it grows at the end; a vector would move them and
    // break the references and links handed out.
    std::deque<Node> made;
};

TEST_F(NodeTest, KeepsItsLinksWithoutDoubles) {
    Node &a = make("a", 1.25f, 2), &b = make("b", 5), &c = make("c");
    EXPECT_EQ(a.ToString(), "[name=a, id=1, point=(1.2, 2.0, 0.0), nodes=none]");
    a.addNode(nullptr);
    // The first list given to a node without links is kept as it is, with its NULL, while
    // addNode(nullptr) adds nothing and later lists lose their doubles.
    a.addNodes({b, nullptr});
    a.addNodes({c, b, c});
    EXPECT_THAT(a.ToString(), testing::EndsWith("nodes={b NULL c }]"));
    EXPECT_TRUE(a.hasNode(Vec3(5, 0, 0)));
    EXPECT_FALSE(a.hasNode(Ref<Node>()));

    a.RemoveNode(b);
    // The NULL has gone along with b, or namesOf() would have dereferenced it.
    EXPECT_EQ(namesOf(a.nodes), "c");
    EXPECT_EQ(c.id, 3u);
}

TEST_F(NodeTest, SearchesDepthFirstAlongTheOrderOfTheLinks) {
    Node &a = make("a"), &b = make("b", 10, 0, 900), &c = make("c", 10), &d = make("d", 11),
         &e = make("e", 50);
    a.addNodes({b, c});
    b.addNodes({d, c});
    c.addNodes({b, e});

    EXPECT_EQ(namesOf(a.GetNodeList()), "a b d c e");
    // b and c are equally near once z is ignored, and b comes first in the search.
    EXPECT_EQ(a.GetNearestNode({9, 0, 0})->name, "b") << "depth doesn't count";
    EXPECT_EQ(a.findNode({10, 0, 0})->name, "c");
    EXPECT_FALSE(a.findNode({10, 1, 0}));
    // The radius is inclusive: c at x=10 is exactly 20 away from 30.
    EXPECT_EQ(namesOf(a.findNodes({30, 0, 0}, 20)), "d c") << "e lies beyond c";
    EXPECT_EQ(namesOf(a.GetNoChildNodes()), "d e");
    EXPECT_EQ(namesOf(a.GetNoReferedNodes()), "a");
    EXPECT_EQ(namesOf(b.GetNoReferedNodes()), "");
    EXPECT_EQ(namesOf(Node::GetParents(c, a)), "a b");
}

TEST_F(NodeTest, FindsAPathGreedilyAndBacksOutOfDeadEnds) {
    Node &a = make("a"), &b = make("b", 100), &c = make("c", 100, 100), &d = make("d", 0, 100);
    Node &trap = make("trap", 90, 90), &island = make("island");
    // The ring is a, b, c, d, and trap hangs on a alone. It is the neighbour of a nearest to c, so
    // the search tries it first and has to come back.
    chain({a, b, c, d, a, trap});

    EXPECT_EQ(namesOf(Node::GetPath(a, a)), "a");
    EXPECT_EQ(namesOf(Node::GetPath(a, c)), "a b c");
    EXPECT_EQ(namesOf(Node::GetPath(a, island)), "");
    // b and d were both 100 away from c, and b won as the first link. Now d is 99 away and wins.
    d.point.x = 1;
    EXPECT_EQ(namesOf(Node::GetPath(a, c)), "a d c");
}

TEST_F(NodeTest, GivesUpOnHugeGraphs) {
    const NodeList nodes = makeChain(6000);
    EXPECT_EQ(Node::GetPath(*nodes[0], *nodes[1000]).size(), 1001u);
    // A path of 1001 nodes is the longest found; one more gives an empty path and a log entry, but
    // no error.
    EXPECT_TRUE(Node::GetPath(*nodes[0], *nodes[1001]).empty());
    EXPECT_THAT(logged, Contains("OVERFLOW!"));

    EXPECT_EQ(nodes[0]->GetNodeList().size(), 5001u);
    // findNode() gives up earlier than GetNodeList(), which reached 5001 nodes.
    EXPECT_FALSE(nodes[0]->findNode(nodes[600]->point));
    EXPECT_THAT(takeErrors(), ElementsAre("Node: overcycling!", "Node: overcycling!"));
}

TEST_F(NodeTest, ChoosesTheLinkThatBestContinuesInADirection) {
    Node &a = make("a"), &right = make("right", 5), &up = make("up", 0, 500);
    a.addNodes({up, right});
    const Mat4 mirrored(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 70, 70, 0, 1);

    EXPECT_EQ(a.GetNodeTo({2, 1, 0}, Mat4(1))->name, "right");
    // Both links are 45 degrees off, so the first one wins. The distances, 5 and 500, don't
    // matter.
    EXPECT_EQ(a.GetNodeTo({1, 1, 0}, Mat4(1))->name, "up");
    EXPECT_FALSE(a.GetNodeTo({-1, 0, 0}, Mat4(1)));
    // The matrix flips x, so a direction to the left now means the link to the right.
    EXPECT_EQ(a.GetNodeTo({-1, 0, 0}, mirrored)->name, "right");
}

TEST_F(NodeTest, MergesNodesOfOneName) {
    Node &a = make("a"), &b = make("b"), &first = make("twin"), &second = make("twin");
    a.addNodes({first, b, second});
    b.addNodes({second, second});
    a.MergeSameNames();

    // Links to the second twin now lead to the first, and the doubles that this makes are kept.
    EXPECT_EQ(a.nodes, (NodeList{first, b, first}));
    EXPECT_EQ(b.nodes, (NodeList{first, first}));
    EXPECT_THAT(logged, Contains("!.!.!.!.!.!.! MergeSameNames: count=1"));
}

}  // namespace
