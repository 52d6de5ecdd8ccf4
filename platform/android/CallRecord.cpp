/*
 * Writes lists as comma-joined text, with one template doing the joining for the three element
 * types.
 */
#include "platform/android/CallRecord.h"

namespace android {

namespace {
template <class T, class F>
std::string JoinWith(std::span<const T> values, F&& text)
{
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        // The comma goes before every element but the first, so an empty list gives empty text.
        if (i != 0) out += ',';
        out += text(values[i]);
    }
    return out;
}
}  // namespace

std::string CallRecord::Join(std::span<const std::int64_t> values)
{
    return JoinWith(values, [](std::int64_t v) { return std::to_string(v); });
}

std::string CallRecord::Join(std::span<const int> values)
{
    return JoinWith(values, [](int v) { return std::to_string(v); });
}

std::string CallRecord::Join(std::span<const std::string> values)
{
    // Commas inside a text are not escaped.
    return JoinWith(values, [](const std::string& v) { return v; });
}

}  // namespace android
