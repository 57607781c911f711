/*
 * Searches and edits a graph of linked nodes that may contain cycles. Searches by name, place or
 * parent rest on walk, which remembers the nodes it has shown and lets a callback decide whether
 * to go on; many of them just filter the list that GetNodeList collects with it. Path finding is
 * separate: PathSearch tries links recursively and backs out of dead ends. Both kinds count their
 * steps and stop at a limit, so a result from a very large graph can be partial or empty. Merging
 * redirects links and leaves the replaced nodes themselves untouched.
 */
#include "navigation/Node.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <unordered_set>

#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace {

// Stands in for equality, so that coordinates differing by rounding still meet.
constexpr float SAME_POINT_DISTANCE = 1e-5f;
// Counts links, not nodes: 200 nodes with 60 links each need 12,001 steps, the start included, and
// are cut off.
constexpr int MOST_LIST_STEPS = 10'000;
constexpr int MOST_FIND_STEPS = 1'000;
// Shared by all branches of one path search, not granted to each.
constexpr int MOST_PATH_STEPS = 1'000;

// Kept in the engine's state, so nodes made under the same engine draw from one counter.
struct NodeIds {
    uint64_t id_counter = 0;
};

/// What a walk does after it has shown a node.
enum class Then { Descend, TurnBack, End };

/// Shows every node that is reachable from `start` once, depth first. Each link followed is a step, also one
/// that leads to a node already shown.
void walk(Node& start, int mostSteps, const std::function<Then(Node&)>& show) {
    std::unordered_set<const Node*> visited;
    NodeList ahead{start};
    for (int zzz = 1; !ahead.empty(); ++zzz) {
        // What was shown up to here stays with the caller, so its list is then incomplete.
        if (zzz > mostSteps) return Log::error("Node: overcycling!");
        const Ref<Node> node = ahead.back();
        ahead.pop_back();
        // Nodes are marked when taken off the stack, not when put on it, so one may wait there
        // several times. Empty links are dropped here, which spares the callbacks a null check.
        if (!node || !visited.insert(node.get()).second) continue;

        const Then then = show(*node);
        if (then == Then::End) return;
        // Pushed in reverse, so that the first link ends on top: links A, B go on as B, A, and A
        // is shown first with all that it newly leads to.
        if (then == Then::Descend) ahead.insert(ahead.end(), node->nodes.rbegin(), node->nodes.rend());
    }
}

// Works on its own copy, so filtering a node's links doesn't change the node.
NodeList keepIf(NodeList list, const std::function<bool(Ref<Node>)>& wanted) {
    std::erase_if(list, std::not_fn(wanted));
    return list;
}

// Skips empty entries, and gives null when nothing else is in the list.
Ref<Node> nearestInPlane(const NodeList& list, Vec2 to) {
    return leastNode(list, [to](const Node& node) { return distance(Vec2(node.point), to); });
}

struct PathSearch {
    Node& goal;
    int tmp = 0;  ///< the steps taken

    /// Each branch has its own `done`: a node that one branch met in vain stays open to the others.
    NodeList from(Node& node, NodeList done) {
        // A search that starts at its goal gives a path of one node.
        if (&node == &goal) return {node};
        done.emplace_back(node);
        while (++tmp <= MOST_PATH_STEPS) {
            const NodeList open =
                keepIf(node.nodes, [&](Ref<Node> link) { return !Node::HasNode(link, done); });
            // Say A links to B and C, B only back to A, and C to the goal D. If B is nearer to D,
            // it is tried first and comes back empty, as A is done; then C is tried, and the path
            // is A, C, D.
            const Ref<Node> next = nearestInPlane(open, goal.point);
            if (!next) return {};

            // Without this the loop would pick the same dead end again until the steps run out.
            done.push_back(next);
            if (NodeList path = from(*next, done); !path.empty()) {
                path.insert(path.begin(), node);
                return path;
            }
        }
        // The count is already past the limit for the callers too, so they all give up in turn.
        Log::debug("OVERFLOW!");
        return {};
    }
};

}  // namespace

uint64_t Node::NewId() {
    uint64_t& counter = engine().state<NodeIds>().id_counter;
    if (++counter == std::numeric_limits<uint64_t>::max()) {
        Log::error("id_counter is too much!");
        counter = 0;
    }
    return counter;
}

std::string Node::ToString() const {
    std::string links;
    for (const Ref<Node>& link : nodes) links += (link ? link->name : "NULL") + " ";
    return fmt::format("[name={}, id={}, point=({:.1f}, {:.1f}, {:.1f}), nodes={}]", name, id, point.x,
                       point.y, point.z, nodes.empty() ? "none" : "{" + links + "}");
}

void Node::addNode(Ref<Node> node) {
    if (node) AddNode(node, nodes);
}

// Unlike addNode, this lets an empty link through.
void Node::addNodes(const NodeList& added) {
    if (nodes.empty()) {
        nodes = added;
    } else {
        for (const Ref<Node>& node : added) AddNode(node, nodes);
    }
}

// Cuts one direction: a link from `node` back to this one stays.
void Node::RemoveNode(const Node& node) {
    std::erase_if(nodes, [&](const Ref<Node>& link) { return !link || link.get() == &node; });
    Log::debug("!.!.!.!.!.! {} removed", node.name);
}

bool Node::hasNode(Vec3 at) const {
    return std::ranges::any_of(nodes,
                               [at](const Ref<Node>& link) { return link && isNearPoints(link->point, at); });
}

