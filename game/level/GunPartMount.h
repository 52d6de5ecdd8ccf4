#pragma once
#include "game/models/GunPartKind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"

namespace game {

class GunComponentEntity;

// One slot of a gun body: which kind of part it takes, where the part hangs and what hangs there.
struct GunPartMount {
    // Default: the slot takes nothing.
    GunPartKind GunPart = GunPartKind::Default;
    eng::WeakRef<eng::GameObject> Parent;
    eng::WeakRef<GunComponentEntity> CurCom;
    // The part of this slot carries the muzzle.
    bool isFirePos = false;
    // Index of the slot whose part this one hangs on; only values above 0 chain.
    int ConnectIndex = -1;

    eng::Transform* ParentTransform() const
    {
        eng::GameObject* go = Parent.Get();
        return go != nullptr ? &go->transform() : nullptr;
    }
};

}  // namespace game
