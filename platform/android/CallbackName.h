#pragma once
#include <string_view>

namespace android {

// The callbacks the Android side makes into the game, by method name, with their argument lists.
struct CallbackName {
    static constexpr std::string_view InitSuccess = "OnInit_Success";  // -
    static constexpr std::string_view LoadFinish = "OnLoad_Finish";    // ad type, placement
    static constexpr std::string_view Display = "On_Display";          // ad type
    static constexpr std::string_view Exception = "On_Exception";      // ad type, message
    static constexpr std::string_view VideoClose = "OnVedio_Close";    // ad type, placement, "true"/"false"
    static constexpr std::string_view VideoClick = "OnVedio_Click";    // ad type
    static constexpr std::string_view PaySuccess = "On_PaySuccess";    // purchase kind, order text
    static constexpr std::string_view PayFail = "On_PayFail";          // purchase kind, message
};

}  // namespace android
