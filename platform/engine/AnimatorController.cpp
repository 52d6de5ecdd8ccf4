/*
 * Turns the JSON text of a controller into lists of parameters, states and transitions that refer
 * to each other by index, and finds entries in them by name. Parse reads the parameters first,
 * then the states, then the default state and the transitions, because each part looks names up in
 * the lists filled before it. Clips come from models fetched through the asset cache. The small
 * helpers check one JSON value each and throw on the first fault; Parse catches that, so a refused
 * text yields nullptr and a message, never a half-filled controller.
 */
#include "platform/engine/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Model.h"

namespace eng {

namespace {

using nlohmann::json;

// Carries the message from a failed check up to the catch in Parse. It has no standard base class,
// so a handler for std::exception does not catch it, and Refuse must only run inside Parse's try
// block.
struct Fault {
    std::string what;
};
// Never returns, so the lines after a check may use the iterator or index it tested without an
// else branch.
[[noreturn]] void Refuse(const std::string& what) { throw Fault{what}; }

// Runs first on each object. Without it a misspelt key would silently fall back to its default,
// and the operator[] lookups that follow need j to be an object.
void Keys(const json& j, const std::string& at, std::initializer_list<std::string_view> known)
{
    if (!j.is_object()) Refuse(at + " must be an object");
    for (const auto& [key, value] : j.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) Refuse(at + ": unknown key \"" + key + "\"");
}

// For required keys: a missing, empty or non-text value ends the parse. The reference points into
// the JSON document, so it holds only while that document stays alive and unchanged.
const std::string& Text(const json& j, const char* key, const std::string& at)
{
    const auto it = j.find(key);
    if (it == j.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
        Refuse(at + ": \"" + key + "\" must be a non-empty text");
    return it->get_ref<const std::string&>();
}

// Only a missing key yields the fallback; an explicit null is refused as not a number. The 1e30
// bound lies below the largest float, about 3.4e38, so narrowing from double cannot overflow to
// infinity.
float Number(const json& j, const char* key, float fallback, const std::string& at)
{
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number() || !std::isfinite(it->get<double>()) || std::abs(it->get<double>()) > 1e30)
        Refuse(at + ": \"" + key + "\" must be a finite number");
    return it->get<float>();
}

// Takes JSON booleans only, so 0 or 1 is refused rather than converted.
bool Flag(const json& j, const char* key, bool fallback, const std::string& at)
{
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) Refuse(at + ": \"" + key + "\" must be true or false");
    return it->get<bool>();
}

}  // namespace

// Gives -1 for an unknown name. Parse also calls it while the list is still growing, when it sees
// only the states read so far; that is how a repeated name is noticed.
int AnimatorController::FindState(std::string_view name) const
{
    for (std::size_t i = 0; i < States.size(); ++i)
        if (States[i].Name == name) return int(i);
    return -1;
}

// Gives -1 for an unknown name. States and conditions store the index, so it stays right only
// while the order of Parameters does not change.
int AnimatorController::FindParameter(std::string_view name) const
{
    for (std::size_t i = 0; i < Parameters.size(); ++i)
        if (Parameters[i].Name == name) return int(i);
    return -1;
}

