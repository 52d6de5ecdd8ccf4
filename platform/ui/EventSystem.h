#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace ui {

class Node;
class UIRoot;

// Hit-testing and pointer routing for one UI root.
//
// Hit-testing: the top-most graphic with raycastTarget on under the point, among active nodes of
// enabled canvases: a higher canvas layer first (sorting order), then later in hierarchy order
// (children over parents, later siblings over earlier ones). A graphic is refused where a raycast
// filter on its node or its parents says no, up to the nearest canvas that sorts itself: canvas
// groups that do not block raycasts, masks the point falls outside of, custom filters. Points
// outside the screen hit nothing, so a widget parked off screen cannot be touched.
//
// Routing (single-touch semantics, one state per pointer id):
// - down: the node under the finger and its parents are entered; down goes to the nearest node
//   up the parents that handles it (else the press falls to the nearest click handler); the
//   nearest drag handler is the drag target and hears InitializePotentialDrag.
// - move: enter/exit follow the finger; once the finger is DragThreshold() pixels from where it
//   pressed (at once when the target turned the threshold off) the drag target hears BeginDrag,
//   then Drag on every move. When a drag begins, a pressed node other than the drag target hears
//   its release at once, and no click follows the gesture.
// - up: the pressed node hears up; it hears click when the finger is still over it (its nearest
//   click handler is the pressed node) and no drag began; the drag target hears EndDrag; every
//   entered node is exited.
// Every handler on the chosen node gets the event. Input given while an event is being routed
// waits until that routing ends. Destroyed nodes are flushed after each call.
class EventSystem {
public:
    using FrameStep = std::function<void(float dt)>;

    static constexpr float kDefaultDragThreshold = 10.0f;  // pixels

    explicit EventSystem(UIRoot& root);

    float DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float pixels) { m_DragThreshold = pixels; }

    std::optional<RaycastResult> Raycast(glm::vec2 screenPoint) const;
    // Every graphic hit there, top-most first.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;
    // Whether a touch there would land on the UI at all.
    bool IsPointerOverUI(glm::vec2 screenPoint) const { return Raycast(screenPoint).has_value(); }

    // Pointer input, as the window back end (or a test) feeds it: screen pixels, y up.
    void PointerDown(glm::vec2 position, int pointerId = 0);
    void PointerMove(glm::vec2 position, int pointerId = 0);
    void PointerUp(glm::vec2 position, int pointerId = 0);
    // The gesture ends without a click (a touch the system took away, the app losing focus): the
    // pressed node hears up, a drag ends, entered nodes are exited.
    void PointerCancel(int pointerId = 0);
    void CancelAllPointers();
    bool IsPointerDown(int pointerId = 0) const { return m_Pointers.count(pointerId) != 0; }
    // The live state of a pressed pointer, or null.
    const PointerEventData* Pointer(int pointerId = 0) const;

    // --- test API: gestures a person makes, through the same routing
    // The centre of a node (path from the root node) on the screen; none when it is missing.
    std::optional<glm::vec2> ScreenPointOf(std::string_view path) const;
    // Press and release at the centre of the node. True when the finger landed on that node or
    // something inside it (false when it is missing, inactive, off screen or covered).
    bool Tap(std::string_view path, int pointerId = 0);
    // Press and release at a point. True when the finger landed on any graphic.
    bool Tap(glm::vec2 point, int pointerId = 0);
    // Press at from, move in even steps to `to`, release there; betweenMoves (when given) runs
    // after each move with dt. True when a drag began.
    bool Drag(glm::vec2 from, glm::vec2 to, int steps = 8, const FrameStep& betweenMoves = {}, float dt = 1.0f / 60.0f,
              int pointerId = 0);
    bool Drag(std::string_view path, glm::vec2 delta, int steps = 8, const FrameStep& betweenMoves = {},
              float dt = 1.0f / 60.0f, int pointerId = 0);
    // Press, let the frames run for the given seconds (step, or the UI root's own Update with dt
    // when step is empty), release. True as Tap.
    bool Hold(glm::vec2 point, float seconds, const FrameStep& step = {}, float dt = 1.0f / 60.0f, int pointerId = 0);
    bool Hold(std::string_view path, float seconds, const FrameStep& step = {}, float dt = 1.0f / 60.0f,
              int pointerId = 0);

private:
    enum class InputKind { Down, Move, Up, Cancel };
    struct Input {
        InputKind kind;
        glm::vec2 position;
        int pointerId;
    };

    void Feed(const Input& input);
    void ProcessDown(glm::vec2 position, int pointerId);
    void ProcessMove(glm::vec2 position, int pointerId);
    void ProcessUp(glm::vec2 position, int pointerId, bool cancelled);
    void UpdateHover(PointerEventData& data, Node* entered);
    Node* HitNode(glm::vec2 position) const;
    bool Landed(glm::vec2 point, const Node* target) const;
    void RunFrames(float seconds, const FrameStep& step, float dt);

    UIRoot& m_Root;
    float m_DragThreshold = kDefaultDragThreshold;
    std::map<int, PointerEventData> m_Pointers;
    std::deque<Input> m_Pending;
    bool m_Routing = false;
};

}  // namespace ui
