/*
 * Turns a particle settings text into a checked ParticleSettings, and ties a ParticleRun to a game
 * object. Parse goes from JSON text to known keys to values; a failed check throws a Fault, which
 * Parse turns into an error message and a null result. A ParticleEffect registers with the
 * engine's render for its lifetime, and OnEnable or a call to Play starts its run. Step then picks
 * a clock and Simulate hands the run the object's current pose. The simulation state lives in the
 * run; the effect itself keeps only the clock switch.
 */
#include "platform/engine/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/AssetCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Material.h"

namespace eng {

namespace {

using nlohmann::json;

// Carries a refusal from any depth of the parsing helpers up to the catch in Parse, so they can
// return plain values. The text leaves out the source name, which Parse puts in front.
struct Fault {
    std::string what;
};
[[noreturn]] void Refuse(const std::string& what) { throw Fault{what}; }

// The type test must come first, since get<double>() throws the library's own exception on a
// non-number. The bound is tested on the double, because 1e30 still fits a float while a value
// such as 1e300 would not survive the narrowing.
float Finite(const json& v, const std::string& what)
{
    if (!v.is_number() || !std::isfinite(v.get<double>()) || std::abs(v.get<double>()) > 1e30)
        Refuse("\"" + what + "\" must hold finite numbers");
    return v.get<float>();
}

// A number or [min, max].
Vec2 Range(const json& j, const char* key, Vec2 fallback, float least)
{
    const auto it = j.find(key);
    // The fallback is returned as it is; the checks below apply to values from the text.
    if (it == j.end()) return fallback;
    Vec2 r;
    if (it->is_array()) {
        if (it->size() != 2) Refuse(std::string("\"") + key + "\" must be a number or [min, max]");
        r = {Finite((*it)[0], key), Finite((*it)[1], key)};
    } else {
        // A single number fills both ends, so 0.2 becomes the range 0.2 to 0.2.
        r = Vec2(Finite(*it, key));
    }
    // With least 0, [2, 1] is refused as backwards and [-1, 1] as too low. Equal ends pass.
    if (r.x > r.y || r.x < least)
        Refuse(std::string("\"") + key + "\" must not fall below " + std::to_string(least) + " or run backwards");
    return r;
}

Vec4 Color(const json& j, const char* key, Vec4 fallback)
{
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_array() || it->size() < 3 || it->size() > 4)
        Refuse(std::string("\"") + key + "\" must be 3 or 4 numbers");
    // Starting from ones makes a three-number colour opaque: [1, 0, 0] gives (1, 0, 0, 1).
    // Components are not clamped to 0..1.
    Vec4 c(1.0f);
    for (std::size_t i = 0; i < it->size(); ++i) c[int(i)] = Finite((*it)[i], key);
    return c;
}

}  // namespace

