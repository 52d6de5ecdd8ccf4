#include "platform/framework/events/EventArgs.h"

#include <atomic>

namespace fw::detail {

int NextEventId()
{
    // Starts at 1 so 0 never names an event.
    static std::atomic<int> next{1};
    return next.fetch_add(1);
}

}  // namespace fw::detail
