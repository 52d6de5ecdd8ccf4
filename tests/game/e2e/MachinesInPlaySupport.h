#pragma once
// Machines in the shipped levels, headless through the harness: the level is played as a person
// plays it (a tap on the HUD opens the scope when the level waits for it, taps fire at a collider
// of the target), and the counted men of the areas before the one a test looks at are
// felled outright so that it comes.
#include <functional>
#include <optional>
#include <typeinfo>
#include <vector>

#include "game/core/GameManager.h"
#include "game/events/GameResultEventArgs.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/physics/Collider.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/LevelFixture.h"

namespace test {

inline game::DataTarget& Targets() { return *game::GetDataManager<game::DataTarget>(); }

// The live targets of the level, in registry order.
inline std::vector<game::TargetableEntity*> LiveTargets()
{
    std::vector<game::TargetableEntity*> live;
    for (const auto& [id, target] : Targets().DicEntityTarget())
        if (target != nullptr && !target->IsDead()) live.push_back(target);
    return live;
}

template <class T>
T* FindTarget()
{
    for (const auto& [id, target] : Targets().DicEntityTarget())
        if (auto* t = dynamic_cast<T*>(target)) return t;
    return nullptr;
}

// The colliders of the target the crosshair can rest on: on a layer the shot takes for a target.
inline std::vector<eng::Collider*> ShootableColliders(game::TargetableEntity& target)
{
    std::vector<eng::Collider*> colliders;
    for (eng::Collider* collider : target.gameObject().GetComponentsInChildren<eng::Collider>()) {
        if (collider->Enabled() && eng::Layers::IsLayerInMask(eng::Layers::kTargetMask, collider->gameObject().Layer()))
            colliders.push_back(collider);
    }
    return colliders;
}

inline eng::Collider* ShootableCollider(game::TargetableEntity& target)
{
    const std::vector<eng::Collider*> colliders = ShootableColliders(target);
    return colliders.empty() ? nullptr : colliders.front();
}

class MachinePlay {
public:
    MachinePlay()
    {
        m_Ok = BootToMenu(m_Game);
        game::GameManager::Event()->Subscribe<game::GameResultEventArgs>(
            [this](const void*, const game::GameResultEventArgs& e) { m_Result = e.Result(); });
    }

    TestGame& Game() { return m_Game; }
    std::optional<game::LevelResult> Result() const { return m_Result; }

    // Enters the level and plays it until `ready` holds while the player can shoot; the counted
    // targets `spare` turns down are felled outright as they show. False when it never held.
    bool PlayUntil(int level, const std::function<bool()>& ready,
                   const std::function<bool(game::TargetableEntity&)>& spare = {}, int frames = 20000)
    {
        return Enter(level) && Continue(ready, spare, frames);
    }
    // Into the level from the menu; whether its procedure was reached.
    bool Enter(int level) { return m_Ok && EnterLevel(m_Game, level); }
    bool Continue(const std::function<bool()>& ready, const std::function<bool(game::TargetableEntity&)>& spare = {},
                  int frames = 20000)
    {
        game::DataLevel& level = Level();
        for (int frame = 0; frame < frames && !m_Result; ++frame) {
            const game::LevelState state = level.GetLevelState();
            if (OpenScopeByTap(m_Game)) continue;
            if (state == game::LevelState::Normal) {
                if (ready()) return true;
                for (game::TargetableEntity* target : LiveTargets()) {
                    const game::TargetInfo* info = target->GetTargetInfo();
                    if (info != nullptr && info->IsPassTarget() && !(spare && spare(*target)))
                        target->TakeBlastDamage(1.0e6f);
                }
            }
            m_Game.Step();
        }
        return false;
    }

    // A tap on the HUD's view fires at the collider, after the fire interval.
    void Shoot(eng::Collider& collider)
    {
        m_Game.Step(1, 0.2f);
        eng::RaycastHit hit;
        hit.ColliderRef = &collider;
        hit.Point = collider.gameObject().transform().Position();
        game::GetDataManager<game::DataPlayer>()->SetAimCast(eng::Ray{}, {hit});
        TapView(m_Game);
    }

    // Shots at the target's colliders in turn, a part after another, until it dies or `shots` are
    // fired; whether it died.
    bool ShootDown(game::TargetableEntity& target, int shots = 12)
    {
        for (int i = 0; i < shots && !target.IsDead(); ++i) {
            std::vector<eng::Collider*> colliders = ShootableColliders(target);
            if (colliders.empty()) return false;
            Shoot(*colliders[static_cast<std::size_t>(i) % colliders.size()]);
            m_Game.Step(10);
        }
        return target.IsDead();
    }

    // Steps until `done` holds or the frames run out; whether it held.
    bool StepUntil(const std::function<bool()>& done, int frames = 600)
    {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            m_Game.Step();
        }
        return done();
    }

private:
    TestGame m_Game;
    bool m_Ok = false;
    std::optional<game::LevelResult> m_Result;
};

}  // namespace test
