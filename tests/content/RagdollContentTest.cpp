// A man of the content falls as a ragdoll and gets up again: his prefab, his bones and the get-up
// clips of his animator, in a bare engine over a ground box.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/targets/BodyColliderScript.h"
#include "game/targets/RagdollManager.h"
#include "game/targets/TargetComponents.h"
#include "platform/engine/Animator.h"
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

// Pushed forward he lies on his face, pushed back on his back; either way the get-up clip he is
// given starts as he lies, so the blend neither slides nor turns him over, and he stands up by the
// clip's end event and walks on into his idle.
struct FallCase {
    const char* name;
    eng::Vec3 push;
    bool faceDown;
    const char* getUpState;
};
void PrintTo(const FallCase& fall, std::ostream* out) { *out << fall.name; }

class RagdollContent : public ::testing::TestWithParam<FallCase> {};

TEST_P(RagdollContent, AContentManFallsBlendsBackAndGetsUpByTheClipOfHowHeLies)
{
    const FallCase& fall = GetParam();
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
    eng::Animator* animator = man.GetComponentInChildren<eng::Animator>();
    ASSERT_NE(animator, nullptr);
    eng::Transform* hips = ragdoll->RootBone();
    eng::Transform* reference = ragdoll->FacingReference();
    ASSERT_NE(reference, nullptr);
    const float standingHips = hips->Position().y;
    std::vector<std::string> events;
    ragdoll->OnBlendEnd = [&] { events.push_back("blend end"); };
    ragdoll->OnGetUpFunc = [&] { events.push_back("got up"); };

    ragdoll->StartRagdollByParts({BodyPart::Head, BodyPart::Chest}, fall.push, std::nullopt, true);
    for (int i = 0; i < 100; ++i) engine.Tick(1.0f / 50.0f);  // two seconds down
    EXPECT_EQ(ragdoll->State(), RagdollState::Ragdoll);
    EXPECT_TRUE(ragdoll->IsFallen());
    EXPECT_LT(hips->Position().y, 0.6f) << "the hips came down";
    const float lyingFront = reference->Forward().y;
    EXPECT_EQ(lyingFront < 0.0f, fall.faceDown) << "his front " << lyingFront;
    const eng::Vec3 lyingHips = hips->Position();

    ragdoll->BlendToAnimation();
    engine.Tick(1.0f / 50.0f);
    EXPECT_EQ(ragdoll->State(), RagdollState::Blend);
    EXPECT_EQ(animator->CurrentState().Name, fall.getUpState);
    for (int i = 0; i < 25 && ragdoll->State() == RagdollState::Blend; ++i) engine.Tick(1.0f / 50.0f);
    EXPECT_EQ(ragdoll->State(), RagdollState::GettingUpAnim);
    EXPECT_EQ(animator->CurrentState().Name, fall.getUpState);
    EXPECT_NEAR(man.transform().Position().y, 0.0f, 0.05f) << "the man stands on the ground under his body";
    EXPECT_EQ(reference->Forward().y < 0.0f, fall.faceDown) << "not turned over by the blend";
    EXPECT_LT(glm::distance(eng::Vec3(hips->Position().x, 0.0f, hips->Position().z),
                            eng::Vec3(lyingHips.x, 0.0f, lyingHips.z)),
              0.3f)
        << "the clip starts where he lies";
    for (int i = 0; i < 400 && ragdoll->State() != RagdollState::Animated; ++i) engine.Tick(1.0f / 50.0f);
    EXPECT_EQ(ragdoll->State(), RagdollState::Animated) << "the get-up clip's end event brought him back";
    EXPECT_EQ(events, (std::vector<std::string>{"blend end", "got up"}));
    EXPECT_FALSE(ragdoll->IsFallen());
    for (int i = 0; i < 25; ++i) engine.Tick(1.0f / 50.0f);
    EXPECT_EQ(animator->CurrentState().Name, "Idle");
    EXPECT_NEAR(hips->Position().y, standingHips, 0.1f) << "on his feet";
}

INSTANTIATE_TEST_SUITE_P(Falls, RagdollContent,
                         ::testing::Values(FallCase{"OnHisFace", {0.0f, 0.0f, 6.0f}, true, "GetUpFront"},
                                           FallCase{"OnHisBack", {0.0f, 0.0f, -6.0f}, false, "GetUpBack"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
