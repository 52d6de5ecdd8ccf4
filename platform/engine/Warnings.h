#pragma once
// Where the engine's own warnings go (a missing asset, an unknown animator parameter). The default
// writes to stderr; the framework routes them to its log. Main thread.
#include <functional>
#include <string_view>

namespace eng {

using WarningSink = std::function<void(std::string_view)>;

void Warn(std::string_view message);
// An empty sink restores the default.
void SetWarningSink(WarningSink sink);

}  // namespace eng
