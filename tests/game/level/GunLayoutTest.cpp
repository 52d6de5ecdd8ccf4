// A gun body lays its parts out: each under its slot's parent at its offset, chained parts on the
// connect point of the part they hang on, the muzzle on the fire part (or the body root); and a
// part's outline blinks three times, then goes off. Bodies and parts are built here in code.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/level/GunComponentEntity.h"
#include "game/level/NewGunEntity.h"
#include "game/targets/OutlineRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PrimitiveRenderer.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/tween/TweenManager.h"

namespace {

using game::GunComponentEntity;
using game::GunPartKind;
using game::NewGunEntity;
using json = nlohmann::json;

// Tolerance for positions that have passed through several parent transforms in float.
constexpr float kEps = 1e-4f;

// One entry of the body's mount list. The connect field is an index into that same list, naming
// the slot whose part this one hangs on; -1 means it hangs on none.
struct SlotSpec {
    GunPartKind kind;
    eng::Vec3 at;  // the slot parent's place on the body
    bool firePos;
    int connect;
};

// Builds a gun body and its parts as object trees, then adds the components from JSON whose paths
// point into those trees. The engine and the tween manager live as long as one test, and the blink
// moves only when Step ticks the engine.
class GunLayoutTest : public ::testing::Test {
protected:
    GunLayoutTest()
    {
        // Step only ticks the engine, so this hook is what carries the frame time on to m_Tweens.
        m_Engine.AddHook(eng::FrameStage::Tweens,
                         [this](const eng::Time& t) { m_Tweens.Update(t.DeltaTime, t.UnscaledDeltaTime); });
    }

    eng::GameObject& Child(eng::GameObject& parent, const std::string& name, const eng::Vec3& at = eng::Vec3(0.0f))
    {
        eng::GameObject& go = m_Engine.CreateGameObject(name);
        go.transform().SetParent(&parent.transform());
        // Set after the parent, so that the offset is read in the parent's frame.
        go.transform().SetLocalPosition(at);
        return go;
    }

    // A body "Gun" placed at (10, 0, 0) with Trans_Battle/Trans_Gun, a muzzle point and the given slots.
    NewGunEntity& MakeBody(const std::vector<SlotSpec>& slots)
    {
        eng::GameObject& root = m_Engine.CreateGameObject("Gun");
        // Away from the origin on purpose: a layout that failed to reset the body's pose would
        // leave 10 in x and fail the position checks.
        root.transform().SetPosition(eng::Vec3(10.0f, 0.0f, 0.0f));
        eng::GameObject& battle = Child(root, "Trans_Battle");
        eng::GameObject& gun = Child(battle, "Trans_Gun");
        // Starts 9 units down the barrel axis, far from the connect points used in the tests, so a
        // muzzle that was never moved cannot match by chance.
        Child(gun, "TransformFireBullet", eng::Vec3(0.0f, 0.0f, 9.0f));
        json mounts = json::array();
        // Mounts are named by index and pushed in the order of the slots, so ConnectIndex and
        // body.Slots() count the same way as the list passed in.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            Child(gun, "Mount" + std::to_string(i), slots[i].at);
            mounts.push_back({{"GunPart", static_cast<int>(slots[i].kind)},
                              {"Parent", "Gun/Trans_Battle/Trans_Gun/Mount" + std::to_string(i)},
                              {"isFirePos", slots[i].firePos},
                              {"ConnectIndex", slots[i].connect}});
        }
        // The paths in the JSON start with the root's own name, and the root is what the context
        // is given to look them up in. The children are created first so that the paths have
        // something to find.
        const eng::SceneBuildContext context("", "test", {&root});
        return root.AddComponent<NewGunEntity>(
            json{{"TransformFireBullet", "Gun/Trans_Battle/Trans_Gun/TransformFireBullet"},
                 {"Trans_Battle", "Gun/Trans_Battle"},
                 {"Trans_Gun", "Gun/Trans_Battle/Trans_Gun"},
                 {"m_GunPartObj", mounts}},
            context);
    }

    // A part whose connect point sits `connect` from its origin, with `outlines` outlined meshes.
    GunComponentEntity& MakePart(const std::string& name, const eng::Vec3& connect, int outlines = 0)
    {
        // The name is also the first step of the paths below, so it must match the root object's
        // name.
        eng::GameObject& root = m_Engine.CreateGameObject(name);
        Child(root, "ConnectPoint", connect);
        Child(root, "StarePoint");
        json meshes = json::array();
        for (int i = 0; i < outlines; ++i) {
            eng::GameObject& mesh = Child(root, "Mesh" + std::to_string(i));
            mesh.AddComponent<eng::PrimitiveRenderer>();
            mesh.AddComponent<game::OutlineRenderer>();
            meshes.push_back(name + "/Mesh" + std::to_string(i));
        }
        const eng::SceneBuildContext context("", "test", {&root});
        return root.AddComponent<GunComponentEntity>(
            json{{"ConnectPoint", name + "/ConnectPoint"}, {"StarePoint", name + "/StarePoint"}, {"m_Outline", meshes}},
            context);
    }

