#pragma once
// One build of one gun: loads the body and the parts through the gun model component (reusing what
// it has cached), mounts each part in the body's slot of its kind, lays them out and shows or hides
// the body. The body instance is shared by every build of the gun, so assembling a build swaps
// part instances in and out of its slots; assembling always reloads first, which repairs a body
// other builds changed meanwhile.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/models/GunPartKind.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class Transform;
}

namespace game {

class GunComponentEntity;
class GunModelComponent;
class NewGunEntity;

// Always held by a shared pointer (Create): loads that finish after the last owner let go are dropped.
class GunAssembly : public std::enable_shared_from_this<GunAssembly> {
    struct Token {};

public:
    using PartMap = std::map<GunPartKind, int>;

    static std::shared_ptr<GunAssembly> Create(GunModelComponent& models)
    {
        return std::make_shared<GunAssembly>(Token{}, models);
    }
    GunAssembly(Token, GunModelComponent& models);

    const std::string& BuildKey() const { return m_BuildKey; }
    int GunId() const { return m_GunId; }
    const PartMap& GetPartMap() const { return m_PartMap; }
    // None before the load or when the body failed to load.
    NewGunEntity* GunModel() const { return m_GunModel.Get(); }
    GunComponentEntity* MountedPart(GunPartKind kind) const;

    // Loads the body and every part (cached ones at once); the callback runs once all are in.
    void Load(int gunId, PartMap partMap, std::function<void()> callback);
    // Loads again, then mounts and lays out every part and shows (or hides) the body.
    void Assemble(bool show, std::function<void()> callback);
    // Assembles hidden and hands a fresh copy of the body, placed under the parent at its battle
    // pose, to the callback. The copy is unbound and inactive; its user binds and activates it.
    void SpawnModel(eng::Transform& parent, std::function<void(NewGunEntity*)> callback);
    // Moves the body under the parent, at its origin.
    void PlaceAt(eng::Transform& parent);

private:
    void LoadAll(std::function<void()> callback);
    void EnsureParts(const std::function<void()>& callback);
    void EnsurePart(GunPartKind kind, int id, std::function<void()> callback);
    void MarkLoaded(int id, const std::function<void()>& callback);
    void MountPart(GunPartKind kind, GunComponentEntity* part);

    GunModelComponent& m_Models;
    std::string m_BuildKey;
    int m_GunId = -1;
    PartMap m_PartMap;
    eng::WeakRef<NewGunEntity> m_GunModel;
    std::map<GunPartKind, eng::WeakRef<GunComponentEntity>> m_MountedParts;
    // Gun id and component ids share the map, so the tables keep them apart.
    std::map<int, bool> m_LoadFlags;
    // Bumped by every Load, so completions of an earlier one are ignored.
    int m_LoadGeneration = 0;
};

}  // namespace game
