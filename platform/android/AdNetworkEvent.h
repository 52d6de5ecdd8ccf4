#pragma once
// What an ad network's SDK reports about one ad unit. Each SDK gives the game some of these per
// format; the game's adapters say which they take and what they do with each.
namespace android {

enum class AdNetworkEvent {
    Initialized,     // the SDK has started (no unit)
    Loaded,          // an ad of the unit is ready to show
    LoadFailed,      // no ad came (the detail says why)
    NoFill,          // a second load-failure report some SDKs send beside the first
    Displayed,       // the ad is on screen (a rewarded video's play started)
    DisplayFailed,   // the ad could not be put on screen
    Clicked,         // the player tapped the ad
    Dismissed,       // the ad has left the screen (the report's flag: a rewarded video earned its reward)
    Collapsed,       // a banner's second close report
    Refreshed,       // a banner's own reload
    ReceivedReward,  // a rewarded video has earned its reward
    RevenuePaid,     // the ad was paid for
    Impression,      // a native ad was seen
};

}  // namespace android
