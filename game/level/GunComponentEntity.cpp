/*
 * Binds a part model to its catalogue entry and controls where it sits, what it is drawn with and
 * how its outline blinks. The scene constructor turns object paths into weak references and
 * material names into shared assets. Init then runs after a load and puts the instance back into a
 * known state. Position goes through one stored offset, which AttachTo computes and ApplyOffset
 * writes, so a part that is re-parented or shown again can get its place back. The lookups resolve
 * the weak references on each call and leave out objects that are gone, so their lists may be
 * shorter than the stored ones.
 */
#include "game/level/GunComponentEntity.h"

#include <algorithm>
#include <utility>
#include <nlohmann/json.hpp>

#include "game/core/GameLog.h"
#include "game/data/tables/DRComponent.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/targets/OutlineRenderer.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ObjectCopy.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

// An absent key is allowed and gives null. A key that is present but names no object goes to Fail,
// so a wrong path is not taken for an omitted one.
eng::GameObject* FindField(const eng::ComponentFields& f, std::string_view key, const eng::SceneBuildContext& context)
{
    if (!f.Has(key)) return nullptr;
    eng::GameObject* found = context.FindObject(f.Text(key));
    if (found == nullptr) eng::ComponentFields::Fail(key, "names no object of " + context.Source());
    return found;
}

// Keeps the order of the paths. For "MeshRender" that order matters, because the first renderer
// found gives the size, the centre and the tilt.
std::vector<eng::WeakRef<eng::GameObject>> FindList(const eng::ComponentFields& f, std::string_view key,
                                                    const eng::SceneBuildContext& context)
{
    std::vector<eng::WeakRef<eng::GameObject>> out;
    for (const std::string& path : f.Texts(key)) {
        eng::GameObject* found = context.FindObject(path);
        if (found == nullptr) eng::ComponentFields::Fail(key, "names no object " + path);
        out.emplace_back(found);
    }
    return out;
}

}  // namespace

GunComponentEntity::GunComponentEntity(eng::GameObject& owner) : eng::Behaviour(owner) {}

GunComponentEntity::GunComponentEntity(eng::GameObject& owner, const nlohmann::json& fields,
                                       const eng::SceneBuildContext& context)
    : eng::Behaviour(owner)
{
    const eng::ComponentFields f(fields,
                                 {"StarePoint", "ConnectPoint", "MeshRender", "m_Outline", "BattleMat", "RefitMat"});
    m_StarePoint = FindField(f, "StarePoint", context);
    m_ConnectPoint = FindField(f, "ConnectPoint", context);
    m_MeshRender = FindList(f, "MeshRender", context);
    m_Outline = FindList(f, "m_Outline", context);
    eng::AssetCache& assets = owner.engine().Assets();
    // An empty name leaves the shared pointer null, and UseMaterial then returns before it touches
    // a renderer.
    if (const std::string battle = f.Text("BattleMat"); !battle.empty())
        m_BattleMat = assets.Get<eng::Material>(battle);
    if (const std::string refit = f.Text("RefitMat"); !refit.empty()) m_RefitMat = assets.Get<eng::Material>(refit);
}

GunComponentEntity::~GunComponentEntity() { m_HighlightTween.Kill(); }

void GunComponentEntity::OnDestroy() { m_HighlightTween.Kill(); }

