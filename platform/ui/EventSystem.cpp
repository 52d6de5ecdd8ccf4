/*
 * Turns pointer input into events on UI nodes and works out which graphic lies under a point.
 * Input enters a queue and is run one entry at a time through a down, move or up step, which
 * hit-tests the position, updates the entered nodes and calls handlers on the hit node or up its
 * parents. A pointer's state lives in a map from its down to its up or cancel, so a move or up
 * without a down does nothing. Hit-testing walks the node tree from the root and sorts what it
 * finds. The scripted taps, drags and holds use the same queue.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IRaycastFilter.h"
#include "platform/ui/Node.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UIRoot.h"

namespace ui {
namespace {

// The live components on a node that take events of kind I, guarded against being destroyed by
// an earlier handler of the same event.
template <class I>
std::vector<std::pair<WeakRef<Component>, I*>> HandlersOn(const Node& node)
{
    // The list is a snapshot: a handler may add or remove components on the node while the caller
    // runs through it.
    std::vector<std::pair<WeakRef<Component>, I*>> out;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& c = node.ComponentAt(i);
        if (!c.IsActiveAndEnabled()) {
            continue;
        }
        if (I* handler = dynamic_cast<I*>(&c)) {
            out.emplace_back(WeakRef<Component>(&c), handler);
        }
    }
    return out;
}

// The search starts at the given node itself, then climbs. A node whose handlers are all disabled
// is passed over, so the event falls to the next parent that can take it. Null in gives null out.
template <class I>
Node* FindHandler(Node* from)
{
    for (Node* n = from; n != nullptr; n = n->Parent()) {
        if (!HandlersOn<I>(*n).empty()) {
            return n;
        }
    }
    return nullptr;
}

// Calls the handlers in component order. The result says whether the node had a live handler when
// the list was made, even if an earlier handler then disabled or destroyed the rest.
template <class I, class Call>
bool Execute(Node* node, Call call)
{
    if (node == nullptr) {
        return false;
    }
    const auto handlers = HandlersOn<I>(*node);
    for (const auto& [ref, handler] : handlers) {
        Component* c = ref.Get();
        // Checked again here because a handler called earlier in this loop may have destroyed or
        // disabled this one.
        if (c != nullptr && c->IsActiveAndEnabled()) {
            call(*handler);
        }
    }
    return !handlers.empty();
}

// Returns the node that took the event, or null, so that the caller can remember it as the pressed
// node.
template <class I, class Call>
Node* ExecuteHierarchy(Node* from, Call call)
{
    Node* target = FindHandler<I>(from);
    Execute<I>(target, call);
    return target;
}

// Asks the filters from the graphic's node upward and stops at the first refusal. The point stays
// in screen space for the whole climb, as the filters expect.
bool PassesFilters(const Node& node, glm::vec2 point)
{
    bool ignoreParentGroups = false;
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        bool stopAfter = false;
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            const Component& c = n->ComponentAt(i);
            if (c.IsDestroying()) {
                continue;
            }
            if (const auto* canvas = dynamic_cast<const Canvas*>(&c); canvas != nullptr && canvas->OverrideSorting()) {
                // Acted on after the inner loop, so the filters on the canvas's own node are still
                // asked, whatever the component order.
                stopAfter = true;
            }
            const auto* filter = dynamic_cast<const IRaycastFilter*>(&c);
            if (filter == nullptr || !c.Enabled()) {
                continue;
            }
            if (const auto* group = dynamic_cast<const CanvasGroup*>(&c)) {
                if (ignoreParentGroups) {
                    continue;
                }
                // Set before the group's own test, which still runs. Groups met later in the climb
                // are skipped, while masks and other filters up there still count.
                ignoreParentGroups = group->IgnoreParentGroups();
            }
            if (!filter->IsRaycastLocationValid(point)) {
                return false;
            }
        }
        if (stopAfter) {
            break;
        }
    }
    return true;
}

// What one walk carries through the recursion: the point asked about, a running count of graphics,
// and the hits in hierarchy order.
struct Walk {
    glm::vec2 point;
    int depth = 0;
    std::vector<RaycastResult> hits;
};

// Visits a node, then its children in order, building each rectangle and matrix from the parent's
// on the way down. An inactive or dying node, or a disabled canvas, cuts off its whole subtree.
// The sorting order is passed by value, so a canvas changes it for its own subtree and not for its
// siblings.
void Visit(const Node& node, const glm::mat4& parentWorld, const Rect& parentRect, int sorting, bool top, Walk& walk)
{
    if (!node.ActiveSelf() || node.IsDestroying()) {
        return;
    }
    if (const Canvas* canvas = node.GetComponent<Canvas>()) {
        if (!canvas->Enabled()) {
            return;
        }
        // A nested canvas that does not override sorting keeps the order inherited from above. The
        // root node's canvas has nothing to inherit, so its own order counts either way.
        if (top || canvas->OverrideSorting()) {
            sorting = canvas->SortingOrder();
        }
    }
    const RectTransform& t = node.Transform();
    const Rect rect = t.LocalRectIn(parentRect);
    const glm::mat4 world = parentWorld * t.LocalMatrixIn(parentRect);

    for (Graphic* g : node.GetComponents<Graphic>()) {
        if (!g->Enabled()) {
            continue;
        }
        // Counted before the raycast target test, so graphics that ignore touches still take a
        // number. Parents come before children and earlier siblings before later ones, so a larger
        // depth lies on top.
        const int depth = ++walk.depth;
        if (!g->RaycastTarget()) {
            continue;
        }
        // Screen to local through the x-y part of the world matrix.
        const float a = world[0][0];
        const float b = world[1][0];
        const float c = world[0][1];
        const float d = world[1][1];
        const float det = a * d - b * c;
        // A node scaled to zero has no inverse and cannot be hit. Written as a negation so that a
        // NaN determinant is refused too.
        if (!(std::abs(det) > 1e-12f)) {
            continue;
        }
        const float x = walk.point.x - world[3][0];
        const float y = walk.point.y - world[3][1];
        // Inverse of the 2x2 part applied to the offset from the node's origin. With scale 2,
        // origin (100, 50) and point (120, 60): the offset is (20, 10), det is 4, and local is (40
        // / 4, 20 / 4) = (10, 5).
        const glm::vec2 local((d * x - b * y) / det, (a * y - c * x) / det);
        // The rectangle test comes first because the filter test climbs the parents.
        if (!rect.Contains(local) || !PassesFilters(node, walk.point)) {
            continue;
        }
        walk.hits.push_back(RaycastResult{const_cast<Node*>(&node), g, sorting, depth, walk.point});
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Visit(*node.Child(i), world, rect, sorting, false, walk);
    }
}

}  // namespace

EventSystem::EventSystem(UIRoot& root) : m_Root(root) {}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) const
{
    if (!m_Root.ContainsScreenPoint(screenPoint)) {
        return {};
    }
    Walk walk{screenPoint, 0, {}};
    Visit(m_Root.RootNode(), glm::mat4(1.0f), Rect{}, 0, true, walk);
    // Sorting order outranks depth: a hit at order 5, depth 2 comes before one at order 0, depth
    // 9. Depth is unique within a walk, so two graphics do not tie.
    std::stable_sort(walk.hits.begin(), walk.hits.end(), [](const RaycastResult& l, const RaycastResult& r) {
        if (l.SortingOrder != r.SortingOrder) {
            return l.SortingOrder > r.SortingOrder;
        }
        return l.Depth > r.Depth;
    });
    return walk.hits;
}

std::optional<RaycastResult> EventSystem::Raycast(glm::vec2 screenPoint) const
{
    auto hits = RaycastAll(screenPoint);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

Node* EventSystem::HitNode(glm::vec2 position) const
{
    const auto hit = Raycast(position);
    return hit.has_value() ? hit->Node : nullptr;
}

// The pointer leads into the map entry. Other pointers coming and going do not move it, but it
// dangles once this pointer's up or cancel has been processed.
const PointerEventData* EventSystem::Pointer(int pointerId) const
{
    const auto it = m_Pointers.find(pointerId);
    return it == m_Pointers.end() ? nullptr : &it->second;
}

void EventSystem::PointerDown(glm::vec2 position, int pointerId) { Feed({InputKind::Down, position, pointerId}); }

void EventSystem::PointerMove(glm::vec2 position, int pointerId) { Feed({InputKind::Move, position, pointerId}); }

void EventSystem::PointerUp(glm::vec2 position, int pointerId) { Feed({InputKind::Up, position, pointerId}); }

// The zero position is not used: Feed replaces it with the pointer's last known position.
void EventSystem::PointerCancel(int pointerId) { Feed({InputKind::Cancel, glm::vec2(0.0f), pointerId}); }

void EventSystem::CancelAllPointers()
{
    // The ids are copied first because a cancel erases its entry from the map being read. Called
    // from inside a handler, the cancels just queue up behind the current event.
    std::vector<int> ids;
    for (const auto& [id, data] : m_Pointers) {
        ids.push_back(id);
    }
    for (const int id : ids) {
        PointerCancel(id);
    }
}

// Queues the input and, unless a routing is already under way, drains the queue. Handlers are thus
// not re-entered by their own input: a PointerUp sent from OnPointerDown runs after the down step
// has finished.
void EventSystem::Feed(const Input& input)
{
    m_Pending.push_back(input);
    if (m_Routing) {
        return;  // a handler gave input; it runs when the current routing ends
    }
    m_Routing = true;
    while (!m_Pending.empty()) {
        // Copied and removed before processing, since handlers may append to the queue meanwhile.
        const Input next = m_Pending.front();
        m_Pending.pop_front();
        switch (next.kind) {
        case InputKind::Down: ProcessDown(next.position, next.pointerId); break;
        case InputKind::Move: ProcessMove(next.position, next.pointerId); break;
        case InputKind::Up: ProcessUp(next.position, next.pointerId, false); break;
        case InputKind::Cancel:
            // Looked up when the cancel runs, not when it was queued, so a pointer released in
            // between is ignored. Reusing the last position makes the final delta zero.
            if (const PointerEventData* data = Pointer(next.pointerId)) {
                ProcessUp(data->Position(), next.pointerId, true);
            }
            break;
        }
    }
    m_Routing = false;
    // Comes after the queue is drained: the steps above keep raw Node pointers across handler
    // calls and rely on destroyed nodes not being freed until here.
    m_Root.FlushDestroyed();
}

// Moves the pointer from the node it was on to the new one, sending exits and then enters to the
// nodes that differ. Null for entered means the pointer is over nothing, and everything hovered is
// exited.
void EventSystem::UpdateHover(PointerEventData& data, Node* entered)
{
    Node* previous = data.PointerEnter();
    // With both null there may still be hovered nodes on the list. In that case the update goes
    // on, so that they hear their exit.
    if (entered == previous && (entered != nullptr || data.Hovered().empty())) {
        return;
    }
    // The deepest node that stays entered: exits stop below it, enters stop below it.
    Node* common = nullptr;
    // Climbs from the new node to the first one that also holds the old node. Going from Panel/A
    // to Panel/B gives Panel: A is exited, B is entered, and Panel hears nothing.
    if (entered != nullptr && previous != nullptr) {
        for (Node* n = entered; n != nullptr && common == nullptr; n = n->Parent()) {
            if (previous->IsChildOf(*n)) {
                common = n;
            }
        }
    }
    // With one end missing there is no shared parent to stop at, so the recorded list is used
    // instead of the parent chain.
    if (previous == nullptr || entered == nullptr) {
        for (Node* n : data.Hovered()) {
            Execute<IPointerExitHandler>(n, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
        data.ClearHovered();
    } else {
        for (Node* n = previous; n != nullptr && n != common; n = n->Parent()) {
            Execute<IPointerExitHandler>(n, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            data.RemoveHovered(n);
        }
    }
    // Set between exits and enters: exit handlers still see the old node in the event data, enter
    // handlers the new one.
    data.SetPointerEnter(entered);
    for (Node* n = entered; n != nullptr && n != common; n = n->Parent()) {
        Execute<IPointerEnterHandler>(n, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        // Recorded whether or not the node has an enter handler, as it may have an exit handler.
        data.AddHovered(n);
    }
}

void EventSystem::ProcessDown(glm::vec2 position, int pointerId)
{
    if (m_Pointers.count(pointerId) != 0) {
        // A second press without a release: finish the first gesture where it stood.
        ProcessUp(m_Pointers.at(pointerId).Position(), pointerId, false);
    }
    // The reference stays good through the handler calls below: map entries do not move, and input
    // from handlers waits in the queue, so nothing erases this entry meanwhile.
    PointerEventData& data = m_Pointers.emplace(pointerId, PointerEventData(pointerId)).first->second;
    data.SetPosition(position);
    data.SetPressPosition(position);
    data.SetEligibleForClick(true);

    Node* hit = HitNode(position);
    data.SetCurrentRaycast(hit);
    // Before the down event, so a node hears enter before it hears down.
    UpdateHover(data, hit);
    // A press anywhere but on the field being edited ends its edit.
    if (Component* field = m_Root.TextFocus();
        field != nullptr && (hit == nullptr || !hit->IsChildOf(field->GetNode()))) {
        // Done before the down handlers run, so focus that one of them takes is not dropped again
        // here.
        m_Root.SetTextFocus(nullptr);
    }

    Node* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // A node that handles clicks but not downs can still be the pressed node. If a nearer node
    // handles the down, that one is pressed instead and a click handler further up gets no click,
    // because the up step wants both to be the same node.
    if (pressed == nullptr) {
        pressed = FindHandler<IPointerClickHandler>(hit);
    }
    data.SetPointerPress(pressed);
    data.SetRawPointerPress(hit);

    // Looked up separately from the pressed node: a press on a button inside a scrolling list can
    // have the button pressed and the list as drag target.
    Node* dragTarget = FindHandler<IDragHandler>(hit);
    data.SetPointerDrag(dragTarget);
    // Sent before any movement, which gives the target its chance to turn off the drag threshold
    // that the move step reads.
    Execute<IInitializePotentialDragHandler>(
        dragTarget, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessMove(glm::vec2 position, int pointerId)
{
    const auto it = m_Pointers.find(pointerId);
    if (it == m_Pointers.end()) {
        return;  // no hover without a finger on the glass
    }
    PointerEventData& data = it->second;
    // The delta needs the old position, so it is taken before the position is overwritten.
    data.SetDelta(position - data.Position());
    data.SetPosition(position);
    Node* hit = HitNode(position);
    data.SetCurrentRaycast(hit);
    UpdateHover(data, hit);
    // A press anywhere but on the field being edited ends its edit.
    if (Component* field = m_Root.TextFocus();
        field != nullptr && (hit == nullptr || !hit->IsChildOf(field->GetNode()))) {
        m_Root.SetTextFocus(nullptr);
    }

    Node* dragTarget = data.PointerDrag();
    if (dragTarget == nullptr) {
        return;
    }
    if (!data.Dragging()) {
        const glm::vec2 moved = position - data.PressPosition();
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 >=
        // 100 and starts the drag; (6, 7) gives 85 and does not. The distance runs from the press
        // point, so small moves add up and moving back takes them away.
        const bool past = !data.UseDragThreshold() || glm::dot(moved, moved) >= m_DragThreshold * m_DragThreshold;
        if (!past) {
            return;
        }
        data.SetDragging(true);
        data.SetEligibleForClick(false);
        Node* pressed = data.PointerPress();
        // When the pressed node is also the drag target it stays pressed and hears its up at the
        // end of the gesture.
        if (pressed != nullptr && pressed != dragTarget) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // Cleared so that the up step does not send this node a second up.
            data.SetPointerPress(nullptr);
            data.SetRawPointerPress(nullptr);
        }
        Execute<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // Read again because BeginDrag handlers may have run since. The move that starts a drag also
    // sends the first Drag.
    if (Node* target = data.PointerDrag()) {
        Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

// Ends the gesture in a fixed order: up, click, end of drag, exits. A cancel differs only in
// leaving out the click.
void EventSystem::ProcessUp(glm::vec2 position, int pointerId, bool cancelled)
{
    const auto it = m_Pointers.find(pointerId);
    if (it == m_Pointers.end()) {
        return;
    }
    PointerEventData& data = it->second;
    data.SetDelta(position - data.Position());
    data.SetPosition(position);
    Node* hit = HitNode(position);
    data.SetCurrentRaycast(hit);

    Node* pressed = data.PointerPress();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Searched after the up handlers have run, so a click handler they disabled is no longer
    // found.
    Node* clickTarget = FindHandler<IPointerClickHandler>(hit);
    if (!cancelled && pressed != nullptr && pressed == clickTarget && data.EligibleForClick()) {
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.Dragging()) {
        Execute<IEndDragHandler>(data.PointerDrag(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // The press and drag state is reset before the exits, so exit handlers see a pointer that
    // presses nothing.
    data.SetPointerPress(nullptr);
    data.SetRawPointerPress(nullptr);
    data.SetPointerDrag(nullptr);
    data.SetDragging(false);
    data.SetEligibleForClick(false);
    UpdateHover(data, nullptr);
    // Last, because data refers into this entry. Until here IsPointerDown still answers true to
    // handlers.
    m_Pointers.erase(pointerId);
}

std::optional<glm::vec2> EventSystem::ScreenPointOf(std::string_view path) const
{
    const Node* node = m_Root.RootNode().Find(path);
    if (node == nullptr) {
        return std::nullopt;
    }
    const RectTransform& t = node->Transform();
    // The centre of the local rectangle, not the pivot, taken to the screen through the node's
    // transform. The depth is dropped.
    return glm::vec2(t.TransformPoint(glm::vec3(t.LocalRect().Center(), 0.0f)));
}

bool EventSystem::Landed(glm::vec2 point, const Node* target) const
{
    const Node* hit = HitNode(point);
    if (hit == nullptr) {
        return false;
    }
    return target == nullptr || hit->IsChildOf(*target);
}

bool EventSystem::Tap(std::string_view path, int pointerId)
{
    const Node* node = m_Root.RootNode().Find(path);
    const auto point = ScreenPointOf(path);
    if (node == nullptr || !point.has_value() || !node->ActiveInHierarchy()) {
        return false;
    }
    // Tested before the press, since handlers may move, hide or destroy the node. The press is
    // sent even when something covers the node, and then goes to whatever lies on top.
    const bool landed = Landed(*point, node);
    PointerDown(*point, pointerId);
    PointerUp(*point, pointerId);
    return landed;
}

bool EventSystem::Tap(glm::vec2 point, int pointerId)
{
    const bool landed = Landed(point, nullptr);
    PointerDown(point, pointerId);
    PointerUp(point, pointerId);
    return landed;
}

bool EventSystem::Drag(glm::vec2 from, glm::vec2 to, int steps, const FrameStep& betweenMoves, float dt, int pointerId)
{
    steps = std::max(1, steps);
    PointerDown(from, pointerId);
    bool began = false;
    for (int i = 1; i <= steps; ++i) {
        // Counts from 1 to steps, so the last move lands on the end point. From (0, 0) to (80, 0)
        // in 8 steps the first move is 10 pixels, just enough for the default threshold.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        PointerMove(from + (to - from) * t, pointerId);
        if (const PointerEventData* data = Pointer(pointerId)) {
            // Collected after each move because the release below erases the pointer's state.
            began = began || data->Dragging();
        }
        if (betweenMoves) {
            betweenMoves(dt);
        }
    }
    PointerUp(to, pointerId);
    return began;
}

bool EventSystem::Drag(std::string_view path, glm::vec2 delta, int steps, const FrameStep& betweenMoves, float dt,
                       int pointerId)
{
    const auto from = ScreenPointOf(path);
    if (!from.has_value()) {
        return false;
    }
    return Drag(*from, *from + delta, steps, betweenMoves, dt, pointerId);
}

void EventSystem::RunFrames(float seconds, const FrameStep& step, float dt)
{
    // The negated tests also turn away NaN, so the division below has a positive divisor.
    if (!(dt > 0.0f) || !(seconds > 0.0f)) {
        return;
    }
    // Whole frames; a hair of tolerance so 0.5 s at 0.1 s is five frames, not six.
    const auto frames = static_cast<long>(std::ceil(seconds / dt - 1e-4f));
    for (long i = 0; i < frames; ++i) {
        if (step) {
            step(dt);
        } else {
            m_Root.Update(dt, dt);
        }
    }
}

bool EventSystem::Hold(glm::vec2 point, float seconds, const FrameStep& step, float dt, int pointerId)
{
    const bool landed = Landed(point, nullptr);
    PointerDown(point, pointerId);
    RunFrames(seconds, step, dt);
    PointerUp(point, pointerId);
    return landed;
}

bool EventSystem::Hold(std::string_view path, float seconds, const FrameStep& step, float dt, int pointerId)
{
    const Node* node = m_Root.RootNode().Find(path);
    const auto point = ScreenPointOf(path);
    if (node == nullptr || !point.has_value() || !node->ActiveInHierarchy()) {
        return false;
    }
    // The answer describes the moment of the press. What the frames do to the node during the hold
    // does not change it.
    const bool landed = Landed(*point, node);
    PointerDown(*point, pointerId);
    RunFrames(seconds, step, dt);
    PointerUp(*point, pointerId);
    return landed;
}

}  // namespace ui
