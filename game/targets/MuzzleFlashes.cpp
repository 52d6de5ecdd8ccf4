/*
 * Shows a flash object for a set time by counting down m_Remaining. Play only loads the counter;
 * Tick, run from Update, subtracts the frame time and alone switches the object on. OnEnable
 * clears both.
 */
#include "game/targets/MuzzleFlashes.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectCopy.h"
#include "platform/engine/SceneBuildContext.h"

namespace game {

MuzzleFlashes::MuzzleFlashes(eng::GameObject& owner) : eng::Behaviour(owner) {}

MuzzleFlashes::MuzzleFlashes(eng::GameObject& owner, const nlohmann::json& fields,
                             const eng::SceneBuildContext& context)
    : eng::Behaviour(owner)
{
    const eng::ComponentFields f(fields, {"m_Time", "m_Flashobj", "ignScale"});
    m_Time = f.Float("m_Time", DEFAULT_TIME, 0.0f);
    m_IgnScale = f.Bool("ignScale", false);
    if (f.Has("m_Flashobj")) {
        m_Flashobj = context.FindObject(f.Text("m_Flashobj"));
        // A path that is given must resolve, while leaving the field out gives a component that
        // never flashes.
        if (!m_Flashobj) eng::ComponentFields::Fail("m_Flashobj", "names no object of " + context.Source());
    }
}

void MuzzleFlashes::Play()
{
    if (!m_Flashobj || !gameObject().ActiveInHierarchy() || m_Remaining > 0.0f) return;
    m_Remaining = m_Time;
}

void MuzzleFlashes::Tick()
{
    eng::GameObject* flash = m_Flashobj.Get();
    if (flash == nullptr) return;
    const eng::Time& time = gameObject().engine().GetTime();
    m_Remaining -= m_IgnScale ? time.UnscaledDeltaTime : time.DeltaTime;
    // With 0.4 seconds loaded and frames of 0.25, the first Tick leaves 0.15 and shows the flash;
    // the second leaves -0.1 and hides it.
    const bool show = m_Remaining > 0.0f;
    if (flash->ActiveSelf() != show) flash->SetActive(show);
}

void MuzzleFlashes::CopyFrom(const MuzzleFlashes& other, const eng::ObjectCopyMap& map)
{
    m_Time = other.m_Time;
    m_IgnScale = other.m_IgnScale;
    // The running countdown is not copied.
    m_Flashobj = map.Map(other.m_Flashobj.Get());
}

void MuzzleFlashes::OnEnable()
{
    // A flash left over from before the object was hidden does not come back with it.
    if (eng::GameObject* flash = m_Flashobj.Get(); flash != nullptr && flash->ActiveSelf()) flash->SetActive(false);
    // Without this, a countdown interrupted by hiding would resume and block Play.
    m_Remaining = 0.0f;
}

}  // namespace game