// Leaves out the material copies, the highlight state and the blink. A newly added part therefore
// has empty copy lists, and its first UseMaterial makes materials of its own instead of sharing
// the source's.
void GunComponentEntity::CopyFrom(const GunComponentEntity& other, const eng::ObjectCopyMap& map)
{
    const auto mapList = [&map](const std::vector<eng::WeakRef<eng::GameObject>>& list) {
        std::vector<eng::WeakRef<eng::GameObject>> out;
        for (const auto& ref : list) out.emplace_back(map.Map(ref.Get()));
        return out;
    };
    m_ComponentId = other.m_ComponentId;
    m_ComponentInfo = other.m_ComponentInfo;
    m_StarePoint = map.Map(other.m_StarePoint.Get());
    m_ConnectPoint = map.Map(other.m_ConnectPoint.Get());
    m_MeshRender = mapList(other.m_MeshRender);
    m_Outline = mapList(other.m_Outline);
    m_BattleMat = other.m_BattleMat;
    m_RefitMat = other.m_RefitMat;
    // Taken from the source's record and not read off the renderers, which draw with a look's
    // copies once the source has been through Init.
    m_ModelMaterials = other.m_ModelMaterials;
    m_ConnectOffset = other.m_ConnectOffset;
    m_DisplaySize = other.m_DisplaySize;
}

void GunComponentEntity::Init(int componentId)
{
    m_ComponentId = componentId;
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    m_ComponentInfo = catalogue != nullptr ? catalogue->GetComponentInfo(componentId) : nullptr;
    m_ConnectOffset = eng::Vec3(0.0f);
    // Read on the first load only. UseRefitMaterial below replaces what the renderers draw with,
    // so reading them again on a second load would record the copies as the model's own.
    if (m_ModelMaterials.empty())
        for (const eng::Renderer* r : MeshRenderers()) {
            // The outline's materials follow the model's own, one per submesh.
            const eng::Mesh* mesh = r->DrawnMesh();
            // A mesh of two submeshes on a renderer with three materials keeps the first two.
            // Without a mesh one is kept, and the min below guards a renderer that has fewer
            // materials than submeshes.
            const std::size_t own = mesh != nullptr ? std::size_t(std::max(mesh->SubmeshCount(), 1)) : 1;
            const auto& materials = r->Materials();
            m_ModelMaterials.emplace_back(materials.begin(), materials.begin() + std::min(own, materials.size()));
        }
    // Each load makes new copies; the old ones go with the renderers that drop them.
    m_BattleCopies.clear();
    m_RefitCopies.clear();
    eng::Transform& t = transform();
    t.SetLocalPosition(eng::Vec3(0.0f));
    t.SetLocalRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(eng::Vec3(1.0f));
    StopHighlightTween();
    // Has to follow the clearing of the copy lists: UseMaterial makes new copies only when its
    // list is empty and would otherwise put the old ones back.
    UseRefitMaterial();
    // Comes after the scale reset, because the size is taken from world bounds, which the scale
    // changes.
    MeasureSize();
}

eng::Transform* GunComponentEntity::StarePoint() const
{
    eng::GameObject* go = m_StarePoint.Get();
    return go != nullptr ? &go->transform() : nullptr;
}

eng::Transform* GunComponentEntity::ConnectPoint() const
{
    eng::GameObject* go = m_ConnectPoint.Get();
    return go != nullptr ? &go->transform() : nullptr;
}

std::vector<eng::Renderer*> GunComponentEntity::MeshRenderers() const
{
    std::vector<eng::Renderer*> out;
    for (const auto& ref : m_MeshRender)
        if (eng::GameObject* go = ref.Get())
            if (auto* r = go->GetComponent<eng::Renderer>()) out.push_back(r);
    return out;
}

void GunComponentEntity::ApplyOffset() { transform().SetLocalPosition(m_ConnectOffset); }

// Stores the other part's connect point in the coordinates of this part's parent, so the two may
// hang under different slots. With an unrotated, unscaled parent at (0, 0, 1) and the point at (0,
// 0, 3), the offset is (0, 0, 2). A part without a connect point offers its own position instead.
void GunComponentEntity::AttachTo(const GunComponentEntity* other)
{
    m_ConnectOffset = eng::Vec3(0.0f);
    if (other != nullptr) {
        const eng::Transform* point = other->ConnectPoint();
        const eng::Vec3 world = point != nullptr ? point->Position() : other->transform().Position();
        const eng::Transform* parent = transform().Parent();
        m_ConnectOffset =
            parent != nullptr ? eng::Vec3(glm::inverse(parent->LocalToWorld()) * eng::Vec4(world, 1.0f)) : world;
    }
    ApplyOffset();
}

