/*
 * Spreads the pages evenly over the normalized scroll range; five pages stand at 0, 0.25, 0.5,
 * 0.75 and 1.
 */
#include "game/frame/widgets/UIChildInterpose.h"

#include <vector>

namespace game {

void UIChildInterpose::SetPageCount(int count)
{
    std::vector<float> positions;
    if (count >= 2) {
        const float step = 1.0f / static_cast<float>(count - 1);
        for (int i = 0; i < count; ++i) positions.push_back(static_cast<float>(i) * step);
    } else {
        // The pager starts with a target of 0, so without this the view would glide to that end.
        SetTarget(std::nullopt);
    }
    SetPages(count, std::move(positions));
}

}  // namespace game
