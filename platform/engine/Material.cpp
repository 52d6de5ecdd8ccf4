/*
 * Stores a surface's shader, pass count, queue and named properties, and builds the same from
 * JSON. Setters for these bump m_Version after storing, so a holder can detect a change by
 * comparing numbers; getters leave it alone and answer a default for unset names. Parse checks
 * each part as it fills the material and returns it only when complete, otherwise null with a
 * message.
 */
#include "platform/engine/Material.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"
#include "platform/engine/Picture.h"
#include "platform/engine/RenderTarget.h"

namespace eng {

namespace {

using nlohmann::json;

// The maps compare with std::less<>, so the search takes the view directly and a std::string key
// is built only when the name is new.
template <class Map, class V>
void Put(Map& map, std::string_view name, V value)
{
    if (auto it = map.find(name); it != map.end())
        it->second = std::move(value);
    else
        map.emplace(std::string(name), std::move(value));
}

// Elements the array leaves out keep what `out` held before, so callers preload their defaults. On
// failure `out` may be partly written.
bool ReadNumbers(const json& value, int least, int most, Vec4& out)
{
    // `most` must not exceed 4, because each element is written to a Vec4 component.
    if (!value.is_array() || int(value.size()) < least || int(value.size()) > most) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        const double d = value[i].get<double>();
        // The range is tested while the number is still a double: 1e300 is finite there but does
        // not fit a float, and converting it would be undefined.
        if (!std::isfinite(d) || std::abs(d) > double(std::numeric_limits<float>::max())) return false;
        out[static_cast<int>(i)] = static_cast<float>(d);
    }
    return true;
}

}  // namespace

Material::Material(std::string shader) : m_Shader(shader.empty() ? kDefaultShader : std::move(shader)) {}

// The property maps are duplicated, but render targets and pictures inside them stay shared
// through their pointers. The version is not carried over, so the copy starts at 1. A new field
// has to be added here by hand, since the copy constructor is deleted.
std::shared_ptr<Material> Material::Copy() const
{
    auto copy = std::make_shared<Material>(m_Shader);
    copy->m_Name = m_Name;
    copy->m_Passes = m_Passes;
    copy->m_Queue = m_Queue;
    copy->m_Floats = m_Floats;
    copy->m_Colors = m_Colors;
    copy->m_Vectors = m_Vectors;
    copy->m_Textures = m_Textures;
    return copy;
}

void Material::SetShader(std::string shader)
{
    // An empty name keeps the old shader and leaves the version unchanged.
    if (shader.empty()) return;
    m_Shader = std::move(shader);
    ++m_Version;
}

void Material::SetPassCount(int passes)
{
    // 0 becomes 1 and 40 becomes 16. The version rises even when the clamped count equals the old
    // one.
    m_Passes = std::clamp(passes, 1, kMaxPasses);
    ++m_Version;
}

void Material::SetRenderQueue(int queue)
{
    m_Queue = queue;
    ++m_Version;
}

float Material::GetFloat(std::string_view name) const
{
    auto it = m_Floats.find(name);
    return it == m_Floats.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view name, float value)
{
    Put(m_Floats, name, value);
    ++m_Version;
}

Vec4 Material::GetColor(std::string_view name) const
{
    auto it = m_Colors.find(name);
    if (it != m_Colors.end()) return it->second;
    // The comparison is by text, so any spelling of "_Color" in the caller's own buffer gets
    // white.
    return name == kColor ? Vec4(1.0f) : Vec4(0.0f);
}

void Material::SetColor(std::string_view name, const Vec4& color)
{
    Put(m_Colors, name, color);
    ++m_Version;
}

Vec4 Material::GetVector(std::string_view name) const
{
    auto it = m_Vectors.find(name);
    return it == m_Vectors.end() ? Vec4(0.0f) : it->second;
}

void Material::SetVector(std::string_view name, const Vec4& value)
{
    Put(m_Vectors, name, value);
    ++m_Version;
}

Material::Texture Material::GetTexture(std::string_view name) const
{
    auto it = m_Textures.find(name);
    return it == m_Textures.end() ? Texture{} : it->second;
}

void Material::SetTexture(std::string_view name, std::string asset)
{
    // The whole Texture is replaced, so a target or picture set earlier under this name is
    // released and cannot win over the new asset.
    Put(m_Textures, name, Texture{std::move(asset), nullptr, nullptr});
    ++m_Version;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<RenderTarget> target)
{
    Put(m_Textures, name, Texture{{}, std::move(target), nullptr});
    ++m_Version;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Picture> picture)
{
    Put(m_Textures, name, Texture{{}, nullptr, std::move(picture)});
    ++m_Version;
}

