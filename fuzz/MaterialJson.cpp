// Fuzzes the material reader: any text is refused with a message or read into a material whose
// copy holds the same properties.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/Material.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto m = eng::Material::Parse(text, "materials/Fuzz.json", error);
    if (!m) {
        if (error.empty()) std::abort();
        return 0;
    }
    const auto copy = m->Copy();
    if (copy->Floats() != m->Floats() || copy->Colors() != m->Colors() || copy->Textures() != m->Textures() ||
        copy->Shader() != m->Shader() || copy->PassCount() != m->PassCount())
        std::abort();
    return 0;
}