    void Step(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i) m_Engine.Tick(dt);
    }

    eng::Engine m_Engine;
    tween::TweenManager m_Tweens;
};

TEST_F(GunLayoutTest, PartsSitUnderTheirSlotsChainedOnesOnTheirConnectPointsAndTheMuzzleOnTheFirePart)
{
    // Slot indices follow this order: 0 frame, 1 stock, 2 barrel, 3 sight, 4 attachments. The
    // sight's 2 therefore means the barrel, and the barrel is the only slot marked as the fire
    // position.
    NewGunEntity& body = MakeBody({
        {GunPartKind::GunFrame, {0.0f, 0.0f, 0.1f}, false, -1},
        {GunPartKind::GunStock, {0.0f, 0.0f, -0.2f}, false, -1},
        {GunPartKind::GunBarrel, {0.0f, 0.02f, 0.3f}, true, -1},
        {GunPartKind::GunSight, {0.0f, 0.05f, 0.0f}, false, 2},      // hangs on the barrel
        {GunPartKind::Attachments, {0.0f, -0.03f, 0.2f}, false, 0},  // index 0 never chains
    });
    GunComponentEntity& frame = MakePart("frame", {0.0f, 0.0f, 0.2f});
    GunComponentEntity& stock = MakePart("stock", {0.0f, 0.0f, 0.0f});
    GunComponentEntity& barrel = MakePart("barrel", {0.0f, 0.0f, 0.6f});
    GunComponentEntity& sight = MakePart("sight", {0.0f, 0.0f, 0.0f});
    GunComponentEntity& bipod = MakePart("bipod", {0.0f, 0.0f, 0.0f});
    // Same order as the slots above, because the checks below pair parts[i] with body.Slots()[i].
    const std::vector<std::pair<GunPartKind, GunComponentEntity*>> parts{{GunPartKind::GunFrame, &frame},
                                                                         {GunPartKind::GunStock, &stock},
                                                                         {GunPartKind::GunBarrel, &barrel},
                                                                         {GunPartKind::GunSight, &sight},
                                                                         {GunPartKind::Attachments, &bipod}};
    for (const auto& [kind, part] : parts) {
        // Switched off first, so that the later check proves that mounting and laying out turn the
        // part on.
        part->gameObject().SetActive(false);
        body.MountPart(kind, part);
    }
    body.RefreshLayout();

    for (std::size_t i = 0; i < parts.size(); ++i) {
        GunComponentEntity& part = *parts[i].second;
        SCOPED_TRACE(part.gameObject().Name());
        EXPECT_EQ(part.transform().Parent(), body.Slots()[i].ParentTransform());
        EXPECT_TRUE(part.gameObject().ActiveSelf()) << "a mounted part shows";
        EXPECT_EQ(body.Slots()[i].CurCom.Get(), &part);
    }
    // Unchained parts sit at their slot's origin.
    for (GunComponentEntity* part : {&frame, &stock, &barrel, &bipod})
        EXPECT_NEAR(glm::length(part->transform().LocalPosition()), 0.0f, kEps) << part->gameObject().Name();
    // The barrel's slot at (0, 0.02, 0.3) plus its connect point 0.6 further along z gives (0,
    // 0.02, 0.9) once the body is at the origin. The sight's own slot is at (0, 0.05, 0), so only
    // chaining can bring it there.
    const eng::Vec3 barrelEnd = barrel.ConnectPoint()->Position();
    EXPECT_NEAR(glm::length(sight.transform().Position() - barrelEnd), 0.0f, kEps) << "chained on the barrel";
    EXPECT_NEAR(glm::length(body.TransformFireBullet()->Position() - barrelEnd), 0.0f, kEps) << "muzzle";
    // The layout starts from the body's reset pose.
    EXPECT_NEAR(glm::length(body.transform().LocalPosition()), 0.0f, kEps);
    EXPECT_NEAR(glm::length(barrelEnd - eng::Vec3(0.0f, 0.02f, 0.9f)), 0.0f, kEps);

    // The sight's offset is kept: laying out again leaves it on the barrel.
    body.RefreshLayout();
    // The chained part is moved off its slot's origin, so a second layout must arrive at the same
    // place and not add the shift again.
    EXPECT_NEAR(glm::length(sight.transform().Position() - barrelEnd), 0.0f, kEps);

    // Mounting another part in a slot parks the one before, inactive.
    GunComponentEntity& other = MakePart("other", {0.0f, 0.0f, 0.0f});
    // No layout follows: the swap alone has to hide the old stock and put the new part in the
    // slot.
    body.MountPart(GunPartKind::GunStock, &other);
    EXPECT_FALSE(stock.gameObject().ActiveSelf());
    EXPECT_EQ(body.Slots()[1].CurCom.Get(), &other);
}

