#pragma once
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class ScrollRect;
}

namespace game {

// Turns free scrolling of the scroll view on the same node into paging: at the end of a drag it
// picks the page nearest to the view's normalized position biased half a page towards the drag,
// then glides the view there on game time. The base of UICenterOnChild and UIChildInterpose,
// which differ in how they place the pages.
class ScrollPager : public ui::Component,
                    public ui::IBeginDragHandler,
                    public ui::IDragHandler,
                    public ui::IEndDragHandler {
public:
    enum class DragDirection { None = 0, Left = 1, Right = 2, Down = 3, Up = 4 };

    int PageCount() const { return m_PageCount; }
    int CurrentPage() const { return m_CurrentPage; }
    // Normalized position of each page.
    const std::vector<float>& PagePositions() const { return m_PagePositions; }
    // Where the view glides to; none while there is no page to glide to.
    std::optional<float> TargetPosition() const { return m_TargetPosition; }
    bool IsDragging() const { return m_Dragging; }
    DragDirection Direction() const { return m_Direction; }

    void SetPageIndex(int index);

    void OnBeginDrag(ui::PointerEventData& e) override;
    void OnDrag(ui::PointerEventData& e) override;
    void OnEndDrag(ui::PointerEventData& e) override;

protected:
    void OnAwake() override;
    void OnUpdate(float dt, float unscaledDt) override;

    void SetPages(int count, std::vector<float> positions);
    void SetTarget(std::optional<float> target) { m_TargetPosition = target; }
    // The glide speed (per second of game time) and the action after a drag, of the derived class.
    virtual float GlideSpeed() const = 0;
    virtual const std::function<void()>& DragEndAction() const = 0;
    // What a drag does with one page: snap to it, or leave the view alone.
    virtual bool SnapsToSinglePage() const = 0;

private:
    float CurrentPosition() const;

    ui::WeakRef<ui::ScrollRect> m_ScrollView;
    DragDirection m_Direction = DragDirection::None;
    glm::vec3 m_LastPointer{0.0f};
    std::vector<float> m_PagePositions;
    std::optional<float> m_TargetPosition = 0.0f;
    bool m_Dragging = false;
    int m_PageCount = 0;
    int m_CurrentPage = 0;
};

}  // namespace game
