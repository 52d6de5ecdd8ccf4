#pragma once
#include "platform/framework/localization/Language.h"

namespace game {

// One language's setting of a UITextLocalizedSizeFitter.
struct LocalizedFontSize {
    fw::Language Language = fw::Language::Unspecified;
    int FontSize = 14;
    bool IsNeedLineFeed = false;  // turn LineFeedChar into line breaks
    char16_t LineFeedChar = u'|';
};

}  // namespace game
