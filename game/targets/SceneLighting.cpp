/*
 * Turns a scene file's JSON object into render settings and copies them to the engine on request.
 * The constructor passes each field through a typed reader; the readers share Field for lookup and
 * Refuse for errors, and leave a setting alone when its field is absent. Since a reader throws on
 * a wrong type, construction stops at the first bad field. Nothing reaches the engine until
 * ApplyLighting is called.
 */
#include "game/targets/SceneLighting.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/core/GameLog.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneBuildContext.h"

namespace game {

namespace {

using nlohmann::json;

[[noreturn]] void Refuse(std::string_view field, std::string_view expected)
{
    throw std::runtime_error("SceneLighting." + std::string(field) + ": expected " + std::string(expected));
}

// An explicit null counts as a missing field. The returned pointer refers into `fields`, so it is
// valid only while that object lives unchanged.
const json* Field(const json& fields, const char* name)
{
    const auto it = fields.find(name);
    return it == fields.end() || it->is_null() ? nullptr : &*it;
}

void ReadBool(const json& fields, const char* name, bool& out)
{
    if (const json* v = Field(fields, name)) {
        if (!v->is_boolean()) Refuse(name, "true or false");
        out = v->get<bool>();
    }
}

void ReadFloat(const json& fields, const char* name, float& out)
{
    if (const json* v = Field(fields, name)) {
        if (!v->is_number()) Refuse(name, "a number");
        out = v->get<float>();
    }
}

void ReadInt(const json& fields, const char* name, int& out)
{
    if (const json* v = Field(fields, name)) {
        // A value written as 2.0 is parsed as a float and refused here, though it is whole.
        if (!v->is_number_integer()) Refuse(name, "a whole number");
        out = v->get<int>();
    }
}

void ReadText(const json& fields, const char* name, std::string& out)
{
    if (const json* v = Field(fields, name)) {
        if (!v->is_string()) Refuse(name, "a text");
        out = v->get<std::string>();
    }
}

// [r, g, b] or [r, g, b, a]; alpha defaults to 1.
void ReadColor(const json& fields, const char* name, eng::Vec4& out)
{
    const json* v = Field(fields, name);
    if (v == nullptr) return;
    if (!v->is_array() || v->size() < 3 || v->size() > 4) Refuse(name, "a colour of 3 or 4 numbers");
    // Filled aside so that a bad element throws before `out` changes. For example, [0.2, 0.4, 0.6]
    // overwrites three components and gives (0.2, 0.4, 0.6, 1).
    eng::Vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_number()) Refuse(name, "a colour of 3 or 4 numbers");
        color[static_cast<int>(i)] = (*v)[i].get<float>();
    }
    out = color;
}

void ReadFogMode(const json& fields, eng::FogMode& out)
{
    std::string text;
    ReadText(fields, "fogMode", text);
    // A missing field, a null and an empty string all arrive here as empty text and keep the
    // current mode. Names are matched exactly, so "linear" is refused.
    if (text.empty()) return;
    if (text == "Linear") {
        out = eng::FogMode::Linear;
    } else if (text == "Exponential") {
        out = eng::FogMode::Exponential;
    } else if (text == "ExponentialSquared") {
        out = eng::FogMode::ExponentialSquared;
    } else {
        Refuse("fogMode", "Linear, Exponential or ExponentialSquared");
    }
}

void ReadAmbientMode(const json& fields, eng::AmbientMode& out)
{
    std::string text;
    ReadText(fields, "ambientMode", text);
    // Empty text keeps the current mode, as for the fog.
    if (text.empty()) return;
    if (text == "Skybox") {
        out = eng::AmbientMode::Skybox;
    } else if (text == "Trilight") {
        out = eng::AmbientMode::Trilight;
    } else if (text == "Flat") {
        out = eng::AmbientMode::Flat;
    } else {
        Refuse("ambientMode", "Skybox, Trilight or Flat");
    }
}

}  // namespace

SceneLighting::SceneLighting(eng::GameObject& owner, eng::RenderSettings settings)
    : eng::Component(owner), m_Settings(std::move(settings))
{}

SceneLighting::SceneLighting(eng::GameObject& owner, const nlohmann::json& fields,
                             const eng::SceneBuildContext& context)
    : eng::Component(owner)
{
    // The JSON library's find returns end() on anything but an object, so without this check an
    // array would pass as a component with no fields set.
    if (!fields.is_object()) throw std::runtime_error("SceneLighting: expected an object");
    eng::RenderSettings& s = m_Settings;
    ReadBool(fields, "fog", s.Fog);
    ReadFogMode(fields, s.FogMode);
    ReadFloat(fields, "fogStartDistance", s.FogStartDistance);
    ReadFloat(fields, "fogEndDistance", s.FogEndDistance);
    ReadColor(fields, "fogColor", s.FogColor);
    ReadFloat(fields, "fogDensity", s.FogDensity);
    ReadAmbientMode(fields, s.AmbientMode);
    ReadColor(fields, "ambientSkyColor", s.AmbientSkyColor);
    ReadColor(fields, "ambientEquatorColor", s.AmbientEquatorColor);
    ReadColor(fields, "ambientGroundColor", s.AmbientGroundColor);
    ReadFloat(fields, "ambientIntensity", s.AmbientIntensity);
    ReadText(fields, "skybox", s.Skybox);
    ReadText(fields, "sun", s.Sun);
    ReadFloat(fields, "reflectionIntensity", s.ReflectionIntensity);
    ReadInt(fields, "reflectionBounces", s.ReflectionBounces);
    ReadFloat(fields, "haloStrength", s.HaloStrength);
    ReadFloat(fields, "flareStrength", s.FlareStrength);
    ReadFloat(fields, "flareFadeSpeed", s.FlareFadeSpeed);
    // An empty name means no sun was asked for and gives no warning. An unknown name is logged
    // before it is cleared, because the message quotes it.
    if (!s.Sun.empty() && context.FindObject(s.Sun) == nullptr) {
        GameLog::LogWarning("SceneLighting in '{}': no sun object '{}'; the scene is lit without one", context.Source(),
                            s.Sun);
        s.Sun.clear();
    }
}

// Replaces the engine's settings as a whole, so no value from an earlier scene survives; the
// stored copy is unchanged and can be applied again.
void SceneLighting::ApplyLighting() const { gameObject().engine().GetRenderSettings() = m_Settings; }

}  // namespace game
