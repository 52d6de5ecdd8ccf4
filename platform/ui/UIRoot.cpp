/*
 * Owns the UI tree and passes screen changes, frame updates, focus and keyboard input into it.
 * Screen size and scale factor meet in ApplyLayout, which fits the root node to the screen. Calls
 * that run component code work from weak references or the current text focus, and end with
 * FlushDestroyed, where nodes and components queued for destruction are really removed.
 */
#include "platform/ui/UIRoot.h"

#include "platform/ui/SpriteLibrary.h"
#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Component.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"

namespace ui {

UIRoot::UIRoot() : UIRoot(kDefaultScreen) {}

UIRoot::UIRoot(glm::vec2 screenSize) : m_Events(std::make_unique<EventSystem>(*this))
{
    m_RootNode = Node::Create("UIRoot");
    // Set before the components are added, so the node already knows its root by then.
    m_RootNode->m_UIRoot = this;
    m_Canvas = &m_RootNode->AddComponent<Canvas>();
    m_Scaler = &m_RootNode->AddComponent<CanvasScaler>();
    // Comes last because the layout it applies reads the scaler and the root node.
    SetScreenSize(screenSize);
}

UIRoot::~UIRoot() { m_RootNode.reset(); }

void UIRoot::SetScreenSize(glm::vec2 size)
{
    // Each axis falls back by itself: a NaN width becomes 1080 while a valid height is kept.
    m_Screen.x = std::isfinite(size.x) ? std::max(1.0f, size.x) : kDefaultScreen.x;
    m_Screen.y = std::isfinite(size.y) ? std::max(1.0f, size.y) : kDefaultScreen.y;
    if (m_SafeAreaSet) {
        // An area set earlier is clipped again to the new screen.
        SetSafeArea(m_SafeArea);
    } else {
        m_SafeArea = Rect{0.0f, 0.0f, m_Screen.x, m_Screen.y};
    }
    ApplyLayout();
}

void UIRoot::SetSafeArea(Rect area)
{
    const glm::vec2 lo = glm::clamp(area.Min(), glm::vec2(0.0f), m_Screen);
    // Clamping from lo upwards keeps the size from going negative; an area wholly to the right of
    // the screen ends with zero width at its edge.
    const glm::vec2 hi = glm::clamp(area.Max(), lo, m_Screen);
    m_SafeArea = Rect::MinMax(lo, hi);
    m_SafeAreaSet = true;
}

float UIRoot::ScaleFactor() const
{
    const float s = m_Scaler != nullptr ? m_Scaler->ScaleFactor(m_Screen) : 1.0f;
    // ApplyLayout divides by this, so zero, negative and non-finite factors become 1.
    return std::isfinite(s) && s > 0.0f ? s : 1.0f;
}

bool UIRoot::ContainsScreenPoint(glm::vec2 p) const { return Rect{0.0f, 0.0f, m_Screen.x, m_Screen.y}.Contains(p); }

Node* UIRoot::Find(std::string_view path) const { return m_RootNode->Find(path); }

void UIRoot::ApplyLayout()
{
    // The pointer is already null while the destructor tears the tree down, so a layout call from
    // there ends here.
    if (!m_RootNode) {
        return;
    }
    const float s = ScaleFactor();
    RectTransform& t = m_RootNode->Transform();
    t.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta(m_Screen / s);
    // The anchors sit at the origin and the pivot in the middle, so the position is half the
    // screen. A 540 x 960 screen at scale 0.5 gives a 1080 x 1920 rectangle centred on (270, 480).
    t.SetAnchoredPosition(m_Screen * 0.5f);
    t.SetLocalScale({s, s, 1.0f});
    t.SetLocalEulerZ(0.0f);
}

void UIRoot::Update(float dt, float unscaledDt)
{
    std::vector<Component*> found;
    m_RootNode->CollectComponents(found);
    // OnUpdate may change the tree, so the list is fixed first: a component destroyed meanwhile
    // reads as null, and one added meanwhile waits for the next update.
    const std::vector<WeakRef<Component>> refs(found.begin(), found.end());
    for (const auto& ref : refs) {
        Component* c = ref.Get();
        if (c != nullptr && c->IsActiveAndEnabled()) {
            c->OnUpdate(dt, unscaledDt);
        }
    }
    FlushDestroyed();
}

void UIRoot::SendApplicationFocus(bool focused)
{
    if (!focused) {
        // Done first, so the field hears OnTextFocusLost before OnApplicationFocus.
        SetTextFocus(nullptr);
    }
    std::vector<Component*> found;
    m_RootNode->CollectComponents(found);
    const std::vector<WeakRef<Component>> refs(found.begin(), found.end());
    for (const auto& ref : refs) {
        Component* c = ref.Get();
        if (c != nullptr && c->IsActiveAndEnabled()) {
            c->OnApplicationFocus(focused);
        }
    }
    FlushDestroyed();
}

Component* UIRoot::TextFocus() const
{
    Component* field = m_TextFocus.Get();
    // An inactive field keeps the stored focus but gets no input.
    return field != nullptr && field->IsActiveAndEnabled() ? field : nullptr;
}

void UIRoot::SetTextFocus(Component* field)
{
    if (field != nullptr && dynamic_cast<ITextInputHandler*>(field) == nullptr) {
        // A component that takes no text counts as null, which clears the focus.
        field = nullptr;
    }
    // Reads the stored reference, not TextFocus(), so a field that has gone inactive is still
    // told.
    Component* previous = m_TextFocus.Get();
    if (previous == field) {
        return;
    }
    // Changed before the callback, so a handler that asks for the focus or releases it there sees
    // the new holder.
    m_TextFocus = field;
    if (auto* handler = dynamic_cast<ITextInputHandler*>(previous)) {
        handler->OnTextFocusLost();
    }
}

void UIRoot::ReleaseTextFocus(const Component& field)
{
    if (m_TextFocus.Get() == &field) {
        SetTextFocus(nullptr);
    }
}

bool UIRoot::SendTextInput(std::string_view utf8)
{
    auto* handler = dynamic_cast<ITextInputHandler*>(TextFocus());
    if (handler == nullptr) {
        return false;
    }
    handler->OnTextInput(utf8);
    FlushDestroyed();
    return true;
}

bool UIRoot::SendEditKey(EditKey key)
{
    auto* handler = dynamic_cast<ITextInputHandler*>(TextFocus());
    if (handler == nullptr) {
        return false;
    }
    handler->OnEditKey(key);
    FlushDestroyed();
    return true;
}

void UIRoot::FlushDestroyed()
{
    // Destroy hooks may destroy more; a few rounds settle it.
    for (int round = 0; round < 16 && (!m_DeadNodes.empty() || !m_DeadComponents.empty()); ++round) {
        std::vector<WeakRef<Node>> nodes;
        // Swapping empties the queue, so hooks that run below can queue more for the next round.
        // What is left after 16 rounds waits for the next flush.
        nodes.swap(m_DeadNodes);
        for (const auto& ref : nodes) {
            // A node queued twice, or one that went with its parent, reads as null here; the root
            // node has no parent and is skipped.
            if (Node* n = ref.Get(); n != nullptr && n->Parent() != nullptr) {
                // The node is destroyed when `owned` leaves this scope.
                std::unique_ptr<Node> owned = n->Parent()->TakeChild(*n);
            }
        }
        std::vector<WeakRef<Component>> components;
        components.swap(m_DeadComponents);
        for (const auto& ref : components) {
            // Nodes went first, so components that died with them already read as null.
            if (Component* c = ref.Get(); c != nullptr && c->IsAttached()) {
                c->GetNode().RemoveComponent(*c);
            }
        }
    }
}

// Destroys the library held before, which ends pointers obtained from Sprites(); null leaves the
// root without one.
void UIRoot::SetSprites(std::unique_ptr<SpriteLibrary> sprites) { m_Sprites = std::move(sprites); }

}  // namespace ui
