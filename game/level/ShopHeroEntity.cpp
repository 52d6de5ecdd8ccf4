/*
 * Shows a shop hero, dresses it in a skin and hands out its parts. The constructors resolve object
 * paths into weak references, and the getters look up the component on each call, so a part that
 * has gone reads as null or, for the gun mount, as the hero's own transform. SetSkinTexture goes
 * through the skinned renderers and swaps shared materials for copies before it writes to them.
 */
#include "game/level/ShopHeroEntity.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/targets/IKController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/engine/SkinnedMeshRenderer.h"

namespace game {

namespace {

// A missing key and a blank path both mean that the part is left out; only a path that finds
// nothing is an error.
eng::GameObject* Path(const eng::ComponentFields& f, std::string_view key, const eng::SceneBuildContext& context)
{
    if (!f.Has(key)) return nullptr;
    const std::string path = f.Text(key);
    if (path.empty()) return nullptr;
    eng::GameObject* found = context.FindObject(path);
    if (found == nullptr) eng::ComponentFields::Fail(key, "names no object " + path);
    return found;
}

}  // namespace

ShopHeroEntity::ShopHeroEntity(eng::GameObject& owner) : eng::Behaviour(owner) {}

ShopHeroEntity::ShopHeroEntity(eng::GameObject& owner, const nlohmann::json& fields,
                               const eng::SceneBuildContext& context)
    : ShopHeroEntity(owner)
{
    const eng::ComponentFields f(fields, {"GunMount", "Animator", "IKController", "SkinnedRenderers"});
    m_GunMount = Path(f, "GunMount", context);
    m_Animator = Path(f, "Animator", context);
    m_IK = Path(f, "IKController", context);
    for (const std::string& path : f.Texts("SkinnedRenderers")) {
        eng::GameObject* found = context.FindObject(path);
        if (found == nullptr) eng::ComponentFields::Fail("SkinnedRenderers", "names no object " + path);
        m_SkinnedRenderers.emplace_back(found);
    }
}

void ShopHeroEntity::Show()
{
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
}

void ShopHeroEntity::Hide()
{
    // Show does not switch the IK on again, so whoever shows the hero has to do that.
    if (IKController* ik = HandIK()) ik->SetIKActive(false);
    if (gameObject().ActiveSelf()) gameObject().SetActive(false);
}

void ShopHeroEntity::SetSkinTexture(const std::string& texture)
{
    for (eng::SkinnedMeshRenderer* renderer : SkinnedRenderers()) {
        std::vector<std::shared_ptr<eng::Material>> materials = renderer->Materials();
        for (std::shared_ptr<eng::Material>& material : materials) {
            if (!material) continue;
            // Told apart by address. An expired entry locks to null and cannot match, since empty
            // slots were skipped above.
            const bool own = std::any_of(m_OwnMaterials.begin(), m_OwnMaterials.end(),
                                         [&material](const auto& mine) { return mine.lock() == material; });
            if (!own) {
                // Heroes share the figure's material; the skin is this hero's alone.
                material = material->Copy();
                // Held weakly, so this list does not keep a material alive once the renderers drop
                // it. Two renderers sharing one material each end up with their own copy.
                m_OwnMaterials.push_back(material);
            }
            material->SetTexture(MAIN_TEXTURE, texture);
            material->SetTexture(SKIN_TEXTURE, texture);
        }
        // The loop worked on a local list, so the copies reach the renderer only through this
        // call.
        renderer->SetMaterials(std::move(materials));
    }
    // Without this, entries for materials replaced elsewhere would pile up with each skin change.
    std::erase_if(m_OwnMaterials, [](const auto& mine) { return mine.expired(); });
}

eng::Transform& ShopHeroEntity::GunMount() const
{
    eng::GameObject* mount = m_GunMount.Get();
    return mount != nullptr ? mount->transform() : transform();
}

eng::Animator* ShopHeroEntity::HeroAnimator() const
{
    eng::GameObject* go = m_Animator.Get();
    return go != nullptr ? go->GetComponent<eng::Animator>() : nullptr;
}

IKController* ShopHeroEntity::HandIK() const
{
    eng::GameObject* go = m_IK.Get();
    return go != nullptr ? go->GetComponent<IKController>() : nullptr;
}

// Listed objects may nest, and a renderer below two of them appears twice. For SetSkinTexture this
// only means setting the same textures again, as its material is already its own by then.
std::vector<eng::SkinnedMeshRenderer*> ShopHeroEntity::SkinnedRenderers() const
{
    std::vector<eng::SkinnedMeshRenderer*> out;
    for (const auto& ref : m_SkinnedRenderers)
        if (eng::GameObject* go = ref.Get())
            for (eng::SkinnedMeshRenderer* r : go->GetComponentsInChildren<eng::SkinnedMeshRenderer>(true))
                out.push_back(r);
    return out;
}

// Each of the three paths may be left out; its getter then returns null.
ShopGunEntity::ShopGunEntity(eng::GameObject& owner, const nlohmann::json& fields,
                             const eng::SceneBuildContext& context)
    : ShopGunEntity(owner)
{
    const eng::ComponentFields f(fields, {"ModelRoot", "GunMount", "WeaponIKTarget"});
    m_ModelRoot = Path(f, "ModelRoot", context);
    m_GunMount = Path(f, "GunMount", context);
    m_WeaponIKTarget = Path(f, "WeaponIKTarget", context);
}

}  // namespace game
