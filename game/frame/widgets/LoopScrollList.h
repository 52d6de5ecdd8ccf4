#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Component.h"
#include "platform/ui/Event.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
class ScrollRect;
}  // namespace ui

namespace game {

// A long list in a scroll view with only as many item objects as fit in view plus a margin: items
// are copied from a template and recycled as the list scrolls, and the fill callback binds an item
// object to a data index. Sits on the scroll view's node; horizontal when the scroll view scrolls
// horizontally, otherwise vertical. Items are laid out from the content's pivot, which the form
// puts at the leading corner (top-left).
class LoopScrollList : public ui::Component {
public:
    using FillAction = std::function<void(ui::Node& item, int index)>;

    // Sets the list up (again): count items, the first of them `startIndex` at the leading edge.
    // Every child of the content is taken back into the pool, the template excepted. Refused, with
    // an error logged, without a fill callback, a scroll view with content, or a positive item
    // step (item length plus spacing).
    void Init(int itemCount, ui::Node& itemTemplate, FillAction fill, float spacing, int startIndex, float extraLength);

    int ItemCount() const { return m_ItemCount; }
    int FirstIndex() const { return m_FirstIndex; }
    int WindowCount() const { return m_WindowCount; }
    int ShownCount() const { return m_ShownCount; }
    bool IsHorizontal() const { return m_Horizontal; }
    // Item objects bound to an index, in the order they were shown.
    std::vector<ui::Node*> ActiveItems() const;
    std::size_t PoolSize() const { return m_Pool.size(); }
    // The index bound to an item object: -1 while it waits in the pool or when it is not an item.
    int IndexOf(const ui::Node& item) const;
    // The active item bound to an index, or null.
    ui::Node* ItemAt(int index) const;

protected:
    void OnDestroy() override;

private:
    float Along(glm::vec2 size) const { return m_Horizontal ? size.x : size.y; }
    float Step() const { return Along(m_ItemSize) + m_Spacing; }
    glm::vec2 ItemPosition(int index) const;
    void Populate(int startIndex);
    void ShowItem(int index);
    void Recycle(ui::Node& item);
    void OnScroll();
    void StopListening();

    std::vector<ui::WeakRef<ui::Node>> m_ActiveItems;
    std::deque<ui::WeakRef<ui::Node>> m_Pool;
    std::unordered_map<const ui::Node*, int> m_ItemIndex;
    ui::WeakRef<ui::ScrollRect> mSlidingRect;
    ui::WeakRef<ui::Node> m_Content;
    glm::vec2 m_ViewSize{0.0f};
    glm::vec2 m_ItemSize{0.0f};
    int m_FirstIndex = 0;
    int m_WindowCount = 0;
    int m_ShownCount = 0;
    int m_PreviousFirstIndex = -1;
    int m_ItemCount = 0;
    ui::WeakRef<ui::Node> m_Template;
    FillAction m_Fill;
    float m_Spacing = 0.0f;
    float m_ExtraLength = 0.0f;
    bool m_Horizontal = true;
    ui::Event<glm::vec2>::ListenerId m_ScrollListener = 0;
};

}  // namespace game
