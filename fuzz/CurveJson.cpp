// Fuzzes the curve reader: any JSON is refused with a message or read into a curve that can be
// evaluated anywhere and comes back the same through its JSON form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/Curve.h"
#include "platform/engine/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!eng::JsonText::NestingWithin(text, 64)) return 0;
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    std::string error;
    const auto curve = eng::Curve::FromJson(j, error);
    if (!curve) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const float t : {-1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 2.0f, 1e6f}) (void)curve->Evaluate(t);
    const auto again = eng::Curve::FromJson(curve->ToJson(), error);
    if (!again || !(*again == *curve)) std::abort();
    return 0;
}