std::shared_ptr<ParticleSettings> ParticleSettings::Parse(std::string_view text, std::string_view source,
                                                          AssetCache& cache, std::string& error)
{
    const std::string where(source);
    std::optional<json> parsed = JsonText::Parse(text, source, 16, error);
    // JsonText::Parse was given the error string, so no message is added here.
    if (!parsed) return nullptr;
    json& j = *parsed;
    auto s = std::make_shared<ParticleSettings>();
    try {
        if (!j.is_object()) Refuse("the settings must be a JSON object");
        static constexpr std::string_view kKeys[] = {
            "duration", "loop",   "lifetime", "speed",    "size",     "startColor", "endColor", "gravity",
            "rate",     "bursts", "shape",    "material", "unscaled", "playOnShow", "seed",     "maxParticles"};
        // A misspelt key is refused here; otherwise its setting would quietly keep the default. A
        // new setting must be added to kKeys as well as read below.
        for (const auto& [key, value] : j.items())
            if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
                Refuse("unknown key \"" + key + "\"");
        const auto number = [&](const char* key, float fallback) {
            const auto it = j.find(key);
            return it == j.end() ? fallback : Finite(*it, key);
        };
        const auto flag = [&](const char* key, bool fallback) {
            const auto it = j.find(key);
            if (it == j.end()) return fallback;
            if (!it->is_boolean()) Refuse(std::string("\"") + key + "\" must be true or false");
            return it->get<bool>();
        };
        s->Duration = number("duration", 1.0f);
        if (s->Duration <= 0.0f) Refuse("\"duration\" must be above 0");
        s->Loop = flag("loop", false);
        s->Lifetime = Range(j, "lifetime", s->Lifetime, 0.0f);
        // Speed may be negative, which sends particles against the shape's direction; this floor
        // equals the bound in Finite, so it excludes nothing more.
        s->Speed = Range(j, "speed", s->Speed, -1e30f);
        s->Size = Range(j, "size", s->Size, 0.0f);
        s->StartColor = Color(j, "startColor", s->StartColor);
        // The start colour must be read first, as it is the fallback here: a text that gives only
        // "startColor" keeps that colour for the whole life instead of fading to white.
        s->EndColor = Color(j, "endColor", s->StartColor);
        s->Gravity = number("gravity", 0.0f);
        s->Rate = number("rate", 10.0f);
        if (s->Rate < 0.0f || s->Rate > 1e5f) Refuse("\"rate\" must lie between 0 and 100000");
        if (const auto it = j.find("bursts"); it != j.end()) {
            if (!it->is_array()) Refuse("\"bursts\" must be an array");
            for (const json& b : *it) {
                // Both keys present and a size of exactly 2 together rule out any further key.
                if (!b.is_object() || !b.contains("time") || !b.contains("count") || b.size() != 2)
                    Refuse("a burst is {\"time\": seconds, \"count\": particles}");
                const float t = Finite(b["time"], "time");
                // The range is tested as long long before the value is narrowed to int below. A
                // count written as 5.0 is not an integer to the library and is refused.
                if (!b["count"].is_number_integer() || b["count"].get<long long>() < 0 ||
                    b["count"].get<long long>() > 100000)
                    Refuse("a burst's \"count\" must be a whole number from 0 to 100000");
                if (t < 0.0f) Refuse("a burst's \"time\" must not be negative");
                s->Bursts.push_back({t, b["count"].get<int>()});
            }
            // ParticleRun walks the bursts with one index that moves forward, so they must be in
            // time order: times 1, 0, 0.5 become 0, 0.5, 1. Bursts at the same time keep their
            // order in the text.
            std::stable_sort(s->Bursts.begin(), s->Bursts.end(),
                             [](const Burst& a, const Burst& b) { return a.Time < b.Time; });
        }
        if (const auto it = j.find("shape"); it != j.end()) {
            if (!it->is_object() || !it->contains("kind") || !(*it)["kind"].is_string())
                Refuse("\"shape\" must be an object with a \"kind\"");
            for (const auto& [key, value] : it->items())
                if (key != "kind" && key != "radius" && key != "angle" && key != "size")
                    Refuse("unknown shape key \"" + key + "\"");
            const std::string kind = (*it)["kind"].get<std::string>();
            if (kind == "Point")
                s->Shape = EmitShape::Point;
            else if (kind == "Sphere")
                s->Shape = EmitShape::Sphere;
            else if (kind == "Cone")
                s->Shape = EmitShape::Cone;
            else if (kind == "Box")
                s->Shape = EmitShape::Box;
            else
                Refuse("unknown shape \"" + kind + "\"");
            // Radius and angle are pulled into range instead of refused: a radius of -1 becomes 0
            // and an angle of 120 becomes 90. Each is accepted with any kind, even one that does
            // not use it.
            if (it->contains("radius")) s->Radius = std::max(0.0f, Finite((*it)["radius"], "radius"));
            if (it->contains("angle")) s->Angle = std::clamp(Finite((*it)["angle"], "angle"), 0.0f, 90.0f);
            if (it->contains("size")) {
                const json& v = (*it)["size"];
                if (!v.is_array() || v.size() != 3) Refuse("\"size\" of a box must be three numbers");
                s->BoxSize = {Finite(v[0], "size"), Finite(v[1], "size"), Finite(v[2], "size")};
            }
        }
        if (const auto it = j.find("material"); it != j.end()) {
            if (!it->is_string()) Refuse("\"material\" must be an asset name");
            s->ParticleMaterial = cache.Get<Material>(it->get<std::string>());
        }
        s->Unscaled = flag("unscaled", false);
        s->PlayOnShow = flag("playOnShow", true);
        if (const auto it = j.find("seed"); it != j.end()) {
            // Negative numbers and fractions fail this test, and the seed keeps all 64 bits.
            if (!it->is_number_unsigned()) Refuse("\"seed\" must be a whole number not below 0");
            s->Seed = it->get<std::uint64_t>();
        }
        if (const auto it = j.find("maxParticles"); it != j.end()) {
            if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 100000)
                Refuse("\"maxParticles\" must be a whole number from 0 to 100000");
            s->MaxParticles = it->get<int>();
        }
    } catch (const Fault& f) {
        // The half-filled settings are dropped, so a caller gets either a fully checked object or
        // null.
        error = where + ": " + f.what;
        return nullptr;
    }
    return s;
}

