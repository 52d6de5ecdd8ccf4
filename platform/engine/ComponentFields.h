#pragma once
// Reads the fields of one component entry of a scene or prefab file. Any key the component does
// not know, or a value of the wrong kind, throws std::invalid_argument with a message that names the
// field; the scene builder then skips the component with that warning.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"

namespace eng {

class ComponentFields {
public:
    ComponentFields(const nlohmann::json& fields, std::initializer_list<std::string_view> known);

    bool Has(std::string_view key) const;
    float Float(std::string_view key, float fallback, float least = -3.0e38f, float most = 3.0e38f) const;
    int Int(std::string_view key, int fallback, int least, int most) const;
    bool Bool(std::string_view key, bool fallback) const;
    Vec3 Vector3(std::string_view key, const Vec3& fallback) const;
    // [r, g, b] or [r, g, b, a]; alpha 1 when left out.
    Vec4 Color(std::string_view key, const Vec4& fallback) const;
    // Two to four numbers; the rest from the fallback.
    Vec4 Vector4(std::string_view key, const Vec4& fallback) const;
    std::string Text(std::string_view key, std::string fallback = {}) const;
    std::vector<std::string> Texts(std::string_view key) const;
    // An array of layer names of the layer table.
    LayerMask Mask(std::string_view key, LayerMask fallback) const;
    template <class E>
    E Enum(std::string_view key, E fallback, std::optional<E> (*parse)(std::string_view)) const
    {
        if (!Has(key)) return fallback;
        const std::string name = Text(key);
        const std::optional<E> value = parse(name);
        if (!value) Fail(key, "has no value \"" + name + "\"");
        return *value;
    }
    // The raw value, or nullptr.
    const nlohmann::json* Raw(std::string_view key) const;

    [[noreturn]] static void Fail(std::string_view key, const std::string& what);

private:
    const nlohmann::json& m_Fields;
};

}  // namespace eng
