// A man of the content falls as a ragdoll and gets up again: his prefab, his bones and the get-up
// clips of his animator, in a bare engine over a ground box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/targets/BodyColliderScript.h"
#include "game/targets/RagdollManager.h"
#include "game/targets/TargetComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/PhysicsComponents.h"
#include "tests/content/ContentSupport.h"

namespace {

using namespace game;

TEST(RagdollContent, AContentManFallsBlendsBackAndGetsUpByHisClip)
{
    eng::Engine engine;
    engine.Assets().AddRoot(content_test::kAssets);
    eng::ComponentRegistry registry;
    eng::RegisterEngineComponents(registry);
    eng::RegisterPhysicsComponents(registry);
    RegisterTargetComponents(registry);
    // The kinds of other layers are not registered here; anything else said is a fault.
    registry.SetWarningSink([](std::string_view w) {
        if (w.find("unknown component type") == std::string_view::npos) ADD_FAILURE() << w;
    });
    eng::GameObject& ground = engine.CreateGameObject("ground");
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<eng::BoxCollider>().SetSize({100.0f, 1.0f, 100.0f});

    std::string error;
    const auto prefab = eng::Prefab::Load(content_test::kAssets, "prefabs/entities/Targets/Target1.json", error);
    ASSERT_TRUE(prefab) << error;
    eng::GameObject& man = prefab->Instantiate(engine, registry);
    auto* ragdoll = man.GetComponent<RagdollManagerHum>();
    ASSERT_NE(ragdoll, nullptr);
    engine.Tick(1.0f / 50.0f);
    ASSERT_TRUE(ragdoll->IsInitialized());
    ASSERT_EQ(ragdoll->RagdollBones().size(), 11u);
    for (const RagdollBone& bone : ragdoll->RagdollBones()) {
        EXPECT_EQ(static_cast<int>(bone.bodyPart), bone.index) << "bones in body-part order";
        EXPECT_EQ(bone.bone->gameObject().GetComponent<BodyColliderScript>()->m_ParentRagdollManager, ragdoll);
    }
    std::vector<std::string> events;
    ragdoll->OnBlendEnd = [&] { events.push_back("blend end"); };
    ragdoll->OnGetUpFunc = [&] { events.push_back("got up"); };

    ragdoll->StartRagdollByParts({BodyPart::Head}, eng::Vec3{0.0f, 0.0f, 6.0f}, std::nullopt, true);
    for (int i = 0; i < 100; ++i) engine.Tick(1.0f / 50.0f);  // two seconds down
    EXPECT_EQ(ragdoll->State(), RagdollState::Ragdoll);
    EXPECT_TRUE(ragdoll->IsFallen());
    EXPECT_LT(ragdoll->RootBone()->Position().y, 0.6f) << "the hips came down";

    ragdoll->BlendToAnimation();
    engine.Tick(1.0f / 50.0f);
    EXPECT_EQ(ragdoll->State(), RagdollState::Blend);
    for (int i = 0; i < 25 && ragdoll->State() == RagdollState::Blend; ++i) engine.Tick(1.0f / 50.0f);
    EXPECT_EQ(ragdoll->State(), RagdollState::GettingUpAnim);
    EXPECT_NEAR(man.transform().Position().y, 0.0f, 0.05f) << "the man stands on the ground under his body";
    for (int i = 0; i < 400 && ragdoll->State() != RagdollState::Animated; ++i) engine.Tick(1.0f / 50.0f);
    EXPECT_EQ(ragdoll->State(), RagdollState::Animated) << "the get-up clip's end event brought him back";
    EXPECT_EQ(events, (std::vector<std::string>{"blend end", "got up"}));
    EXPECT_FALSE(ragdoll->IsFallen());
}

}  // namespace
