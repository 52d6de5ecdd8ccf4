/*
 * Shows a long list through a small set of reused item nodes. Init checks its input, stores the
 * set-up and lets Populate size the content and fill the first window; after that each scroll
 * event goes to OnScroll, which recycles items that left the window and shows the ones that
 * entered it. Hidden items wait in the pool as inactive children of the content, and ShowItem
 * draws from there before cloning the template. Nodes are held by weak references, so entries are
 * checked for null before use.
 */
#include "game/frame/widgets/LoopScrollList.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameLog.h"
#include "platform/ui/Node.h"
#include "platform/ui/ScrollRect.h"

namespace game {

void LoopScrollList::Init(int itemCount, ui::Node& itemTemplate, FillAction fill, float spacing, int startIndex,
                          float extraLength)
{
    ui::ScrollRect* scroll = GetNode().GetComponent<ui::ScrollRect>();
    // All checks come before the first assignment, so a refused call leaves an earlier set-up
    // working.
    if (!fill || scroll == nullptr || scroll->Content() == nullptr) {
        GameLog::LogError("loop list '{}' needs a fill callback and a scroll view with content", GetNode().Path());
        return;
    }
    const bool horizontal = scroll->Horizontal();
    const glm::vec2 itemSize = itemTemplate.Transform().Size();
    const float step = (horizontal ? itemSize.x : itemSize.y) + spacing;
    // Written as a negation so that a NaN step is refused too; the step is later a divisor.
    if (!(step > 0.0f)) {
        GameLog::LogError("loop list '{}': items of length {} with spacing {} never advance", GetNode().Path(),
                          horizontal ? itemSize.x : itemSize.y, spacing);
        return;
    }

    m_ItemCount = std::max(0, itemCount);
    m_Template = &itemTemplate;
    m_Fill = std::move(fill);
    m_Spacing = spacing;
    m_ExtraLength = extraLength;
    m_ActiveItems.clear();
    m_Pool.clear();
    m_ItemIndex.clear();

    mSlidingRect = scroll;
    m_Content = scroll->Content();
    m_Horizontal = horizontal;
    m_ViewSize = GetNode().Transform().Size();
    m_ItemSize = itemSize;
    m_FirstIndex = startIndex;
    // Items needed to cover the view, plus two spare. A view of 500 with a step of 120 gives 4.17,
    // rounded up to 5, so 7.
    m_WindowCount = static_cast<int>(std::ceil(Along(m_ViewSize) / Step())) + 2;
    m_ShownCount = 0;

    // Pins the content to the leading edge and stretches it across the other axis. Populate sets
    // the length against these anchors, so they must be in place first.
    ui::RectTransform& content = m_Content->Transform();
    if (m_Horizontal) {
        content.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    } else {
        content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    }

    StopListening();
    // Drops everyone's listeners on this scroll view, so other code must add its own after Init.
    scroll->OnValueChanged().RemoveAllListeners();
    // The callback captures this, which is why OnDestroy has to remove it.
    m_ScrollListener = scroll->OnValueChanged().AddListener([this](glm::vec2) { OnScroll(); });

    Populate(startIndex);
}

void LoopScrollList::Populate(int startIndex)
{
    ui::Node& content = *m_Content.Get();
    // One spacing fewer than items: 10 items of 100 with spacing 20 and no extra give 1180.
    const float length = m_ExtraLength + m_Spacing * static_cast<float>(m_ItemCount - 1) +
                         Along(m_ItemSize) * static_cast<float>(m_ItemCount);
    content.Transform().SetSizeWithCurrentAnchors(
        m_Horizontal ? ui::RectTransform::Axis::Horizontal : ui::RectTransform::Axis::Vertical, length);

    // Takes back the items of an earlier set-up too. A template kept under the content stays out
    // of the pool, or it would be handed out as an item.
    std::vector<ui::Node*> children;
    // Collected first, so the recycling loop does not walk the live child list.
    for (std::size_t i = 0; i < content.ChildCount(); ++i) children.push_back(content.Child(i));
    for (ui::Node* child : children) {
        if (child != m_Template.Get() && !child->IsDestroying()) Recycle(*child);
    }

    // With 100 items, a window of 7 and a start of 10, this fills 10 to 18, then 9 down to 2.
    m_ShownCount = std::min(m_ItemCount, m_WindowCount);
    const int end = std::min(m_ItemCount, startIndex + m_ShownCount + 2);
    // ShowItem compares against this to choose the sibling end, so it is set before any item is
    // shown.
    m_PreviousFirstIndex = startIndex;
    // Only indexes of the list: a start before the first item or at or past the end must not ask
    // the form to fill items it does not have.
    for (int i = std::max(0, startIndex); i < end; ++i) ShowItem(i);
    // Runs downwards because each item becomes the first sibling, which leaves the siblings in
    // ascending order.
    for (int i = startIndex - 1; i >= startIndex - (m_ShownCount + 1) && i >= 0; --i) {
        if (i < m_ItemCount) ShowItem(i);
    }

    m_FirstIndex = startIndex;
    const glm::vec2 first = ItemPosition(startIndex);
    // Moves the content opposite to the item's offset. Start 3 with a vertical step of 100 lies at
    // y -300, so the content goes to 300, which OnScroll reads back as index 3.
    content.Transform().SetAnchoredPosition(-first);
}

glm::vec2 LoopScrollList::ItemPosition(int index) const
{
    const float i = static_cast<float>(index);
    return m_Horizontal ? glm::vec2((m_ItemSize.x + m_Spacing) * i, 0.0f)
                        : glm::vec2(0.0f, -(m_ItemSize.y + m_Spacing) * i);
}

void LoopScrollList::ShowItem(int index)
{
    ui::Node* item = nullptr;
    // A pooled node may have been destroyed meanwhile; such entries are dropped until a live one
    // turns up.
    while (item == nullptr && !m_Pool.empty()) {
        item = m_Pool.front().Get();
        m_Pool.pop_front();
    }
    if (item != nullptr) {
        m_ItemIndex[item] = index;
        item->SetActive(true);
    } else {
        ui::Node* templ = m_Template.Get();
        if (templ == nullptr) {
            GameLog::LogError("loop list '{}' lost its item template", GetNode().Path());
            return;
        }
        item = &templ->CloneInto(*m_Content.Get());
        m_ItemIndex[item] = index;
        ui::RectTransform& t = item->Transform();
        t.ResetLocal();
        // Top-left pivot and anchors make ItemPosition count from the content's top-left corner,
        // with rows going down in negative y.
        t.SetPivot({0.0f, 1.0f});
        t.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        item->SetActive(true);
    }
    m_ActiveItems.emplace_back(item);
    const glm::vec2 p = ItemPosition(index);
    item->Transform().SetLocalPosition({p.x, p.y, 0.0f});
    // Called once the item is active, bound and placed, so the callback can already look up its
    // index.
    m_Fill(*item, index);
    if (index < m_PreviousFirstIndex) {
        item->SetAsFirstSibling();
    } else if (index > m_PreviousFirstIndex) {
        item->SetAsLastSibling();
    }
}

void LoopScrollList::Recycle(ui::Node& item)
{
    // The node stays a child of the content, so a later Populate can find it again.
    item.SetActive(false);
    std::erase_if(m_ActiveItems, [&item](const ui::WeakRef<ui::Node>& n) { return n.Get() == &item; });
    m_Pool.emplace_back(&item);
    m_ItemIndex[&item] = -1;
}

void LoopScrollList::OnScroll()
{
    const ui::Node* content = m_Content.Get();
    if (content == nullptr) return;
    const glm::vec2 anchored = content->Transform().AnchoredPosition();
    // Content moves left or up as the list advances; the sign is turned so that the offset grows
    // with the index.
    const float offset = m_Horizontal ? -anchored.x : anchored.y;
    const int f = static_cast<int>(std::floor(offset / Step()));
    // Below zero the list is pulled past its start and the items stay as they are. Movement within
    // one step changes nothing either.
    if (f < 0 || f == m_FirstIndex) return;

    m_PreviousFirstIndex = m_FirstIndex;
    m_FirstIndex = f;
    // The window kept is one item before the first and m_ShownCount after it: first 5 with 7 shown
    // keeps 4 to 12.
    const int low = std::max(0, f - 1);
    const int high = f + m_ShownCount;
    // Backwards, because Recycle erases the current entry and only later ones shift. Recycling
    // before showing lets the new indexes reuse these nodes.
    for (std::size_t i = m_ActiveItems.size(); i-- > 0;) {
        ui::Node* item = m_ActiveItems[i].Get();
        if (item == nullptr) {
            m_ActiveItems.erase(m_ActiveItems.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const int index = IndexOf(*item);
        if (index < low || index > high) Recycle(*item);
    }
    for (int index = low; index <= high && index < m_ItemCount; ++index) {
        // Items still in the window keep their node and are not filled again.
        if (ItemAt(index) == nullptr) ShowItem(index);
    }
}

std::vector<ui::Node*> LoopScrollList::ActiveItems() const
{
    std::vector<ui::Node*> out;
    for (const auto& item : m_ActiveItems) {
        if (ui::Node* n = item.Get()) out.push_back(n);
    }
    return out;
}

int LoopScrollList::IndexOf(const ui::Node& item) const
{
    const auto it = m_ItemIndex.find(&item);
    return it == m_ItemIndex.end() ? -1 : it->second;
}

ui::Node* LoopScrollList::ItemAt(int index) const
{
    for (const auto& item : m_ActiveItems) {
        ui::Node* n = item.Get();
        if (n != nullptr && IndexOf(*n) == index) return n;
    }
    return nullptr;
}

void LoopScrollList::StopListening()
{
    // The scroll view may already be gone, and 0 stands for no listener, so calling this twice
    // does no harm.
    if (ui::ScrollRect* scroll = mSlidingRect.Get(); scroll != nullptr && m_ScrollListener != 0) {
        scroll->OnValueChanged().RemoveListener(m_ScrollListener);
    }
    m_ScrollListener = 0;
}

void LoopScrollList::OnDestroy() { StopListening(); }

}  // namespace game
