#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"

class Node;
using NodeList = std::vector<Ref<Node>>;

/// A point of a walking graph, with one-way links to other nodes. It owns none of them: whoever builds a
/// graph keeps its nodes, as `Route` does.
///
/// "Reachable" means from this node, itself included. Reachable nodes come depth first, along the order of
/// the links, and of equally good ones the first wins.
class Node final : public Tracked {
public:
    Vec3 point;
    NodeList nodes;  ///< the links
    std::string name;
    /// 1, 2, 3 and so on, in the order of construction.
    const uint64_t id = NewId();

    explicit Node(Vec3 point, std::string name = "") : point(point), name(std::move(name)) {}
    Node(Vec3 point, NodeList nodes) : point(point), nodes(std::move(nodes)) {}
    explicit Node(std::string name) : Node(Vec3(0), std::move(name)) {}

    std::string ToString() const;

    // This node's links

    void addNode(Ref<Node> node);
    /// Adds those that are not linked yet. A node without links takes the list as it is.
    void addNodes(const NodeList& added);
    /// Drops empty links too.
    void RemoveNode(const Node& node);
    /// `n` if it is linked.
    Ref<Node> GetNode(Ref<Node> n) const { return hasNode(n) ? n : nullptr; }
    bool hasNode(Ref<Node> node) const { return node && HasNode(node, nodes); }
    bool hasNode(Vec3 at) const;
    /// The way along each link, in the space into which `matrix` maps the points.
    std::vector<Vec3> CollectAxis(const Mat4& matrix) const;
    /// The link whose axis best continues in `dir`; none if all run across or against it.
    Ref<Node> GetNodeTo(Vec3 dir, const Mat4& matrix) const;

    // The reachable nodes. A search that meets thousands of links ends early, with an error in the log.

    NodeList GetNodeList();
    NodeList getNodeList() { return GetNodeList(); }
    /// By x and y.
    Ref<Node> GetNearestNode(Vec3 pos);
    Ref<Node> GetNode(std::string_view nodeName);
    NodeList GetNodes(std::string_view nodeName);
    Ref<Node> findNode(Vec3 at);
    /// The nodes near a point. The search doesn't go on beyond one that it has found.
    NodeList findNodes(Vec3 at, float precision = 0);
    /// Those without links.
    NodeList GetNoChildNodes();
    /// Those to which none links.
    NodeList GetNoReferedNodes();
    /// The nodes reachable from `nodeFrom` that link to `nodeChild`, once for each such link.
    static NodeList GetParents(const Node& nodeChild, Node& nodeFrom);
    /// The two ends of every link, one after the other. What is linked both ways comes twice.
    std::vector<Vec3> collectLines();

    /// A path with both its ends; empty if there is none, or none is found in a thousand steps. At each node
    /// it tries first the link that is nearest to the goal, so it need not be the shortest.
    static NodeList GetPath(Node& nodeFrom, Node& nodeTo);

    /// Turns all links to nodes of that name to the first of them.
    void MergeByName(const std::string& sharedName);
    void MergeSameNames();

    // Points and lists

    /// With `maxDist` 0, whether they are the same but for rounding.
    static bool isNearPoints(Vec3 p1, Vec3 p2, float maxDist = 0);
    static bool HasNode(Ref<Node> node, const NodeList& list);
    /// Appends the node unless the list has it.
    static NodeList& AddNode(Ref<Node> node, NodeList& list);

private:
    static uint64_t NewId();
};

/// The node of the list with the least `measure(const Node&)`, the first on a tie.
template <class Measure>
Ref<Node> leastNode(const NodeList& list, Measure measure) {
    Ref<Node> least;
    for (const Ref<Node>& node : list) {
        if (node && (!least || measure(*node) < measure(*least))) least = node;
    }
    return least;
}
