/*
 * Works out the scroll position that centres each card and passes the list to ScrollPager, which
 * does the paging.
 */
#include "game/frame/widgets/UICenterOnChild.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/core/GameLog.h"
#include "platform/ui/Node.h"

namespace game {

void UICenterOnChild::SetupPages(float itemWidth, int count, float shift)
{
    // Written as a negated comparison so that a NaN width is refused as well.
    if (!(itemWidth > 0.0f) || shift == 0.0f || !std::isfinite(shift)) {
        GameLog::LogError("pages of '{}' need a positive card width and a shift (got {}, {})", GetNode().Path(),
                          itemWidth, shift);
        return;
    }
    const float v = GetNode().Transform().Size().x / itemWidth;
    const int n = std::max(0, count);
    const float k = std::fmod(v, shift) + std::trunc(v) - shift;
    // v is how many cards fit, o how many at each end cannot be centred. With v = 5 and shift 4, k
    // is 2 and o is 2; nine cards then give 0 for pages 0 to 2, then 0.25, 0.5, 0.75, and 1 from
    // page 6 on.
    const float o = v - k - 1.0f;

    std::vector<float> positions;
    positions.reserve(static_cast<std::size_t>(n));
    const float fn = static_cast<float>(n);
    for (int page = 0; page < n; ++page) {
        const float i = static_cast<float>(page);
        if (o > i) {
            positions.push_back(0.0f);
        } else if (i >= fn - o) {
            positions.push_back(1.0f);
        } else if (fn == v) {
            // Exactly as many cards as fit: the strip cannot scroll, every card is at the start.
            positions.push_back(0.0f);
        } else {
            positions.push_back(std::clamp((i - o) / (fn - v), 0.0f, 1.0f));
        }
    }
    SetPages(n, std::move(positions));
}

}  // namespace game
