#pragma once
#include "platform/framework/Language.h"

namespace game {

// One language's setting of a UITextLocalizedSizeFitter.
struct LocalizedFontSize {
    fw::Language language = fw::Language::Unspecified;
    int fontSize = 14;
    bool isNeedLineFeed = false;  // turn LineFeedChar into line breaks
    char16_t LineFeedChar = u'|';
};

}  // namespace game
