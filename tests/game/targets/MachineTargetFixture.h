#pragma once
// The machine targets on the game's models and a real engine: targets made on objects as their
// prefabs lay them out, shown outside the entity component under fresh serial ids and registered
// as the level controller does, with the level loaded and the events the targets fire kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/events/CoinChangedEventArgs.h"
#include "game/events/CoinTargetHitEventArgs.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/events/HideTargetEntityEventArgs.h"
#include "game/events/ShowEntityInLevelEventArgs.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/targets/TargetHitPart.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/framework/procedure/FsmComponent.h"
#include "tests/game/models/ModelsFixture.h"

namespace game::testing {

class MachineTargets : public ModelsFixture {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override
    {
        Boot();
        m_Engine.SetFixedDeltaTime(kStep);
        GameManager::SetTimer(&m_Timers);
        GameManager::SetFsm(&m_Fsms);
        Level().LoadLevel();
        Record<ShowEntityInLevelEventArgs>([this](const ShowEntityInLevelEventArgs& e) {
            m_Shown.push_back(e.EntityTypeId());
            m_ShowData.push_back(e.ShowData());
        });
        Record<HideEntityInLevelEventArgs>(
            [this](const HideEntityInLevelEventArgs& e) { m_Hidden.push_back(e.EntityId()); });
        Record<HideTargetEntityEventArgs>();
        Record<CoinChangedEventArgs>();
        Record<CoinTargetHitEventArgs>([this](const CoinTargetHitEventArgs& e) { m_CoinHits.push_back(e.Amount()); });
    }
    void TearDown() override
    {
        Targets().CancelLevelTimers();
        Targets().DicEntityTarget().Clear();
        m_Fsms.Shutdown();
        ModelsFixture::TearDown();
    }

    // Shows the target as a new show of the row's kind, and registers it.
    template <class Kind>
    Kind& Show(Kind& target, TargetType kind, const eng::Vec3& at = eng::Vec3(0.0f))
    {
        target.Show(m_NextId--, *Targets().GetTargetInfo(kind), at);
        Targets().DicEntityTarget().Add(target.EntityId(), target);
        return target;
    }
    eng::GameObject& Object(const std::string& name, eng::GameObject* parent = nullptr,
                            const eng::Vec3& at = eng::Vec3(0.0f))
    {
        eng::GameObject& go = m_Engine.CreateGameObject(name);
        if (parent != nullptr) go.transform().SetParent(&parent->transform());
        go.transform().SetLocalPosition(at);
        return go;
    }
    // A shootable part with its own box and a spark point above it.
    eng::GameObject& Part(const std::string& name, eng::GameObject& parent, const eng::Vec3& at)
    {
        eng::GameObject& go = Object(name, &parent, at);
        go.AddComponent<eng::BoxCollider>();
        go.AddComponent<TargetHitPart>();
        return go;
    }
    // A loose piece, under physics until something makes it kinematic.
    eng::GameObject& Piece(const std::string& name, eng::GameObject& parent, const eng::Vec3& at)
    {
        eng::GameObject& go = Object(name, &parent, at);
        go.AddComponent<eng::BoxCollider>().SetSize(eng::Vec3(0.3f));
        go.AddComponent<eng::RigidBody>();
        return go;
    }
    static TargetHitPart* HitPartOf(eng::GameObject& go) { return go.GetComponent<TargetHitPart>(); }
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += kStep) {
            m_Engine.Tick(kStep);
            m_Fsms.Update(kStep, kStep);
        }
    }
    int Count(int entityType) const
    {
        int n = 0;
        for (const int shown : m_Shown) n += shown == entityType ? 1 : 0;
        return n;
    }

    eng::Engine m_Engine;
    TimerComponent& m_Timers = m_Engine.CreateGameObject("hub").AddComponent<TimerComponent>();
    fw::FsmComponent m_Fsms;
    int m_NextId = -1;
    std::vector<int> m_Shown;
    std::vector<std::shared_ptr<EntityShowData>> m_ShowData;
    std::vector<int> m_Hidden;
    std::vector<double> m_CoinHits;
};

}  // namespace game::testing