std::vector<Vec3> Node::CollectAxis(const Mat4& matrix) const {
    std::vector<Vec3> axes;
    // The fourth component 0 keeps the matrix's translation out of a direction. An empty link
    // still yields an entry, because GetNodeTo matches axes to links by index.
    for (const Ref<Node>& link : nodes)
        axes.emplace_back(matrix * glm::vec4(link ? link->point - point : Vec3(0), 0));
    return axes;
}

Ref<Node> Node::GetNodeTo(Vec3 dir, const Mat4& matrix) const {
    const std::vector<Vec3> axes = CollectAxis(matrix);
    Ref<Node> best;
    float bestScore = 0;
    for (size_t i = 0; i < axes.size(); ++i) {
        // The axis is brought to length 1, so direction alone counts: for dir (1, 0, 0), a link
        // along (3, 4, 0) scores 0.6 and one along (2, 0, 0) scores 1 and wins.
        const float score = dot(dir, unit(axes[i]));
        if (score <= bestScore) continue;
        best = nodes[i];
        bestScore = score;
    }
    return best;
}

// The list starts with this node and holds no empty links, so callers use its entries unchecked.
NodeList Node::GetNodeList() {
    NodeList list;
    walk(*this, MOST_LIST_STEPS, [&](Node& node) {
        list.emplace_back(node);
        return Then::Descend;
    });
    return list;
}

// Not null, since the list holds at least this node; Route::GetPath relies on that.
Ref<Node> Node::GetNearestNode(Vec3 pos) {
    return nearestInPlane(GetNodeList(), pos);
}

Ref<Node> Node::GetNode(std::string_view nodeName) {
    const NodeList named = GetNodes(nodeName);
    return named.empty() ? nullptr : named.front();
}

NodeList Node::GetNodes(std::string_view nodeName) {
    return keepIf(GetNodeList(), [nodeName](Ref<Node> node) { return node->name == nodeName; });
}

Ref<Node> Node::findNode(Vec3 at) {
    Ref<Node> found;
    walk(*this, MOST_FIND_STEPS, [&](Node& node) {
        if (isNearPoints(node.point, at)) found = node;
        return found ? Then::End : Then::Descend;
    });
    return found;
}

NodeList Node::findNodes(Vec3 at, float precision) {
    NodeList found;
    walk(*this, MOST_FIND_STEPS, [&](Node& node) {
        // In a chain A, B, C that lies wholly within the precision, a search from A gives A alone,
        // since B and C are reached through it.
        if (!isNearPoints(node.point, at, precision)) return Then::Descend;
        found.emplace_back(node);
        return Then::TurnBack;
    });
    return found;
}

NodeList Node::GetNoChildNodes() {
    return keepIf(GetNodeList(), [](Ref<Node> node) { return node->nodes.empty(); });
}

// A link from this node to itself counts as a reference too, and makes the result empty.
NodeList Node::GetNoReferedNodes() {
    // Every other reachable node was reached by a link.
    return GetParents(*this, *this).empty() ? NodeList{*this} : NodeList();
}

NodeList Node::GetParents(const Node& nodeChild, Node& nodeFrom) {
    NodeList parents;
    for (const Ref<Node>& node : nodeFrom.GetNodeList()) {
        for (const Ref<Node>& link : node->nodes) {
            if (link.get() == &nodeChild) parents.push_back(node);
        }
    }
    return parents;
}

std::vector<Vec3> Node::collectLines() {
    std::vector<Vec3> ends;
    for (const Ref<Node>& node : GetNodeList()) {
        for (const Ref<Node>& link : node->nodes) {
            if (link) ends.insert(ends.end(), {node->point, link->point});
        }
    }
    return ends;
}

NodeList Node::GetPath(Node& nodeFrom, Node& nodeTo) {
    return PathSearch{nodeTo}.from(nodeFrom, {});
}

// Links of a replaced node are not carried over to the first, so what it alone led to drops out of
// reach. A parent that linked to two of the nodes ends with two links to the first.
void Node::MergeByName(const std::string& sharedName) {
    const NodeList named = GetNodes(sharedName);
    for (size_t i = 1; i < named.size(); ++i) {
        const NodeList parents = GetParents(*named[i], *this);
        // Happens when an earlier turn has already cut this node off.
        if (parents.empty()) Log::error("no parents found for {}", sharedName);
        // A parent is listed once per link to the node, and each turn redirects the first such
        // link left, so the search in its links always finds one.
        for (const Ref<Node>& parent : parents) {
            *std::ranges::find(parent->nodes, named[i]) = named.front();
            Log::debug("!.!.!.!.!.!.! removed {}", named[i]->ToString());
        }
    }
}

void Node::MergeSameNames() {
    const NodeList all = GetNodeList();
    std::map<std::string, int> bearers;
    for (const Ref<Node>& node : all) ++bearers[node->name];
    std::erase_if(bearers, [](const auto& entry) { return entry.second < 2; });

    Log::debug("!.!.!.!.!.!.! MergeSameNames: count={}", bearers.size());
    // Runs once per bearer of a shared name, but after the first merge one bearer is left in
    // reach, and the later calls change nothing.
    for (const Ref<Node>& node : all) {
        if (bearers.contains(node->name)) MergeByName(node->name);
    }
}

bool Node::isNearPoints(Vec3 p1, Vec3 p2, float maxDist) {
    // With a distance given the limit itself is included: points exactly 2 apart are near for 2.
    return maxDist == 0 ? distance(p1, p2) < SAME_POINT_DISTANCE : distance(p1, p2) <= maxDist;
}

bool Node::HasNode(Ref<Node> node, const NodeList& list) {
    return std::ranges::find(list, node) != list.end();
}

NodeList& Node::AddNode(Ref<Node> node, NodeList& list) {
    if (!HasNode(node, list)) list.push_back(node);
    return list;
}
