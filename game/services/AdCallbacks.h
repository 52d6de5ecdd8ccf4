#pragma once
#include <functional>
#include <string>

namespace game {

// The callbacks of one ad format's controller; the back end and the network adapters call them.
// Each may be empty.
struct AdCallbacks {
    std::function<void(const std::string& placement)> OnLoaded;
    std::function<void(const std::string& placement, const std::string& network, float value)> OnRevenuePaid;
    std::function<void(const std::string& placement)> OnClosed;
    std::function<void(const std::string& placement, bool rewarded)> OnRewardClosed;
    std::function<void(const std::string& placement, const std::string& message)> OnFailed;
    // A full-screen ad of the format is on screen: a failure from now on is the next ad's load.
    std::function<void(const std::string& placement)> OnDisplayed;
};

}  // namespace game