void GunComponentEntity::CenterOnMesh()
{
    const std::vector<eng::Renderer*> renderers = MeshRenderers();
    if (renderers.empty()) return;
    const eng::Mesh* mesh = renderers.front()->DrawnMesh();
    if (mesh == nullptr) return;
    // The middle of the drawn mesh, through the renderer's own place in the part and the part's
    // place on a gun, moved onto the parent's origin.
    const eng::Vec4 world = renderers.front()->transform().LocalToWorld() * eng::Vec4(mesh->GetBounds().Center, 1.0f);
    eng::Transform& t = transform();
    const eng::Transform* parent = t.Parent();
    const eng::Vec3 inParent =
        parent != nullptr ? eng::Vec3(glm::inverse(parent->LocalToWorld()) * world) : eng::Vec3(world);
    // The mesh's middle in the parent's space is the distance still to go. With the part at (1, 0,
    // 0) and the middle at (3, 0, 0), the part moves to (-2, 0, 0) and the middle lands on 0. The
    // stored offset is not touched, so ApplyOffset undoes this.
    t.SetLocalPosition(t.LocalPosition() - inParent);
}

void GunComponentEntity::SetParentReset(eng::Transform& parent)
{
    eng::Transform& t = transform();
    // Already there: the pose, with any offset or centring in it, is left as it is.
    if (t.Parent() == &parent) return;
    t.SetParent(&parent);
    t.SetLocalPosition(eng::Vec3(0.0f));
    t.SetLocalRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(eng::Vec3(1.0f));
}

// The offset is written in both cases: a new parent has just zeroed the position, and an unchanged
// parent may have left one from CenterOnMesh.
void GunComponentEntity::PlaceUnder(eng::Transform& parent)
{
    SetParentReset(parent);
    ApplyOffset();
}

void GunComponentEntity::ShowMounted()
{
    gameObject().SetActive(true);
    ApplyOffset();
}

// Makes the copies at the first use of a look and reuses them after that, so switching between the
// looks creates no further materials until Init clears the lists.
void GunComponentEntity::UseMaterial(bool battle)
{
    const std::vector<eng::Renderer*> renderers = MeshRenderers();
    const std::shared_ptr<eng::Material>& source = battle ? m_BattleMat : m_RefitMat;
    if (renderers.empty() || !source) return;
    auto& copies = battle ? m_BattleCopies : m_RefitCopies;
    if (copies.empty())
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            std::vector<std::shared_ptr<eng::Material>>& list = copies.emplace_back();
            const auto* own = i < m_ModelMaterials.size() ? &m_ModelMaterials[i] : nullptr;
            // At least one, so a renderer whose recorded list is empty still gets a plain copy of
            // the look's material.
            const std::size_t count = own != nullptr ? std::max<std::size_t>(own->size(), 1) : 1;
            for (std::size_t m = 0; m < count; ++m) {
                std::shared_ptr<eng::Material> copy = source->Copy();
                if (own != nullptr && m < own->size() && (*own)[m]) {
                    const eng::Material& model = *(*own)[m];
                    copy->SetColor(model.GetColor());
                    // A model material without a picture leaves the copy with the main texture of
                    // the look's material.
                    if (eng::Material::Texture picture = model.GetTexture(); picture != eng::Material::Texture{})
                        copy->SetTexture(eng::Material::kMainTexture, std::move(picture));
                }
                list.push_back(std::move(copy));
            }
        }
    for (std::size_t i = 0; i < renderers.size() && i < copies.size(); ++i) {
        // Materials added after the model's own (an outline's) stay.
        std::vector<std::shared_ptr<eng::Material>> materials = copies[i];
        const auto& current = renderers[i]->Materials();
        const std::size_t own = i < m_ModelMaterials.size() ? std::max<std::size_t>(m_ModelMaterials[i].size(), 1) : 1;
        // With two model materials and a third added by an outline, the two copies come first and
        // the third is appended again. Setting the copies alone would drop the outline from the
        // renderer.
        if (current.size() > own) materials.insert(materials.end(), current.begin() + own, current.end());
        renderers[i]->SetMaterials(std::move(materials));
    }
}

