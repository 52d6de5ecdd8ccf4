#pragma once
#include <chrono>

namespace android {

// How the simulated Android side plays one ad format. Times add to the back end's latency.
struct AdScript {
    using Duration = std::chrono::milliseconds;

    Duration LoadTime{0};   // from the load call to its answer
    int FailNextLoads = 0;  // the next N loads answer On_Exception
    bool FailAllLoads = false;
    bool ShowFails = false;  // a show of a loaded ad answers On_Exception
    bool Rewarded = true;    // the close's reward flag
    bool DuplicateClose = false;
    bool LateClose = false;  // a failed show still sends its close, after the watch time
    Duration WatchTime{0};   // from On_Display to the close, when no presenter shows the ad
};

}  // namespace android