// Goes through the states in order and returns the first match, so when two models supply clips of
// the same name, the earlier state decides which one comes back.
std::shared_ptr<const AnimationClip> AnimatorController::FindClip(std::string_view name) const
{
    for (const AnimatorState& s : States) {
        if (s.Clip && s.Clip->Name == name) return s.Clip;
        for (const BlendClip& b : s.Blend)
            if (b.Clip && b.Clip->Name == name) return b.Clip;
    }
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view source,
                                                              AssetCache& cache, std::string& error)
{
    const std::string where(source);
    std::optional<json> parsed = JsonText::Parse(text, source, 32, error);
    if (!parsed) return nullptr;
    json& j = *parsed;
    auto c = std::make_shared<AnimatorController>();
    c->Name = where;
    try {
        Keys(j, "the controller",
             {"model", "parameters", "states", "defaultState", "transitions", "rootMotionNode", "leftArm"});
        std::string model;
        if (j.contains("model")) model = Text(j, "model", "the controller");
        // A clip reference is either a text, which takes the clip from the default model, or an
        // object that names both model and clip. With "model" set to "models/Man.glb", "Idle"
        // means the Idle clip of that file, while an object naming "models/Other.glb" ignores the
        // default.
        const auto clipOf = [&](const json& ref, const std::string& at) -> std::shared_ptr<const AnimationClip> {
            std::string modelName = model, clipName;
            if (ref.is_string()) {
                clipName = ref.get<std::string>();
            } else {
                Keys(ref, at, {"model", "name"});
                modelName = Text(ref, "model", at);
                clipName = Text(ref, "name", at);
            }
            // Only the text form can get here without a model, since Text refuses an empty name in
            // the object form.
            if (modelName.empty()) Refuse(at + ": no model to take clip \"" + clipName + "\" from");
            std::string why;
            const auto m = cache.Get<Model>(modelName, &why);
            if (!m) Refuse(at + ": model " + modelName + " is not available: " + why);
            auto clip = m->FindClip(clipName);
            if (!clip) Refuse(at + ": model " + modelName + " has no clip \"" + clipName + "\"");
            return clip;
        };
        // Treats a missing section as an empty list, so its loop runs zero times. The empty value
        // is static because the lambda returns a reference, which must outlive the call.
        const auto array = [&](const char* key) -> const json& {
            static const json empty = json::array();
            const auto it = j.find(key);
            if (it == j.end()) return empty;
            if (!it->is_array()) Refuse(std::string("\"") + key + "\" must be an array");
            return *it;
        };
        for (const json& p : array("parameters")) {
            // The size of the list is the index of the entry being read, as each one is appended
            // before the next begins: the third parameter is reported as "parameter 2".
            const std::string at = "parameter " + std::to_string(c->Parameters.size());
            Keys(p, at, {"name", "type", "default"});
            AnimatorParameter out;
            out.Name = Text(p, "name", at);
            if (c->FindParameter(out.Name) >= 0) Refuse(at + ": a second parameter \"" + out.Name + "\"");
            const std::string& type = Text(p, "type", at);
            if (type == "float")
                out.Type = ParameterType::Float;
            else if (type == "int")
                out.Type = ParameterType::Int;
            else if (type == "bool")
                out.Type = ParameterType::Bool;
            else if (type == "trigger")
                out.Type = ParameterType::Trigger;
            else
                Refuse(at + ": unknown type \"" + type + "\"");
            // Defaults of every type are kept in one float, so flags become 1 or 0.
            if (out.Type == ParameterType::Bool || out.Type == ParameterType::Trigger)
                out.Default = Flag(p, "default", false, at) ? 1.0f : 0.0f;
            else
                out.Default = Number(p, "default", 0.0f, at);
            // The file may give an int parameter a fraction. Halves round away from zero: 2.5
            // becomes 3 and -2.5 becomes -3.
            if (out.Type == ParameterType::Int) out.Default = std::round(out.Default);
            c->Parameters.push_back(std::move(out));
        }
        // Turns a parameter name into its index and checks that the type suits the place of use.
        // It relies on the parameter loop above having finished.
        const auto param = [&](const std::string& name, const std::string& at,
                               std::initializer_list<ParameterType> kinds) {
            const int i = c->FindParameter(name);
            if (i < 0) Refuse(at + ": no parameter \"" + name + "\"");
            if (std::find(kinds.begin(), kinds.end(), c->Parameters[std::size_t(i)].Type) == kinds.end())
                Refuse(at + ": parameter \"" + name + "\" is of the wrong type");
            return i;
        };
        const json& states = array("states");
        // DefaultState starts at 0, which needs a first state to point to.
        if (states.empty()) Refuse("a controller needs at least one state");
        for (const json& s : states) {
            const std::string at = "state " + std::to_string(c->States.size());
            Keys(s, at, {"name", "clip", "blend", "speed", "speedParameter", "loop", "events"});
            AnimatorState out;
            out.Name = Text(s, "name", at);
            if (c->FindState(out.Name) >= 0) Refuse(at + ": a second state \"" + out.Name + "\"");
            const bool hasClip = s.contains("clip"), hasBlend = s.contains("blend");
            // Equal flags mean both keys or neither, and in both cases it would be unclear what
            // the state plays.
            if (hasClip == hasBlend) Refuse(at + ": needs either a \"clip\" or a \"blend\"");
            if (hasClip) out.Clip = clipOf(s["clip"], at + " clip");
            if (hasBlend) {
                const json& b = s["blend"];
                Keys(b, at + " blend", {"x", "y", "clips"});
                out.BlendX = param(Text(b, "x", at + " blend"), at, {ParameterType::Float});
                if (b.contains("y")) out.BlendY = param(Text(b, "y", at + " blend"), at, {ParameterType::Float});
                const auto clips = b.find("clips");
                if (clips == b.end() || !clips->is_array() || clips->empty())
                    Refuse(at + ": a blend needs a non-empty \"clips\" array");
                for (const json& e : *clips) {
                    const std::string bat = at + " blend clip " + std::to_string(out.Blend.size());
                    Keys(e, bat, {"clip", "at"});
                    if (!e.contains("clip")) Refuse(bat + ": no \"clip\"");
                    BlendClip bc;
                    bc.Clip = clipOf(e["clip"], bat);
                    const auto atv = e.find("at");
                    // "y" has to be read before the clips, because it decides how many numbers
                    // each "at" holds: a pair such as [-1, 0] with it, a single number such as
                    // [0.5] without it, when BlendY is still -1. In the second case the other
                    // component of At stays 0.
                    const std::size_t dims = out.BlendY >= 0 ? 2 : 1;
                    if (atv == e.end() || !atv->is_array() || atv->size() != dims)
                        Refuse(bat + ": \"at\" must hold " + std::to_string(dims) + " number(s)");
                    for (std::size_t k = 0; k < dims; ++k) {
                        if (!(*atv)[k].is_number() || !std::isfinite((*atv)[k].get<double>()))
                            Refuse(bat + ": \"at\" must hold finite numbers");
                        bc.At[int(k)] = (*atv)[k].get<float>();
                    }
                    out.Blend.push_back(std::move(bc));
                }
            }
            out.Speed = Number(s, "speed", 1.0f, at);
            if (s.contains("speedParameter"))
                out.SpeedParameter = param(Text(s, "speedParameter", at), at, {ParameterType::Float});
            out.Loop = Flag(s, "loop", true, at);
            // Events keep the order of the file and are not sorted, so code that walks them must
            // not expect rising times. An event without a "time" gets 0.
            if (const auto ev = s.find("events"); ev != s.end()) {
                if (!ev->is_array()) Refuse(at + ": \"events\" must be an array");
                for (const json& e : *ev) {
                    const std::string eat = at + " event " + std::to_string(out.Events.size());
                    Keys(e, eat, {"name", "time"});
                    const float t = Number(e, "time", 0.0f, eat);
                    if (t < 0.0f) Refuse(eat + ": \"time\" must not be negative");
                    out.Events.push_back({Text(e, "name", eat), t});
                }
            }
            c->States.push_back(std::move(out));
        }
        // Resolved after the state loop, so the default may stand anywhere in the list. Without
        // the key the index stays 0, the first state.
        if (j.contains("defaultState")) {
            c->DefaultState = c->FindState(Text(j, "defaultState", "the controller"));
            if (c->DefaultState < 0) Refuse("\"defaultState\" names no state");
        }
        // File order is kept, as the animator takes the first transition that holds.
        for (const json& t : array("transitions")) {
            const std::string at = "transition " + std::to_string(c->Transitions.size());
            Keys(t, at, {"from", "to", "duration", "exitTime", "offset", "conditions"});
            AnimatorTransition out;
            const std::string& from = Text(t, "from", at);
            // "any" is a reserved word here and leaves From at -1. A state that is itself named
            // "any" can be a destination, but cannot be picked as a source.
            if (from != "any") {
                out.From = c->FindState(from);
                if (out.From < 0) Refuse(at + ": \"from\" names no state \"" + from + "\"");
            }
            out.To = c->FindState(Text(t, "to", at));
            if (out.To < 0) Refuse(at + ": \"to\" names no state");
            out.Duration = Number(t, "duration", 0.0f, at);
            if (out.Duration < 0.0f) Refuse(at + ": \"duration\" must not be negative");
            // The optional stays empty when the key is missing, which keeps "no exit time" apart
            // from an exit time of 0.
            if (t.contains("exitTime")) out.ExitTime = Number(t, "exitTime", 0.0f, at);
            out.Offset = Number(t, "offset", 0.0f, at);
            if (const auto conds = t.find("conditions"); conds != t.end()) {
                if (!conds->is_array()) Refuse(at + ": \"conditions\" must be an array");
                for (const json& k : *conds) {
                    const std::string kat = at + " condition " + std::to_string(out.Conditions.size());
                    Keys(k, kat, {"parameter", "mode", "value"});
                    AnimatorCondition cond;
                    const std::string& mode = Text(k, "mode", kat);
                    const std::string& name = Text(k, "parameter", kat);
                    using P = ParameterType;
                    // Each mode admits only certain parameter types, so "greater" on a bool or
                    // "true" on an int is refused here and never reaches the code that evaluates
                    // conditions.
                    if (mode == "greater" || mode == "less" || mode == "equals" || mode == "notEqual") {
                        cond.Parameter = param(name, kat, {P::Float, P::Int});
                        cond.Mode = mode == "greater"  ? ConditionMode::Greater
                                    : mode == "less"   ? ConditionMode::Less
                                    : mode == "equals" ? ConditionMode::Equals
                                                       : ConditionMode::NotEqual;
                        // Without this check Number would supply 0 and turn a forgotten value into
                        // a comparison with zero.
                        if (!k.contains("value")) Refuse(kat + ": no \"value\"");
                        cond.Value = Number(k, "value", 0.0f, kat);
                    } else if (mode == "true" || mode == "false") {
                        cond.Parameter = param(name, kat, {P::Bool});
                        cond.Mode = mode == "true" ? ConditionMode::True : ConditionMode::False;
                    } else if (mode == "trigger") {
                        cond.Parameter = param(name, kat, {P::Trigger});
                        cond.Mode = ConditionMode::Trigger;
                    } else {
                        Refuse(kat + ": unknown mode \"" + mode + "\"");
                    }
                    out.Conditions.push_back(cond);
                }
            }
            // With neither, the transition would have nothing to wait for. An exit time of 0
            // passes, because the optional is then set.
            if (out.Conditions.empty() && !out.ExitTime) Refuse(at + ": needs conditions or an exit time");
            c->Transitions.push_back(std::move(out));
        }
        // Kept as a path only; whether such a node exists is not checked here.
        if (j.contains("rootMotionNode")) c->RootMotionNode = Text(j, "rootMotionNode", "the controller");
        // LeftArm ends up either empty or with exactly three names in file order, so a reader may
        // use indices 0 to 2 once it is not empty.
        if (const auto arm = j.find("leftArm"); arm != j.end()) {
            if (!arm->is_array() || arm->size() != 3)
                Refuse("\"leftArm\" must name three nodes: upper arm, forearm, hand");
            for (const json& n : *arm) {
                if (!n.is_string() || n.get_ref<const std::string&>().empty())
                    Refuse("\"leftArm\" must name three nodes");
                c->LeftArm.push_back(n.get<std::string>());
            }
        }
    } catch (const Fault& f) {
        // Puts the source before the place gathered on the way, as in "walker: state 2 event 0:
        // "time" must not be negative".
        error = where + ": " + f.what;
        return nullptr;
    }
    return c;
}

}  // namespace eng
