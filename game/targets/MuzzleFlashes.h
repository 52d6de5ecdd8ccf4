#pragma once
// The muzzle flash of a gun: a flash object shown for a moment after each shot. Guns in the menus,
// the player's gun in a level and the armed men all carry one.
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class GameObject;
class ObjectCopyMap;
class SceneBuildContext;
}  // namespace eng

namespace game {

class MuzzleFlashes : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "MuzzleFlashes";
    static constexpr float DEFAULT_TIME = 0.4f;  // seconds

    explicit MuzzleFlashes(eng::GameObject& owner);
    // Fields: "m_Time" (seconds), "m_Flashobj" (path of the flash object), "ignScale".
    MuzzleFlashes(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    // Starts a flash when there is a flash object, this object is active in the scene and no flash
    // is running; a second Play during a flash changes nothing.
    void Play();
    // Counts the flash down by the frame's time and shows or hides the flash object.
    void Tick();

    eng::GameObject* FlashObject() const { return m_Flashobj.Get(); }
    void SetFlashObject(eng::GameObject* flash) { m_Flashobj = flash; }
    float FlashTime() const { return m_Time; }
    void SetFlashTime(float seconds) { m_Time = seconds; }
    bool IgnoreScale() const { return m_IgnScale; }
    void SetIgnoreScale(bool ignore) { m_IgnScale = ignore; }
    // Seconds of flash left; below 0 once it has run out.
    float Remaining() const { return m_Remaining; }

    // The settings of another flash, its flash object mapped into a copied tree.
    void CopyFrom(const MuzzleFlashes& other, const eng::ObjectCopyMap& map);

    void OnEnable() override;
    void Update() override { Tick(); }

private:
    float m_Time = DEFAULT_TIME;
    eng::WeakRef<eng::GameObject> m_Flashobj;
    float m_Remaining = 0.0f;
    bool m_IgnScale = false;
};

}  // namespace game
