#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Rect.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/WeakRef.h"

namespace ui {

class Canvas;
class CanvasScaler;
class Component;
class EventSystem;
class Node;
class SpriteLibrary;

// One UI: the root node (with the root canvas and its scaler), the screen it is shown on, and its
// event system. World space is screen pixels; the root node's rectangle is the screen divided by
// the scale factor (the reference resolution's frame), scaled back up onto the screen.
//
// The screen defaults to 1080 x 1920 (portrait), the reference resolution to 1080 x 1920 with
// match 0 (keep the width). The safe area defaults to the whole screen and follows the screen
// until it is set.
class UIRoot {
public:
    static constexpr glm::vec2 kDefaultScreen{1080.0f, 1920.0f};

    UIRoot();
    explicit UIRoot(glm::vec2 screenSize);
    ~UIRoot();
    UIRoot(const UIRoot&) = delete;
    UIRoot& operator=(const UIRoot&) = delete;

    Node& RootNode() { return *m_RootNode; }
    const Node& RootNode() const { return *m_RootNode; }
    Canvas& RootCanvas() { return *m_Canvas; }
    CanvasScaler& Scaler() { return *m_Scaler; }
    EventSystem& Events() { return *m_Events; }
    const EventSystem& Events() const { return *m_Events; }

    glm::vec2 ScreenSize() const { return m_Screen; }
    // Sizes below one pixel are taken as one.
    void SetScreenSize(glm::vec2 size);
    // In screen pixels; clipped to the screen.
    Rect SafeArea() const { return m_SafeArea; }
    void SetSafeArea(Rect area);
    float ScaleFactor() const;
    bool ContainsScreenPoint(glm::vec2 p) const;

    // Where images look up the size and borders of sprites named without them; none by default.
    SpriteLibrary* Sprites() const { return m_Sprites.get(); }
    void SetSprites(std::unique_ptr<SpriteLibrary> sprites);

    // A node by its path from the root node.
    Node* Find(std::string_view path) const;

    // The UI's part of a frame: every active component's OnUpdate, in tree order, then the flush
    // of destroyed nodes and components.
    void Update(float dt, float unscaledDt);
    // Tells every active component that the app gained or lost focus, in tree order. Losing it
    // also ends any text edit.
    void SendApplicationFocus(bool focused);

    // Keyboard text for the field that has the text focus (the window back end feeds its text and
    // key events here). Each answers whether a field took the input; none is lost otherwise.
    bool SendTextInput(std::string_view utf8);
    bool SendEditKey(EditKey key);
    // Whether a field is taking text now (the back end may turn its text input on and off by it).
    bool WantsTextInput() const { return TextFocus() != nullptr; }
    // Gives the text focus to a field (a component that is also an ITextInputHandler), or takes it
    // away with null; the field that had it hears OnTextFocusLost.
    void SetTextFocus(Component* field);
    // Takes the focus away only when that field holds it (also while it is going inactive).
    void ReleaseTextFocus(const Component& field);
    Component* TextFocus() const;
    void FlushDestroyed();

    // Puts the root node's rectangle over the screen (the scaler calls it when it changes).
    void ApplyLayout();

private:
    friend class Component;
    friend class Node;

    void QueueDestroy(Node& node) { m_DeadNodes.emplace_back(&node); }
    void QueueDestroy(Component& component) { m_DeadComponents.emplace_back(&component); }

    glm::vec2 m_Screen = kDefaultScreen;
    Rect m_SafeArea{0.0f, 0.0f, kDefaultScreen.x, kDefaultScreen.y};
    bool m_SafeAreaSet = false;
    std::unique_ptr<EventSystem> m_Events;
    std::unique_ptr<SpriteLibrary> m_Sprites;
    std::vector<WeakRef<Node>> m_DeadNodes;
    std::vector<WeakRef<Component>> m_DeadComponents;
    WeakRef<Component> m_TextFocus;
    Canvas* m_Canvas = nullptr;
    CanvasScaler* m_Scaler = nullptr;
    // Last, so the tree goes first and its destroy hooks still find the rest of the root.
    std::unique_ptr<Node> m_RootNode;
};

}  // namespace ui