void Material::SetTexture(std::string_view name, Texture texture)
{
    Put(m_Textures, name, std::move(texture));
    ++m_Version;
}

// Each kind has its own map, so one name may be set in several; a hit in one is enough.
bool Material::HasProperty(std::string_view name) const
{
    return m_Floats.contains(name) || m_Colors.contains(name) || m_Vectors.contains(name) || m_Textures.contains(name);
}

std::shared_ptr<Material> Material::Parse(std::string_view text, std::string_view source, std::string& error)
{
    const std::string where(source);
    // The accepted form nests three deep (document, group, number array), well within the 16
    // allowed.
    std::optional<json> parsed = JsonText::Parse(text, source, 16, error);
    if (!parsed) return nullptr;
    json& j = *parsed;
    const auto fail = [&](const std::string& what) {
        error = where + ": " + what;
        return nullptr;
    };
    if (!j.is_object()) return fail("a material must be a JSON object");
    static constexpr std::string_view kKeys[] = {"shader", "passes",  "queue",   "floats",
                                                 "colors", "vectors", "textures"};
    // A misspelt key such as "color" is reported here instead of being silently skipped.
    for (const auto& [key, value] : j.items())
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
            return fail("unknown key \"" + key + "\"");
    const auto shader = j.find("shader");
    if (shader == j.end() || !shader->is_string() || shader->get_ref<const std::string&>().empty())
        return fail("\"shader\" must be a non-empty text");
    auto m = std::make_shared<Material>(shader->get<std::string>());
    m->m_Name = where;
    if (auto it = j.find("passes"); it != j.end()) {
        // The value is read as long long before it is narrowed: 4294967297 is refused here, where
        // an int could have wrapped to 1. A fraction such as 1.5 fails the integer test.
        if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > kMaxPasses)
            return fail("\"passes\" must be a whole number from 1 to " + std::to_string(kMaxPasses));
        m->m_Passes = it->get<int>();
    }
    if (auto it = j.find("queue"); it != j.end()) {
        // These bounds hold for files only; SetRenderQueue takes any int.
        if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 10000)
            return fail("\"queue\" must be a whole number from 0 to 10000");
        m->m_Queue = it->get<int>();
    }
    // Null means the group is absent, which is allowed. The pointer refers into `j`, so it is
    // valid only while the parsed document lives.
    const auto group = [&](const char* key) -> const json* {
        auto it = j.find(key);
        return it == j.end() ? nullptr : &*it;
    };
    if (const json* g = group("floats")) {
        if (!g->is_object()) return fail("\"floats\" must be an object");
        for (const auto& [name, value] : g->items()) {
            Vec4 v(0.0f);
            // The single number is wrapped in a one-element array to share the finite and range
            // checks; a nested array or text fails as not a number.
            if (!ReadNumbers(json::array({value}), 1, 1, v))
                return fail("float \"" + name + "\" must be a finite number");
            m->m_Floats[name] = v.x;
        }
    }
    if (const json* g = group("colors")) {
        if (!g->is_object()) return fail("\"colors\" must be an object");
        for (const auto& [name, value] : g->items()) {
            // Alpha is preloaded, so [1, 0, 0] gives (1, 0, 0, 1).
            Vec4 v(0.0f, 0.0f, 0.0f, 1.0f);
            if (!ReadNumbers(value, 3, 4, v)) return fail("colour \"" + name + "\" must be 3 or 4 finite numbers");
            m->m_Colors[name] = v;
        }
    }
    if (const json* g = group("vectors")) {
        if (!g->is_object()) return fail("\"vectors\" must be an object");
        for (const auto& [name, value] : g->items()) {
            Vec4 v(0.0f);
            if (!ReadNumbers(value, 2, 4, v)) return fail("vector \"" + name + "\" must be 2 to 4 finite numbers");
            m->m_Vectors[name] = v;
        }
    }
    if (const json* g = group("textures")) {
        if (!g->is_object()) return fail("\"textures\" must be an object");
        for (const auto& [name, value] : g->items()) {
            if (!value.is_string()) return fail("texture \"" + name + "\" must be an asset name");
            // Only the name is stored; whether such an asset exists is not checked here.
            m->m_Textures[name] = Texture{value.get<std::string>(), nullptr, nullptr};
        }
    }
    return m;
}

}  // namespace eng
