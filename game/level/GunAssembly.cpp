/*
 * Builds a gun from a body model and one part per kind, loading the models that are not there yet.
 * Load records the wanted build and ticks off the body and each part as they come in; the last one
 * runs the callback. Assemble uses that callback to fit the parts onto the shared body, and
 * SpawnModel goes through Assemble to copy the result. Each Load raises a generation number, and
 * results of an older generation are dropped, so a superseded load never calls back.
 */
#include "game/level/GunAssembly.h"

#include <algorithm>
#include <vector>

#include "game/core/GameLog.h"
#include "game/models/GunBuildInfo.h"
#include "game/level/GunComponentEntity.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "platform/engine/GameObject.h"

namespace game {

// The object must be owned by a shared_ptr: the load callbacks hold weak_from_this, which is empty
// without an owner, and they would then all do nothing.
GunAssembly::GunAssembly(Token, GunModelComponent& models) : m_Models(models) {}

GunComponentEntity* GunAssembly::MountedPart(GunPartKind kind) const
{
    const auto it = m_MountedParts.find(kind);
    return it != m_MountedParts.end() ? it->second.Get() : nullptr;
}

void GunAssembly::Load(int gunId, PartMap partMap, std::function<void()> callback)
{
    // Raised before anything else changes, so callbacks still under way for the previous build no
    // longer match.
    ++m_LoadGeneration;
    m_LoadFlags.clear();
    m_MountedParts.clear();
    m_GunId = gunId;
    m_PartMap = std::move(partMap);
    // Made from the member, since the parameter has just been moved from.
    m_BuildKey = GunModelComponent::GetBuildKey(gunId, m_PartMap);
    m_GunModel = m_Models.GetGunModel(gunId);
    // Every flag is set to false before the first load starts. A load that completes at once would
    // otherwise find all known flags true and end the whole load early.
    m_LoadFlags[gunId] = false;
    for (const auto& [kind, id] : m_PartMap) m_LoadFlags[id] = false;
    // The load's completion runs once, whatever order the loads come back in.
    auto done = std::make_shared<bool>(false);
    std::function<void()> once = [done, callback = std::move(callback)] {
        if (*done) return;
        *done = true;
        if (callback) callback();
    };
    if (m_GunModel.Get() == nullptr) {
        LoadAll(once);
        return;
    }
    // The body is already there, so it is ticked off first; for a build without parts this alone
    // completes the load.
    MarkLoaded(gunId, once);
    EnsureParts(once);
}

void GunAssembly::LoadAll(std::function<void()> callback)
{
    const std::weak_ptr<GunAssembly> weak = weak_from_this();
    const int generation = m_LoadGeneration;
    const int gunId = m_GunId;
    // Gives the assembly only while it is alive and still on the generation this load began with.
    const auto current = [weak, generation]() -> std::shared_ptr<GunAssembly> {
        std::shared_ptr<GunAssembly> self = weak.lock();
        return self && self->m_LoadGeneration == generation ? self : nullptr;
    };
    // A copy, because a callback that runs at once may start another Load and replace m_PartMap
    // during the loop.
    const PartMap parts = m_PartMap;
    m_Models.LoadGunModel(gunId, [current, gunId, callback] {
        if (auto self = current()) {
            self->m_GunModel = self->m_Models.GetGunModel(gunId);
            self->MarkLoaded(gunId, callback);
        }
    });
    for (const auto& [kind, partId] : parts) {
        // The previous callback may have replaced the build or released the assembly, so this is
        // checked before any member is touched.
        if (!current()) return;
        // A copy: some compilers the project builds with cannot capture a structured binding.
        const int id = partId;
        EnsurePart(kind, id, [current, id, callback] {
            if (auto self = current()) self->MarkLoaded(id, callback);
        });
    }
}

void GunAssembly::EnsureParts(const std::function<void()>& callback)
{
    const PartMap parts = m_PartMap;
    const int generation = m_LoadGeneration;
    for (const auto& [kind, partId] : parts) {
        if (generation != m_LoadGeneration) return;
        const int id = partId;
        NewGunEntity* body = m_GunModel.Get();
        GunPartMount* slot = body != nullptr ? body->GetMount(kind) : nullptr;
        GunComponentEntity* current = slot != nullptr ? slot->CurCom.Get() : nullptr;
        // A part that already sits in its slot with the wanted id is kept and needs no request to
        // the models.
        if (current != nullptr && current->ComponentId() == id) {
            m_MountedParts[kind] = current;
            MarkLoaded(id, callback);
            continue;
        }
        const std::weak_ptr<GunAssembly> weak = weak_from_this();
        EnsurePart(kind, id, [weak, generation, id, callback] {
            if (std::shared_ptr<GunAssembly> self = weak.lock(); self && self->m_LoadGeneration == generation)
                self->MarkLoaded(id, callback);
        });
    }
}

void GunAssembly::EnsurePart(GunPartKind kind, int id, std::function<void()> callback)
{
    // A model that is already there completes within this call, so callers must be ready for the
    // callback before EnsurePart returns.
    if (GunComponentEntity* part = m_Models.GetComponentModel(id)) {
        m_MountedParts[kind] = part;
        if (callback) callback();
        return;
    }
    const std::weak_ptr<GunAssembly> weak = weak_from_this();
    const int generation = m_LoadGeneration;
    m_Models.LoadComponentModel(id, [weak, generation, kind, id, callback = std::move(callback)] {
        // A late result must not write into the parts of a newer build. The callback runs
        // regardless, as the callers' callbacks check the generation themselves.
        if (std::shared_ptr<GunAssembly> self = weak.lock(); self && self->m_LoadGeneration == generation)
            self->m_MountedParts[kind] = self->m_Models.GetComponentModel(id);
        if (callback) callback();
    });
}

void GunAssembly::MarkLoaded(int id, const std::function<void()>& callback)
{
    const auto it = m_LoadFlags.find(id);
    if (it == m_LoadFlags.end()) {
        GameLog::LogError("gun assembly has no load of id {}", id);
        return;
    }
    it->second = true;
    // With gun 5 and parts 11 and 12, the returns of 5 and 12 still leave 11 false and end here;
    // the return of 11 runs the callback. Flags go by id, so an id used by two kinds is waited for
    // once.
    for (const auto& [key, loaded] : m_LoadFlags)
        if (!loaded) return;
    if (callback) callback();
}

void GunAssembly::Assemble(bool show, std::function<void()> callback)
{
    const std::weak_ptr<GunAssembly> weak = weak_from_this();
    // Goes through Load even when all models are there; the callback may then run before Assemble
    // returns.
    Load(m_GunId, m_PartMap, [weak, show, callback = std::move(callback)] {
        std::shared_ptr<GunAssembly> self = weak.lock();
        if (!self) return;
        if (NewGunEntity* body = self->m_GunModel.Get()) {
            // A kind this build has none of is emptied, so no part another build left there
            // shows with it; the body's fixed parts stay.
            const std::vector<GunComponentEntity*> fixed = body->ExtraParts();
            for (const GunPartMount& slot : body->Slots()) {
                GunComponentEntity* current = slot.CurCom.Get();
                if (current == nullptr || self->m_PartMap.count(slot.GunPart) != 0) continue;
                if (std::find(fixed.begin(), fixed.end(), current) == fixed.end())
                    self->MountPart(slot.GunPart, nullptr);
            }
            // Runs after the unwanted slots are emptied. A null part is passed on too, so that
            // MountPart can clear what the slot held.
            for (const auto& [kind, id] : self->m_PartMap) {
                GunComponentEntity* part = self->m_Models.GetComponentModel(id);
                self->m_MountedParts[kind] = part;
                self->MountPart(kind, part);
            }
            // The body's visibility is set last, once the parts are mounted and the layout is
            // refreshed.
            body->StopPartHighlights();
            body->RefreshLayout();
            body->gameObject().SetActive(show);
        }
        if (callback) callback();
    });
}

void GunAssembly::MountPart(GunPartKind kind, GunComponentEntity* part)
{
    NewGunEntity* body = m_GunModel.Get();
    if (body == nullptr) return;
    GunPartMount* slot = body->GetMount(kind);
    GunComponentEntity* current = slot != nullptr ? slot->CurCom.Get() : nullptr;
    const auto wanted = m_PartMap.find(kind);
    // The mounted part is put away when the build has no such kind or wants another id: with 11
    // mounted and 12 wanted, 11 is parked, hidden and loses its highlight. With 11 wanted it stays
    // as it is.
    if (current != nullptr && (wanted == m_PartMap.end() || current->ComponentId() != wanted->second)) {
        if (eng::Transform* parking = m_Models.ParkingParent()) current->transform().SetParentKeepWorld(parking);
        current->gameObject().SetActive(false);
        current->SetHighlighted(false);
    }
    // Without a part (its model failed) the slot is emptied, not left holding the parked one.
    if (part != nullptr || current != nullptr) body->MountPart(kind, part);
}

void GunAssembly::SpawnModel(eng::Transform& parent, std::function<void(NewGunEntity*)> callback)
{
    // The parent may be destroyed while the models load, so it is held weakly and looked up again
    // at the end.
    eng::WeakRef<eng::GameObject> parentRef(&parent.gameObject());
    const std::weak_ptr<GunAssembly> weak = weak_from_this();
    Assemble(false, [weak, parentRef, callback = std::move(callback)] {
        std::shared_ptr<GunAssembly> self = weak.lock();
        eng::GameObject* under = parentRef.Get();
        // Stays null when the body or the parent is gone, and the callback is still told so;
        // callers must handle null.
        NewGunEntity* copy = nullptr;
        if (self != nullptr && under != nullptr)
            if (NewGunEntity* body = self->m_GunModel.Get())
                copy = self->m_Models.CopyGunModel(*body, under->transform());
        if (copy != nullptr) {
            eng::Transform& t = copy->transform();
            // The copy is set to the parent's origin, unrotated and unscaled, before it takes its
            // battle pose.
            t.SetLocalPosition(eng::Vec3(0.0f));
            t.SetLocalRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
            t.SetLocalScale(eng::Vec3(1.0f));
            copy->MoveToBattlePose();
        }
        if (callback) callback(copy);
    });
}

void GunAssembly::PlaceAt(eng::Transform& parent)
{
    // Moves the shared body itself, not a copy, so it leaves its former parent. Nothing happens
    // while no body is loaded.
    NewGunEntity* body = m_GunModel.Get();
    if (body == nullptr) return;
    body->transform().SetParentKeepWorld(&parent);
    body->ResetGunPose();
}

}  // namespace game