// The size is the diagonal of the first renderer's world box: 3 by 4 by 0 gives 5. Without a
// renderer the earlier value stays.
void GunComponentEntity::MeasureSize()
{
    const std::vector<eng::Renderer*> renderers = MeshRenderers();
    if (renderers.empty()) return;
    const eng::Bounds b = renderers.front()->WorldBounds();
    m_DisplaySize = glm::length(b.Max() - b.Min());
}

ComponentInteraction GunComponentEntity::GetInteractionKind() const
{
    if (m_ComponentInfo == nullptr) return ComponentInteraction::None;
    return static_cast<ComponentInteraction>(m_ComponentInfo->Row().InteractionType());
}

// Turns the first renderer's object, while Init resets the transform of the part itself. Where the
// two differ, a tilt lasts until this is called with false.
void GunComponentEntity::SetDisplayTilt(bool tilted)
{
    const std::vector<eng::Renderer*> renderers = MeshRenderers();
    if (renderers.empty()) return;
    renderers.front()->transform().SetLocalRotation(tilted ? eng::QuatFromEuler(eng::Vec3(-25.0f, 20.0f, 0.0f))
                                                           : eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

std::vector<OutlineRenderer*> GunComponentEntity::Outlines() const
{
    std::vector<OutlineRenderer*> out;
    for (const auto& ref : m_Outline)
        if (eng::GameObject* go = ref.Get())
            if (auto* outline = go->GetComponent<OutlineRenderer>()) out.push_back(outline);
    return out;
}

void GunComponentEntity::SetHighlighted(bool on)
{
    m_Highlighted = on;
    if (on) m_HighlightLevel = 0.0f;
    for (OutlineRenderer* outline : Outlines()) {
        // An outline already in the wanted state is skipped, so its properties are not written
        // again.
        if (outline->Enabled() == on) continue;
        if (on) {
            outline->EnableOuline = true;
            // Level and properties are written before the outline is enabled, so it does not come
            // on with the level of an earlier highlight.
            outline->SetEnableColor(0.0f);
            outline->UpdateMaterialProperties();
        }
        outline->SetEnabled(on);
    }
}

void GunComponentEntity::SetHighlightLevel(float level)
{
    m_HighlightLevel = level;
    for (OutlineRenderer* outline : Outlines()) outline->SetEnableColor(level);
}

void GunComponentEntity::StopHighlightTween()
{
    m_HighlightTween.Kill();
    m_HighlightTween = {};
}

// Three loops of 0.5 seconds make a flash of 1.5 seconds, after which the completion turns the
// outlines off through SetHighlighted.
void GunComponentEntity::FlashHighlight()
{
    // A blink still running would go on writing its own level against the new one.
    StopHighlightTween();
    m_Highlighted = true;
    for (OutlineRenderer* outline : Outlines()) {
        outline->EnableOuline = false;
        outline->UpdateMaterialProperties();
        outline->SetEnabled(true);
    }
    SetHighlightLevel(0.0f);
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) return;
    // The callbacks hold the part weakly, so a step that comes after the part is gone does
    // nothing.
    eng::WeakRef<GunComponentEntity> self(this);
    m_HighlightTween = tweens
                           ->Value(0.0f, 1.0f, FLASH_BLINK_TIME,
                                   [self](float level) {
                                       if (GunComponentEntity* part = self.Get()) part->SetHighlightLevel(level);
                                   })
                           .SetEase(tween::Ease::Linear)
                           .SetLoops(FLASH_BLINK_COUNT)
                           .SetTarget(this)
                           .OnComplete([self] {
                               if (GunComponentEntity* part = self.Get()) part->SetHighlighted(false);
                           });
}

}  // namespace game