// Settings go through SetSettings so that the clock switch is taken from them too. Nothing plays
// yet.
ParticleEffect::ParticleEffect(GameObject& owner, std::shared_ptr<const ParticleSettings> settings) : Behaviour(owner)
{
    owner.engine().Render().Add(*this);
    SetSettings(std::move(settings));
}

// Pairs with the Add in the constructor, so the render does not keep an effect that is gone.
ParticleEffect::~ParticleEffect() { gameObject().engine().Render().Remove(*this); }

// The run must take the settings first, because Settings() reads them back from it. A value set
// earlier by SetUnscaled is overwritten, and null settings give false.
void ParticleEffect::SetSettings(std::shared_ptr<const ParticleSettings> settings)
{
    m_Run.SetSettings(std::move(settings));
    m_Unscaled = Settings() && Settings()->Unscaled;
}

const std::shared_ptr<Material>& ParticleEffect::GetMaterial() const
{
    // The method returns a reference, so the case without settings needs a null pointer that
    // outlives the call.
    static const std::shared_ptr<Material> none;
    return Settings() ? Settings()->ParticleMaterial : none;
}

void ParticleEffect::OnEnable()
{
    // Starts this effect alone. A paused run resumes here instead of starting over.
    if (Settings() && Settings()->PlayOnShow) Play(false);
}

// The children are played with false, and this effect is skipped, so that none is played twice. A
// second Play would matter: the first one resumes a paused run, and the next would find it no
// longer paused and restart it.
void ParticleEffect::Play(bool withChildren)
{
    m_Run.Play();
    if (withChildren)
        for (ParticleEffect* e : gameObject().GetComponentsInChildren<ParticleEffect>(true))
            if (e != this) e->Play(false);
}

void ParticleEffect::Pause(bool withChildren)
{
    m_Run.Pause();
    if (withChildren)
        for (ParticleEffect* e : gameObject().GetComponentsInChildren<ParticleEffect>(true))
            if (e != this) e->Pause(false);
}

// Children get the same clear flag, so a whole tree either fades out or vanishes at once.
void ParticleEffect::Stop(bool withChildren, bool clear)
{
    m_Run.Stop(clear);
    if (withChildren)
        for (ParticleEffect* e : gameObject().GetComponentsInChildren<ParticleEffect>(true))
            if (e != this) e->Stop(false, clear);
}

void ParticleEffect::Step(const Time& time)
{
    // While the object or component is inactive, the run stands still with its particles and clock
    // kept.
    if (!IsActiveAndEnabled()) return;
    Simulate(m_Unscaled ? time.UnscaledDeltaTime : time.DeltaTime);
}

// Does not test for being active, unlike Step. The pose is read at each call, so a moving object
// leaves its earlier particles behind.
void ParticleEffect::Simulate(float dt)
{
    const Transform& t = transform();
    m_Run.Simulate(dt, t.Position(), t.Rotation());
}

}  // namespace eng
