#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/Node.h"
#include "platform/scene/Object.h"

/// A network of paths. Its points are the children of its object, named by numbers, and its lines join two of
/// them both ways. Points that lie at one place become one node. Only what is connected to the first line can
/// be reached, and without a usable line every query comes back empty.
///
/// The graph is built once, on creation or by an earlier query for points. Its nodes live as long as the
/// route.
class Route final : public Component {
public:
    /// Such as "3-7", "3,7" or "3 7". An entry that doesn't name two points is skipped.
    std::vector<std::string> linesNames;
    /// Cloned along every link, once from each end. It reaches from its origin one unit along z.
    Ref<Object> lineProto;
    /// Whether the nodes lie at the children's local positions rather than their world positions.
    bool isLocal = true;
    /// Tells this route's links from others' in the verbose log.
    Color debugDrawColor{1, 0, 1, 1};

    void describe(Fields& fields) override;

    void Init();

    /// The nearest by x and y.
    Ref<Node> GetNode(Vec3 point);
    /// Between the nodes nearest to the two points.
    NodeList GetPath(Vec3 source, Vec3 dest);

    // These don't build the graph.

    static NodeList GetPath(Node& nodeFrom, Node& nodeTo) { return Node::GetPath(nodeFrom, nodeTo); }
    NodeList GetNodeList() const { return nodes ? nodes->GetNodeList() : NodeList(); }
    /// The nodes that a line such as "3-7" names.
    NodeList GetNodes(std::string_view lineName) const;
    /// The nearest by x, y and z.
    Ref<Node> getNearestNode(Vec3 pos) const;
    /// The way along each link of the node, in the world.
    std::vector<Vec3> collectAxis(const Node& node) const { return node.CollectAxis(pointsToWorld()); }
    /// Two new nodes apart from the graph, each the other's only link. Gives the first.
    Node& createLoopNode(Vec3 p1, std::string name1, Vec3 p2, std::string name2);

private:
    void onCreate() override { Init(); }

    Ref<Node> CreateMesh();
    Ref<Object> getObjNode(int number) const;
    Vec3 pointOf(const Object& child) const { return isLocal ? child.localPosition() : child.position(); }
    Mat4 pointsToWorld() const { return isLocal ? object().matrix() : Mat4(1); }
    void outLine(Vec3 pointFrom, Vec3 pointTo);

    std::deque<Node> madeNodes;
    Ref<Node> nodes;  ///< the first node, at which every query starts
    std::vector<Ref<Object>> objNodes;
    std::vector<Ref<Object>> lines;
    bool ready = false;
};
