#pragma once
#include <functional>

#include "game/frame/widgets/ScrollPager.h"

namespace game {

// Paging in even steps from one end of the scroll view to the other (the refit form's strips,
// the shop panels).
class UIChildInterpose : public ScrollPager {
public:
    // Pages at i / (count - 1). Fewer than two pages give no step to page by: the view is left
    // where it is.
    void SetPageCount(int count);

    float ScrollVelocity() const { return mCcrollVelocity; }
    void SetScrollVelocity(float speed) { mCcrollVelocity = speed; }
    void SetDragEndAction(std::function<void()> action) { mDragEndAction = std::move(action); }

protected:
    float GlideSpeed() const override { return mCcrollVelocity; }
    const std::function<void()>& DragEndAction() const override { return mDragEndAction; }
    bool SnapsToSinglePage() const override { return false; }

private:
    float mCcrollVelocity = 8.0f;
    std::function<void()> mDragEndAction;
};

}  // namespace game
