#pragma once
#include <string_view>

namespace android {

// The purchase-kind texts of the payment callbacks, and the purchase call's numbers for them.
struct PayKind {
    static constexpr std::string_view InApp = "inapp";
    static constexpr std::string_view Subscription = "subs";
    static constexpr int IN_APP = 0;
    static constexpr int SUBSCRIPTION = 1;
};

}  // namespace android
