#pragma once
#include <functional>

#include "game/frame/widgets/ScrollPager.h"

namespace game {

// Paging for a strip of cards where the page is the card brought to the centre of the view
// (the main menu's gun carousel).
class UICenterOnChild : public ScrollPager {
public:
    // Pages for `count` cards of width `itemWidth` in the scroll view's width; `shift` tunes where
    // the first and last cards stop. Refused, with an error logged, for a width or shift of 0.
    void SetupPages(float itemWidth, int count, float shift);

    float ScrollSpeed() const { return scrollSpeed; }
    void SetScrollSpeed(float speed) { scrollSpeed = speed; }
    void SetDragEndCallback(std::function<void()> action) { dragEndCallback = std::move(action); }

protected:
    float GlideSpeed() const override { return scrollSpeed; }
    const std::function<void()>& DragEndAction() const override { return dragEndCallback; }
    bool SnapsToSinglePage() const override { return true; }

private:
    float scrollSpeed = 8.0f;
    std::function<void()> dragEndCallback;
};

}  // namespace game
