// Fuzzes the resource version list a server sends, and the bounded inflating of its resources.
// A list either is refused with a reason or holds only names that stay inside the read-write
// folder and survives the trip through its own text unchanged; inflating never yields more than
// the promised length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/resource/ResourceCodec.h"
#include "platform/framework/resource/ResourceVersionList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto list = fw::ResourceVersionList::Parse(text, error);
    if (!list) {
        if (error.empty()) std::abort();  // a refusal must say why
    } else {
        for (const fw::ResourceVersionEntry& entry : list->Resources()) {
            const std::string& name = entry.Name;
            if (!fw::ResourceVersionList::CheckResourceName(name).empty()) std::abort();
            if (name.front() == '/' || name == ".." || name.starts_with("../") ||
                name.find("/../") != std::string::npos || name.ends_with("/..") ||
                name.find('\\') != std::string::npos) {
                std::abort();
            }
        }
        const auto again = fw::ResourceVersionList::Parse(list->ToText(), error);
        if (!again || !(*again == *list)) std::abort();
    }

    // The same bytes as a compressed resource that promises a small length.
    const std::int64_t promised = size > 0 ? data[0] * 37 : 0;
    std::vector<std::uint8_t> out;
    const std::string refusal = fw::ResourceCodec::Inflate(std::span<const std::uint8_t>(data, size), promised, out);
    if (refusal.empty() ? static_cast<std::int64_t>(out.size()) != promised : false) std::abort();
    if (static_cast<std::int64_t>(out.size()) > promised + 64 * 1024) std::abort();
    return 0;
}
