/*
 * Tracks a drag on the node's scroll view, chooses a page when the drag ends and eases the view
 * towards it frame by frame. A derived class hands in the page positions through SetPages;
 * SetPageIndex and OnEndDrag then turn a page into m_TargetPosition, which OnUpdate glides to.
 * While a drag is on, the glide stands still so that the two do not pull against each other.
 */
#include "game/frame/widgets/ScrollPager.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameLog.h"
#include "platform/ui/Node.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"

namespace game {

void ScrollPager::OnAwake() { m_ScrollView = GetNode().GetComponent<ui::ScrollRect>(); }

// Leaves the current page and the target as they were, so a glide under way keeps its old goal
// until a page is set or a drag ends.
void ScrollPager::SetPages(int count, std::vector<float> positions)
{
    m_PageCount = std::max(0, count);
    m_PagePositions = std::move(positions);
}

void ScrollPager::SetPageIndex(int index)
{
    // Checked against the positions, not the count: UIChildInterpose reports one page with no
    // positions at all.
    if (index < 0 || index >= static_cast<int>(m_PagePositions.size())) {
        if (m_PageCount == 1 && index == 0) {
            m_CurrentPage = 0;  // a single page with no usable position: the view stays
            return;
        }
        GameLog::LogError("page {} of '{}' is outside its {} pages", index, GetNode().Path(), m_PageCount);
        return;
    }
    m_CurrentPage = index;
    m_TargetPosition = m_PagePositions[static_cast<std::size_t>(index)];
}

void ScrollPager::OnBeginDrag(ui::PointerEventData& e)
{
    m_Dragging = true;
    m_LastPointer = glm::vec3(e.Position(), 0.0f);
}

void ScrollPager::OnDrag(ui::PointerEventData& e)
{
    const glm::vec3 p(e.Position(), 0.0f);
    // Sideways movement wins over vertical, and an event without movement keeps the last
    // direction. Only the latest move counts, so turning back just before release turns the paging
    // too.
    if (p.x != m_LastPointer.x) {
        m_Direction = p.x > m_LastPointer.x ? DragDirection::Right : DragDirection::Left;
    } else if (p.y != m_LastPointer.y) {
        m_Direction = p.y < m_LastPointer.y ? DragDirection::Down : DragDirection::Up;
    }
    m_LastPointer = p;
}

float ScrollPager::CurrentPosition() const
{
    const ui::ScrollRect* view = m_ScrollView.Get();
    if (view == nullptr) return 0.0f;
    return view->Horizontal() ? view->HorizontalNormalizedPosition() : view->VerticalNormalizedPosition();
}

void ScrollPager::OnEndDrag(ui::PointerEventData&)
{
    const DragDirection d = m_Direction;
    m_Dragging = false;
    m_Direction = DragDirection::None;

    if (m_PagePositions.size() >= 2) {
        const float s = (d == DragDirection::Left || d == DragDirection::Down) ? 1.0f : -1.0f;
        // Evenly spaced pages lie 1 / (count - 1) apart, so this shifts by half a page. With five
        // pages the shift is 0.125: released at 0.30, a left drag looks from 0.425 and picks 0.5,
        // a right drag looks from 0.175 and picks 0.25.
        const float p = CurrentPosition() + s / static_cast<float>(2 * m_PageCount - 2);
        std::size_t best = 0;
        for (std::size_t i = 1; i < m_PagePositions.size(); ++i) {
            // The strict comparison gives a tie, such as pages sharing one position, to the lowest
            // index.
            if (std::fabs(m_PagePositions[i] - p) < std::fabs(m_PagePositions[best] - p)) best = i;
        }
        m_CurrentPage = static_cast<int>(best);
        m_TargetPosition = m_PagePositions[best];
    } else if (m_PagePositions.size() == 1 && SnapsToSinglePage()) {
        // Half a step of one page is unbounded: whatever the drag, the one page is nearest.
        m_CurrentPage = 0;
        m_TargetPosition = m_PagePositions.front();
    }
    if (const auto& action = DragEndAction()) action();
}

void ScrollPager::OnUpdate(float dt, float)
{
    ui::ScrollRect* view = m_ScrollView.Get();
    if (m_Dragging || view == nullptr || !m_TargetPosition) return;
    // The share of the remaining distance covered this frame; the cap makes a long frame land on
    // the target instead of passing it.
    const float t = std::min(GlideSpeed() * dt, 1.0f);
    if (view->Horizontal()) {
        const float current = view->HorizontalNormalizedPosition();
        view->SetHorizontalNormalizedPosition(current + (*m_TargetPosition - current) * t);
    } else if (view->Vertical()) {
        const float current = view->VerticalNormalizedPosition();
        view->SetVerticalNormalizedPosition(current + (*m_TargetPosition - current) * t);
    }
}

}  // namespace game
