// The distance readout: it starts 50 m short of a live target at each scope opening, then follows
// the aimed target every 0.5 s of real time with a 0.5 s tween.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/battle/BattleHudFixture.h"

namespace {

using battle_test::BattleHud;

// A live target standing at a point, with a collider the aim cast can hit, in the live registry.
struct StandingTarget {
    explicit StandingTarget(BattleHud& hud, glm::vec3 at)
        : object(hud.Game().App().Engine().CreateGameObject("probe target"))
    {
        target = &object.AddComponent<game::TargetableEntity>();
        collider = &object.AddComponent<eng::SphereCollider>();
        auto* targets = game::GetDataManager<game::DataTarget>();
        target->Show(9001, *targets->GetTargetInfo(game::TargetType::Target1), at);
        // The only live target: the level's own targets are registered by the level controller.
        targets->DicEntityTarget().Clear();
        targets->DicEntityTarget().Add(9001, *target);
    }
    ~StandingTarget() { game::GetDataManager<game::DataTarget>()->DicEntityTarget().Remove(9001); }
    // The aim cast's nearest hit is this target.
    void Aim() const
    {
        eng::RaycastHit hit;
        hit.ColliderRef = collider;
        hit.Distance = 1.0f;
        game::GetDataManager<game::DataPlayer>()->SetAimCast(eng::Ray{}, {hit});
    }

    eng::GameObject& object;
    game::TargetableEntity* target = nullptr;
    eng::SphereCollider* collider = nullptr;
};

std::string Readout(const BattleHud& hud)
{
    return hud.Widget("ScopeView/Distance")->GetComponent<ui::Text>()->GetText();
}

glm::vec3 HidePoint()
{
    const game::LevelSession* session = test::Level().CurrentLevel();
    const eng::Transform* hide = session != nullptr ? session->GetPlayerHidePoint() : nullptr;
    return hide != nullptr ? hide->Position() : glm::vec3(0.0f);
}

// Opened with one live target 322.5 m away: the readout starts at 272 (272.5, halves to even);
// aimed at it, the probe and its tween bring the readout to the target's distance within 1 s of
// real time, in slow motion too.
TEST(BattleHudDistance, TheReadoutStartsShortAndTweensToTheAimedTarget)
{
    for (const float speed : {1.0f, 0.1f}) {
        SCOPED_TRACE(testing::Message() << "speed " << speed);
        BattleHud hud;
        StandingTarget target(hud, HidePoint() + glm::vec3(0.0f, 0.0f, 322.5f));
        hud.OpenScope();
        EXPECT_FLOAT_EQ(hud.Form()->StartDistance(), 272.0f);
        EXPECT_EQ(Readout(hud), "272m");
        hud.Game().App().Engine().SetTimeScale(speed);
        target.Aim();
        hud.StepSeconds(0.3f);
        EXPECT_EQ(Readout(hud), "272m") << "no probe yet";
        hud.StepSeconds(0.75f);
        EXPECT_EQ(Readout(hud), "322m");  // 322.5 halves to even
        EXPECT_FLOAT_EQ(hud.Form()->LastDistance(), 322.5f);
    }
}

// A dead or a hidden target keeps the readout where it is; the kill shot stops a running tween at
// 0; with no live target the readout starts from 0.
TEST(BattleHudDistance, DeadAndHiddenTargetsKillShotsAndEmptyRegistries)
{
    const struct {
        const char* name;
        void (*leave)(StandingTarget&);
    } gone[] = {
        {"dead", [](StandingTarget& t) { t.target->SetHealth(0.0f); }},
        {"hidden", [](StandingTarget& t) { t.object.SetActive(false); }},
    };
    for (const auto& g : gone) {
        SCOPED_TRACE(g.name);
        BattleHud hud;
        StandingTarget target(hud, HidePoint() + glm::vec3(0.0f, 0.0f, 200.0f));
        hud.OpenScope();
        g.leave(target);
        target.Aim();
        hud.StepSeconds(1.2f);
        EXPECT_EQ(Readout(hud), "150m");
    }
    {
        BattleHud hud;
        StandingTarget target(hud, HidePoint() + glm::vec3(0.0f, 0.0f, 200.0f));
        hud.OpenScope();
        target.Aim();
        hud.StepSeconds(0.6f);  // the probe has started the tween
        test::Level().CurrentLevel()->IsKillCamShot = true;
        hud.StepSeconds(0.1f);
        EXPECT_EQ(Readout(hud), "0m");
        hud.StepSeconds(0.2f);
        EXPECT_FLOAT_EQ(hud.Form()->DisplayedDistance(), 0.0f);
    }
    {
        BattleHud hud;
        game::GetDataManager<game::DataTarget>()->DicEntityTarget().Clear();
        hud.OpenScope();
        EXPECT_FLOAT_EQ(hud.Form()->StartDistance(), 0.0f);
        EXPECT_FLOAT_EQ(hud.Form()->LastDistance(), 0.0f);
        EXPECT_EQ(Readout(hud), "0m");
    }
}

}  // namespace
