/*
 * Turns the JSON fields of a component into typed values. The constructor refuses unknown keys up
 * front, then each reader looks its key up through Raw, gives the fallback when it is absent, and
 * checks kind and range before converting. Errors leave as exceptions through Fail, which does not
 * return, so code after a check can rely on it.
 */
#include "platform/engine/ComponentFields.h"

#include <cmath>
#include <stdexcept>

namespace eng {

using nlohmann::json;

namespace {
float Finite(std::string_view key, const json& v)
{
    if (!v.is_number()) ComponentFields::Fail(key, "must hold numbers");
    const double d = v.get<double>();
    // Checked as a double, before narrowing: 1e39 is finite here but too large for a float.
    if (!std::isfinite(d) || std::abs(d) > 3.0e38) ComponentFields::Fail(key, "must hold finite numbers");
    return static_cast<float>(d);
}
}  // namespace

// Keeps only a reference to the JSON, which must outlive this object.
ComponentFields::ComponentFields(const json& fields, std::initializer_list<std::string_view> known) : m_Fields(fields)
{
    if (!fields.is_object()) throw std::invalid_argument("the fields must be a JSON object");
    for (const auto& [key, value] : fields.items()) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || k == key;
        if (!ok) throw std::invalid_argument("unknown field \"" + key + "\"");
    }
}

void ComponentFields::Fail(std::string_view key, const std::string& what)
{
    throw std::invalid_argument("field \"" + std::string(key) + "\" " + what);
}

// A key whose value is null still counts as present, so the typed readers refuse it instead of
// using the fallback.
const json* ComponentFields::Raw(std::string_view key) const
{
    const auto it = m_Fields.find(key);
    return it == m_Fields.end() ? nullptr : &*it;
}

bool ComponentFields::Has(std::string_view key) const { return Raw(key) != nullptr; }

float ComponentFields::Float(std::string_view key, float fallback, float least, float most) const
{
    const json* v = Raw(key);
    if (!v) return fallback;
    const float f = Finite(key, *v);
    // Both limits are allowed values. The fallback returned above is not checked against them.
    if (f < least || f > most) Fail(key, "must lie between " + std::to_string(least) + " and " + std::to_string(most));
    return f;
}

int ComponentFields::Int(std::string_view key, int fallback, int least, int most) const
{
    const json* v = Raw(key);
    if (!v) return fallback;
    // A number written as 2.0 is refused too, since the parser stores it as floating point.
    if (!v->is_number_integer()) Fail(key, "must be a whole number");
    const long long i = v->get<long long>();
    if (i < least || i > most) Fail(key, "must lie between " + std::to_string(least) + " and " + std::to_string(most));
    return static_cast<int>(i);
}

bool ComponentFields::Bool(std::string_view key, bool fallback) const
{
    const json* v = Raw(key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(key, "must be true or false");
    return v->get<bool>();
}

Vec3 ComponentFields::Vector3(std::string_view key, const Vec3& fallback) const
{
    const json* v = Raw(key);
    if (!v) return fallback;
    if (!v->is_array() || v->size() != 3) Fail(key, "must be an array of three numbers");
    return {Finite(key, (*v)[0]), Finite(key, (*v)[1]), Finite(key, (*v)[2])};
}

Vec4 ComponentFields::Color(std::string_view key, const Vec4& fallback) const
{
    const json* v = Raw(key);
    if (!v) return fallback;
    if (!v->is_array() || v->size() < 3 || v->size() > 4) Fail(key, "must be an array of 3 or 4 numbers");
    // Starts from ones rather than the fallback, so [0.2, 0.4, 0.6] gets alpha 1 whatever alpha
    // the fallback has.
    Vec4 c(1.0f);
    for (std::size_t i = 0; i < v->size(); ++i) c[static_cast<int>(i)] = Finite(key, (*v)[i]);
    return c;
}

Vec4 ComponentFields::Vector4(std::string_view key, const Vec4& fallback) const
{
    const json* v = Raw(key);
    if (!v) return fallback;
    if (!v->is_array() || v->size() < 2 || v->size() > 4) Fail(key, "must be an array of 2 to 4 numbers");
    // Starts from the fallback, so [5, 6] over (1, 2, 3, 4) gives (5, 6, 3, 4).
    Vec4 c = fallback;
    for (std::size_t i = 0; i < v->size(); ++i) c[static_cast<int>(i)] = Finite(key, (*v)[i]);
    return c;
}

std::string ComponentFields::Text(std::string_view key, std::string fallback) const
{
    const json* v = Raw(key);
    if (!v) return fallback;
    if (!v->is_string()) Fail(key, "must be a text");
    return v->get<std::string>();
}

std::vector<std::string> ComponentFields::Texts(std::string_view key) const
{
    std::vector<std::string> out;
    const json* v = Raw(key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "must be an array of texts");
    for (const json& e : *v) {
        if (!e.is_string()) Fail(key, "must be an array of texts");
        out.push_back(e.get<std::string>());
    }
    return out;
}

LayerMask ComponentFields::Mask(std::string_view key, LayerMask fallback) const
{
    if (!Has(key)) return fallback;
    // Starts from no layers, not from the fallback: an empty array gives an empty mask, and a name
    // listed twice changes nothing.
    LayerMask mask = 0;
    for (const std::string& name : Texts(key)) {
        const int layer = Layers::NameToLayer(name);
        if (layer < 0) Fail(key, "names no layer \"" + name + "\"");
        mask |= Layers::MaskOf(layer);
    }
    return mask;
}

}  // namespace eng
