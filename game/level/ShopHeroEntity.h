#pragma once
// A hero of the hero shop as the showroom shows it: the figure with the mount its copy of the
// equipped gun hangs on, its animator, its left-hand IK and the skinned renderers that wear its
// skin.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class Animator;
class Material;
class SceneBuildContext;
class SkinnedMeshRenderer;
class Transform;
}  // namespace eng

namespace game {

class IKController;

class ShopHeroEntity : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "ShopHeroEntity";
    // The two pictures of the hero material that the skin replaces.
    static constexpr const char* MAIN_TEXTURE = "_MainTex";
    static constexpr const char* SKIN_TEXTURE = "_SkinTex";

    explicit ShopHeroEntity(eng::GameObject& owner);
    // Fields: "GunMount", "Animator", "IKController" (object paths), "SkinnedRenderers" (paths).
    ShopHeroEntity(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    // Activates the hero's object when it is inactive.
    void Show();
    // The hand IK off, then the object inactive when it is active.
    void Hide();
    // The skin on every skinned renderer's own material (made its own the first time).
    void SetSkinTexture(const std::string& texture);

    // Where the gun copy hangs; the hero's own transform without a mount.
    eng::Transform& GunMount() const;
    eng::Animator* HeroAnimator() const;
    IKController* HandIK() const;
    std::vector<eng::SkinnedMeshRenderer*> SkinnedRenderers() const;

private:
    eng::WeakRef<eng::GameObject> m_GunMount;
    eng::WeakRef<eng::GameObject> m_Animator;
    eng::WeakRef<eng::GameObject> m_IK;
    std::vector<eng::WeakRef<eng::GameObject>> m_SkinnedRenderers;
    // The materials made this hero's own, so a second skin does not copy again.
    std::vector<std::weak_ptr<eng::Material>> m_OwnMaterials;
};

// A marker on gun models of the shops: where the model's root, its mount and the weapon's IK target
// are. Nothing reads them yet.
class ShopGunEntity : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "ShopGunEntity";

    explicit ShopGunEntity(eng::GameObject& owner) : eng::Behaviour(owner) {}
    // Fields: "ModelRoot", "GunMount", "WeaponIKTarget" (object paths).
    ShopGunEntity(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    eng::GameObject* ModelRoot() const { return m_ModelRoot.Get(); }
    eng::GameObject* GunMount() const { return m_GunMount.Get(); }
    eng::GameObject* WeaponIKTarget() const { return m_WeaponIKTarget.Get(); }

private:
    eng::WeakRef<eng::GameObject> m_ModelRoot;
    eng::WeakRef<eng::GameObject> m_GunMount;
    eng::WeakRef<eng::GameObject> m_WeaponIKTarget;
};

}  // namespace game