TEST_F(GunLayoutTest, WithoutAFireSlotTheMuzzleFollowsTheAttachmentOrTheBodyRoot)
{
    NewGunEntity& body = MakeBody({
        {GunPartKind::GunBarrel, {0.0f, 0.0f, 0.3f}, false, -1},
        {GunPartKind::Attachments, {0.0f, 0.0f, 0.5f}, false, -1},
    });
    // The barrel has a connect point of its own, but its slot is not marked as the fire position,
    // so the muzzle must not go there.
    body.MountPart(GunPartKind::GunBarrel, &MakePart("barrel", {0.0f, 0.0f, 0.6f}));
    body.RefreshLayout();
    EXPECT_NEAR(glm::length(body.TransformFireBullet()->Position() - body.transform().Position()), 0.0f, kEps)
        << "no fire slot and an empty attachment slot: the body root";

    // With the attachment slot filled, the muzzle moves to z = 0.5 + 0.1 = 0.6. The barrel's end
    // would be at 0.3 + 0.6 = 0.9, so the two cannot be confused.
    GunComponentEntity& brake = MakePart("brake", {0.0f, 0.0f, 0.1f});
    body.MountPart(GunPartKind::Attachments, &brake);
    body.RefreshLayout();
    EXPECT_NEAR(glm::length(body.TransformFireBullet()->Position() - brake.ConnectPoint()->Position()), 0.0f, kEps);
    // The attachment counts as the fire part although its slot has isFirePos false.
    EXPECT_EQ(body.GetFirePart(), &brake);
}

TEST_F(GunLayoutTest, AFlashBlinksThreeTimesOverOneAndAHalfSecondsThenTheOutlineIsOff)
{
    GunComponentEntity& part = MakePart("mag", {0.0f, 0.0f, 0.0f}, 2);
    const std::vector<game::OutlineRenderer*> outlines = part.Outlines();
    ASSERT_EQ(outlines.size(), 2u);
    // Starts from a known off state, so the outlines seen on after the flash were turned on by it.
    part.SetHighlighted(false);
    for (const game::OutlineRenderer* outline : outlines) EXPECT_FALSE(outline->Enabled());
    part.FlashHighlight();
    EXPECT_TRUE(part.IsHighlighted());
    // The flash enables the outlines at once, but the level begins at 0 and rises only as frames
    // pass.
    EXPECT_FLOAT_EQ(part.HighlightLevel(), 0.0f);
    for (const game::OutlineRenderer* outline : outlines) EXPECT_TRUE(outline->Enabled());

    constexpr float kDt = 0.05f;
    std::vector<float> levels;
    // 29 frames of 0.05 s stop at 1.45 s, just short of the 1.5 s end, so the final switch-off
    // does not disturb the recorded levels.
    for (int i = 0; i < 29; ++i) {
        Step(1, kDt);
        levels.push_back(part.HighlightLevel());
        // Each outline must carry the part's level in the same frame, not one frame late.
        for (const game::OutlineRenderer* outline : outlines) EXPECT_FLOAT_EQ(outline->EnableColor(), levels.back());
    }
    EXPECT_TRUE(part.IsHighlighted()) << "still blinking at 1.45 s";
    // Three rises from 0 to 1: the level falls back twice.
    int restarts = 0;
    for (std::size_t i = 1; i < levels.size(); ++i)
        if (levels[i] < levels[i - 1]) ++restarts;
    EXPECT_EQ(restarts, 2);
    // Brings the total to 32 frames, 1.6 s, which leaves a margin past the end for rounding in the
    // summed frame times.
    Step(3, kDt);
    EXPECT_FALSE(part.IsHighlighted());
    EXPECT_FALSE(part.IsFlashing());
    for (const game::OutlineRenderer* outline : outlines) EXPECT_FALSE(outline->Enabled()) << "both off at the end";

    // A new flash, then a stop: the blink is gone at once.
    part.FlashHighlight();
    // 0.1 s is inside the first rise, so the tween is still running when it is stopped.
    Step(2, kDt);
    part.StopHighlightTween();
    // Read after the stop, so the check does not depend on which level the stop leaves, only on it
    // no longer changing over the next 0.2 s.
    const float level = part.HighlightLevel();
    Step(4, kDt);
    EXPECT_FLOAT_EQ(part.HighlightLevel(), level);
}

}  // namespace
