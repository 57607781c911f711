/*
 * Turns entries such as "3-7" into a two-way graph over the points of the child objects, and
 * answers queries on it. Init does this once: CreateMesh looks up the children and makes a pair of
 * linked nodes per line, buildNodes fuses nodes that share a point, and outLine draws the links.
 * The nodes are stored in madeNodes, while `nodes` refers to a single one from which the rest is
 * reached by links. GetNode and the GetPath between points run Init themselves; other queries find
 * nothing before it has run.
 */
#include "navigation/Route.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/Tools.h"
#include "platform/base/Log.h"
#include "platform/content/Fields.h"

namespace {

std::vector<std::string_view> getIndexStrs(std::string_view lineName) {
    // The order matters: "3 - 7" is split at the hyphen, not at the blanks, which are trimmed
    // later.
    for (const char separator : {'-', ',', ' '}) {
        if (lineName.find(separator) != std::string_view::npos) return split(lineName, separator);
    }
    return {};
}

/// Two numbers or more; none if the entry is no line.
std::vector<int> getIndexes(std::string_view lineName) {
    std::vector<int> numbers;
    for (const std::string_view part : getIndexStrs(lineName)) {
        const std::string_view digits = trim(part);
        const char* const end = digits.data() + digits.size();
        // Appends a 0 and parses straight into it.
        const auto [stop, error] = std::from_chars(digits.data(), end, numbers.emplace_back());
        // The whole part has to be a number: "7a" stops at the letter and voids the entry.
        if (error != std::errc() || stop != end) return {};
    }
    return numbers;
}

Ref<Node> nodeAt(const NodeList& list, Vec3 point) {
    const auto found = std::ranges::find_if(
        list, [point](const Ref<Node>& node) { return Node::isNearPoints(node->point, point); });
    return found == list.end() ? nullptr : *found;
}

void linkBothWays(Node& a, Node& b) {
    a.addNode(b);
    b.addNode(a);
}

/// The first node at a point stands for all that come later, and takes over their links.
void addNode(Node& node, NodeList& merged) {
    if (const Ref<Node> first = nodeAt(merged, node.point)) {
        // The links taken over may still lead to duplicates; buildNodes redirects them at the end.
        first->addNodes(node.nodes);
    } else {
        merged.emplace_back(node);
    }
}

/// Joins the lines into one graph where their ends meet, and gives its first node.
Ref<Node> buildNodes(const NodeList& starts) {
    NodeList merged;
    for (const Ref<Node>& start : starts) {
        addNode(*start, merged);
        // Walks a copy, because addNode may extend the links of this very node when one of them
        // lies at its point.
        for (const Ref<Node>& link : NodeList(start->nodes)) addNode(*link, merged);
    }
    for (const Ref<Node>& node : merged) {
        // Runs after all nodes are in, so every link's point is found and none turns null.
        for (Ref<Node>& link : node->nodes) link = nodeAt(merged, link->point);
    }
    return merged.empty() ? nullptr : merged.front();
}

}  // namespace

void Route::describe(Fields& fields) {
    fields.add("linesNames", linesNames);
    fields.add("lineProto", lineProto);
    fields.add("isLocal", isLocal);
    fields.add("debugDrawColor", debugDrawColor);
}

void Route::Init() {
    // Set before the work, so a route without a usable line isn't built again at each query.
    if (std::exchange(ready, true)) return;
    objNodes = object().children();
    // Has to come before CreateMesh, which looks the children up by number in this list.
    Tools::SortByIndex(objNodes);
    nodes = CreateMesh();
    if (!nodes) return;

    const std::vector<Vec3> ends = nodes->collectLines();
    // The list holds pairs of ends, hence the step of 2.
    for (size_t i = 0; i < ends.size(); i += 2) outLine(ends[i], ends[i + 1]);
}

Ref<Node> Route::CreateMesh() {
    NodeList starts;
    for (const std::string& lineName : linesNames) {
        const std::vector<int> numbers = getIndexes(lineName);
        if (numbers.empty()) continue;
        const Ref<Object> from = getObjNode(numbers[0]);
        // Further numbers are ignored: "3-7-9" makes the line from 3 to 7.
        const Ref<Object> to = getObjNode(numbers[1]);
        if (!from || !to) continue;

        // The search covers line starts only, so a point can get two nodes. For "1-2" and "2-3",
        // point 2 is made once as an end and once as a start; buildNodes then keeps the first,
        // linked to both 1 and 3.
        Ref<Node> a = nodeAt(starts, pointOf(*from));
        Ref<Node> b = nodeAt(starts, pointOf(*to));
        if (!a) a = starts.emplace_back(madeNodes.emplace_back(pointOf(*from), from->name));
        if (!b) b = madeNodes.emplace_back(pointOf(*to), to->name);
        linkBothWays(*a, *b);
    }
    return buildNodes(starts);
}

Ref<Object> Route::getObjNode(int number) const {
    const auto found = std::ranges::find(
        objNodes, number, [](const Ref<Object>& child) { return Tools::getIndex(child->name); });
    return found == objNodes.end() ? nullptr : *found;
}

void Route::outLine(Vec3 pointFrom, Vec3 pointTo) {
    Log::debug("{}: line from {} {} to {} {} in {} {} {}", path(), pointFrom.x, pointFrom.y, pointTo.x,
               pointTo.y, debugDrawColor.r, debugDrawColor.g, debugDrawColor.b);
    if (!lineProto) return;

    // The fourth component 1 applies the translation as well, as a point needs.
    const Vec3 from = pointsToWorld() * glm::vec4(pointFrom, 1);
    const Vec3 to = pointsToWorld() * glm::vec4(pointTo, 1);
    Object& line = lineProto->clone(from, lookRotation(to - from));
    // From (0, 0, 0) to (3, 4, 0) the clone is stretched to 5 along its z axis, which the rotation
    // has turned towards the other end.
    line.setLocalScale({1, 1, distance(from, to)});
    line.setParent(object());
    lines.emplace_back(line);
}

Ref<Node> Route::GetNode(Vec3 point) {
    Init();
    return nodes ? nodes->GetNearestNode(point) : nullptr;
}

NodeList Route::GetPath(Vec3 source, Vec3 dest) {
    Init();
    // Once `nodes` is set, GetNode finds some node for any point, so both results can be
    // dereferenced. If both points share a nearest node, the path is that node alone.
    return nodes ? GetPath(*GetNode(source), *GetNode(dest)) : NodeList();
}

NodeList Route::GetNodes(std::string_view lineName) const {
    // Splits at hyphens alone and compares whole node names without trimming, unlike the entries
    // of linesNames. Names that match no node are left out, so the result may be shorter than the
    // line.
    const std::vector<std::string_view> names = split(lineName, '-');
    if (!nodes || names.size() < 2) return {};
    NodeList named;
    for (const std::string_view name : names) {
        if (const Ref<Node> node = nodes->GetNode(name)) named.push_back(node);
    }
    return named;
}

Ref<Node> Route::getNearestNode(Vec3 pos) const {
    return leastNode(GetNodeList(), [pos](const Node& node) { return distance(node.point, pos); });
}

Node& Route::createLoopNode(Vec3 p1, std::string name1, Vec3 p2, std::string name2) {
    // The reference outlives the next insertion, because a deque doesn't move its elements when it
    // grows at the end.
    Node& first = madeNodes.emplace_back(p1, std::move(name1));
    linkBothWays(first, madeNodes.emplace_back(p2, std::move(name2)));
    return first;
}
