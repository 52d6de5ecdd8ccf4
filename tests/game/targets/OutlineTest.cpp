/*
 * Checks how a highlight swaps a renderer's materials and swings a level on them, and how the
 * outline adds two materials of its own behind them. A test calls Init, then SetHighlight, then
 * changes IsAim and calls Refresh to make the change count. Time moves through Run, whose ticks
 * drive the timers behind a delayed show and the tweens behind the level. The last tests leave
 * time aside for depth modes and smoothed normals, then return to it with a renderer of several
 * materials.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/GameManager.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/targets/OutlineHighlight.h"
#include "game/targets/OutlineRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/PrimitiveRenderer.h"
#include "platform/engine/Shaders.h"
#include "platform/tween/TweenManager.h"

namespace {

using namespace game;
namespace sh = eng::shaders;

// A target's renderer with its outline and highlight, with the game's timers and tweens.
class OutlineTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the address of the timer component is
    // valid to register.
    OutlineTest()
    {
        GameManager::SetTimer(&m_Timers);
        m_Engine.AddHook(eng::FrameStage::Tweens,
                         [this](const eng::Time& t) { m_Tweens.Update(t.DeltaTime, t.UnscaledDeltaTime); });
    }
    // GameManager holds a pointer to m_Timers beyond this object, so it is cleared here, before
    // the members are destroyed.
    ~OutlineTest() override { GameManager::ClearRegistry(); }

    // Steps of 0.05 s.
    void Run(float seconds)
    {
        // Adding 0.5 before the cut to int keeps float error from dropping a step: 0.35 s gives 7
        // steps even if the division falls just under 7.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) m_Engine.Tick(0.05f);
    }
    std::shared_ptr<eng::Material> Shown() const { return m_Renderer.GetMaterial(); }
    float ShownLevel() const { return Shown()->GetFloat(sh::kHighlightLevel); }

    eng::Engine m_Engine;
    tween::TweenManager m_Tweens;
    TimerComponent& m_Timers = m_Engine.CreateGameObject("hub").AddComponent<TimerComponent>();
    eng::GameObject& m_Object = m_Engine.CreateGameObject("skin");
    // The renderer is added before the outline and the highlight, which both work on the renderer
    // of their object.
    eng::PrimitiveRenderer& m_Renderer = m_Object.AddComponent<eng::PrimitiveRenderer>();
    OutlineRenderer& m_Outline = m_Object.AddComponent<OutlineRenderer>();
    OutlineHighlight& m_Highlight = m_Object.AddComponent<OutlineHighlight>();
};

TEST_F(OutlineTest, ByDayTheAimSwapsToTheDayLookAndTheLevelSwingsInHalfASecondEachWay)
{
    m_Highlight.Init(false, 0.0f);
    m_Highlight.SetHighlight(true);
    // One step is given even with a delay of 0 before the highlight is read as shown.
    Run(0.05f);
    ASSERT_TRUE(m_Highlight.IsHighlighted());
    EXPECT_EQ(Shown(), m_Highlight.NormalMaterial());
    EXPECT_TRUE(m_Outline.Enabled());

    m_Highlight.IsAim = true;
    m_Highlight.Refresh();
    EXPECT_EQ(Shown(), m_Highlight.DayMaterial());
    // Five steps are half of the half second, so the level should be near 0.5; five more finish
    // the swing.
    Run(0.25f);
    EXPECT_NEAR(ShownLevel(), 0.5f, 0.02f);
    Run(0.25f);
    EXPECT_NEAR(ShownLevel(), 1.0f, 1e-4f);

    m_Highlight.IsAim = false;
    m_Highlight.Refresh();
    // Nine steps, 0.45 s into the swing back, still show the day look. The tenth completes the
    // swing and brings the normal one.
    Run(0.45f);
    EXPECT_EQ(Shown(), m_Highlight.DayMaterial()) << "the normal look comes back only at the end";
    Run(0.05f);
    EXPECT_EQ(Shown(), m_Highlight.NormalMaterial());
    // Read from the highlight and not from the shown material, since the renderer has the normal
    // look on again.
    EXPECT_NEAR(m_Highlight.Level(), 0.0f, 1e-4f);

    // No step follows: switching off takes the outline away within the call.
    m_Highlight.SetHighlight(false);
    EXPECT_FALSE(m_Outline.Enabled());
    EXPECT_EQ(Shown(), m_Highlight.NormalMaterial());
}

TEST_F(OutlineTest, AtNightNoOutlineTheBaseLevelIsHalfAndLaterAimsSwingInAQuarterSecond)
{
    m_Highlight.Init(true, 0.0f);
    m_Highlight.SetHighlight(true);
    Run(0.05f);
    EXPECT_FALSE(m_Outline.Enabled());
    EXPECT_EQ(Shown(), m_Highlight.NightMaterial());
    EXPECT_NEAR(ShownLevel(), 0.5f, 1e-4f);

    struct Step {
        bool aim;
        float seconds;  // when the level is at its end, and not one step before
        float level;
    };
    // The first aim starts from the stored level 0; the rest swing between 0.5 and 1.
    for (const Step s : {Step{true, 0.5f, 1.0f}, Step{false, 0.25f, 0.5f}, Step{true, 0.25f, 1.0f}}) {
        SCOPED_TRACE(s.aim);
        m_Highlight.IsAim = s.aim;
        m_Highlight.Refresh();
        // One step short of the end, the level must still be off by more than 0.01; at that pace
        // it is off by about 0.1. This catches a swing that ends too early, the next check one
        // that ends too late.
        Run(s.seconds - 0.05f);
        EXPECT_GT(std::abs(ShownLevel() - s.level), 0.01f);
        Run(0.05f);
        EXPECT_NEAR(ShownLevel(), s.level, 1e-4f);
        EXPECT_EQ(Shown(), m_Highlight.NightMaterial());
        EXPECT_FALSE(m_Outline.Enabled());
    }
}

TEST_F(OutlineTest, AHiddenHighlightTakesUpTheAimOnlyOnceShownAndAnOffCancelsAPendingShow)
{
    // Taken before Init, to show that neither Init nor Refresh touches the renderer while the
    // highlight is off.
    const auto original = Shown();
    m_Highlight.Init(false, 0.3f);
    m_Highlight.IsAim = true;
    m_Highlight.Refresh();
    EXPECT_EQ(Shown(), original) << "not shown: the aim waits";

    m_Highlight.SetHighlight(true);
    m_Highlight.SetHighlight(false);
    // Ten steps pass the 0.3 s delay by far, so a show still pending would have come through by
    // now.
    Run(0.5f);
    EXPECT_FALSE(m_Highlight.IsHighlighted()) << "the delayed show was called off";
    EXPECT_EQ(Shown(), m_Highlight.NormalMaterial());

    m_Highlight.SetHighlight(true);
    // Seven steps, one more than the delay of 0.3 s needs. IsAim has stayed true since the start,
    // so the Refresh after this picks the day look without setting it again.
    Run(0.35f);
    ASSERT_TRUE(m_Highlight.IsHighlighted());
    m_Highlight.Refresh();
    EXPECT_EQ(Shown(), m_Highlight.DayMaterial());
}

TEST_F(OutlineTest, EveryShowReusesTheCopiesResetAndAStopFreezesTheLevel)
{
    m_Highlight.Init(false, 0.0f);
    const auto normal = m_Highlight.NormalMaterial();
    const auto day = m_Highlight.DayMaterial();
    m_Highlight.SetHighlight(true);
    Run(0.05f);
    m_Highlight.IsAim = true;
    m_Highlight.Refresh();
    // Four steps stop the swing well short of its end, so a tween left running would move the
    // level in the half second after Stop. That is why the comparison below can be exact.
    Run(0.2f);
    m_Highlight.Stop();
    const float frozen = ShownLevel();
    Run(0.5f);
    EXPECT_EQ(ShownLevel(), frozen) << "the owner's hide ends the tween";

    m_Highlight.Init(false, 0.0f);
    // The pointers are compared, not the contents: a second Init must reset the same copies and
    // not make new ones.
    EXPECT_EQ(m_Highlight.NormalMaterial(), normal);
    EXPECT_EQ(m_Highlight.DayMaterial(), day);
    EXPECT_EQ(day->GetFloat(sh::kHighlightLevel), 0.0f) << "back to the day base level";
    EXPECT_FALSE(m_Highlight.IsAim);
}

TEST_F(OutlineTest, TheModeSetsTheDepthTestsAndTheWidthWhichIsZeroWithoutEnableOuline)
{
    // One row per mode: the depth test expected on the mask, the one on the fill, and whether the
    // mode has a width at all.
    struct Case {
        OutlineMode mode;
        float mask, fill;
        bool widthed;
    };
    const Case cases[] = {
        {OutlineMode::OutlineAll, 8, 8, true},      {OutlineMode::OutlineVisible, 8, 4, true},
        {OutlineMode::OutlineHidden, 8, 5, true},   {OutlineMode::OutlineAndSilhouette, 4, 8, true},
        {OutlineMode::SilhouetteOnly, 4, 5, false},
    };
    ASSERT_TRUE(m_Outline.FillMaterial());
    EXPECT_EQ(m_Renderer.Materials().size(), 3u) << "the renderer's own, then the mask and the fill";
    m_Outline.SetOutlineWidth(3.0f);
    for (const Case& c : cases) {
        // Switching EnableOuline off must change nothing but the width: OutlineAll keeps 8 and 8,
        // while its width goes from 3 to 0. SilhouetteOnly has width 0 either way.
        for (const bool enabled : {true, false}) {
            // Packs both loop values into one number for the failure message: mode 2 reads 21 when
            // enabled and 20 when not.
            SCOPED_TRACE(static_cast<int>(c.mode) * 10 + enabled);
            m_Outline.SetOutlineMode(c.mode);
            m_Outline.EnableOuline = enabled;
            // Pushes the mode and the flag into the two materials before they are read.
            m_Outline.UpdateMaterialProperties();
            EXPECT_EQ(m_Outline.MaskMaterial()->GetFloat(sh::kZTest), c.mask);
            EXPECT_EQ(m_Outline.FillMaterial()->GetFloat(sh::kZTest), c.fill);
            EXPECT_EQ(m_Outline.FillMaterial()->GetFloat(sh::kOutlineWidth), c.widthed && enabled ? 3.0f : 0.0f);
        }
    }
    m_Outline.SetEnabled(false);
    EXPECT_EQ(m_Renderer.Materials().size(), 1u);
    m_Outline.SetEnabled(true);
    EXPECT_EQ(m_Renderer.Materials().size(), 3u) << "the same two again, not another pair";
}

TEST_F(OutlineTest, SmoothedNormalsAreWrittenOncePerMeshAndAverageOverSharedPositions)
{
    // Two triangles meeting at an edge, each with its own vertices and face normal.
    auto mesh = std::make_shared<eng::Mesh>("hinge");
    // Vertices 0 and 3 share the origin, 2 and 4 share (0, 1, 0); 1 and 5 stand alone. The indices
    // never join the triangles, so a shared normal can come from position alone.
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    mesh->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    mesh->SetSubmeshCount(2);
    mesh->SetIndices(0, {0, 1, 2});
    mesh->SetIndices(1, {3, 4, 5});
    auto share = [&](const char* name) -> eng::GameObject& {
        eng::GameObject& go = m_Engine.CreateGameObject(name);
        go.AddComponent<eng::MeshFilter>(mesh);
        auto& renderer = go.AddComponent<eng::MeshRenderer>();
        renderer.SetMaterials({std::make_shared<eng::Material>(), std::make_shared<eng::Material>()});
        return go;
    };
    // The normals are written as the component is added; no tick is needed before they are read.
    share("first").AddComponent<OutlineRenderer>();
    const std::span<const eng::Vec4> smooth = mesh->UV(OutlineRenderer::SmoothChannel);
    ASSERT_EQ(smooth.size(), 6u);
    // The origin has the face normals (0, 0, 1) and (1, 0, 0); their sum normalised is about
    // (0.707, 0, 0.707).
    const eng::Vec3 edge = glm::normalize(eng::Vec3{1, 0, 1});
    EXPECT_NEAR(glm::distance(eng::Vec3(smooth[0]), edge), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(eng::Vec3(smooth[1]), eng::Vec3{0, 0, 1}), 0.0f, 1e-5f) << "alone at its position";
    EXPECT_EQ(mesh->SubmeshCount(), 3) << "one more of every triangle for the outline";

    // The version stands for any write to the mesh, so an equal number after the second outline
    // shows that neither the normals nor the extra submesh were made again.
    const std::uint64_t version = mesh->Version();
    share("second").AddComponent<OutlineRenderer>();
    EXPECT_EQ(mesh->Version(), version) << "the second outline on the mesh writes nothing";
    EXPECT_EQ(mesh->SubmeshCount(), 3);
}

// A model of several parts, one material each: every part takes the look and the level, and the
// outline's two materials stay after the model's own.
TEST_F(OutlineTest, EveryPartOfAModelOfSeveralMaterialsIsHighlightedAndTheOutlineStaysLast)
{
    eng::GameObject& body = m_Engine.CreateGameObject("body");
    auto& renderer = body.AddComponent<eng::PrimitiveRenderer>();
    const auto shirt = std::make_shared<eng::Material>(sh::kLit);
    const auto pants = std::make_shared<eng::Material>(sh::kLit);
    // A colour of its own lets the copy for this part be told from one made from the shirt.
    pants->SetColor(sh::kColor, {0.2f, 0.2f, 0.2f, 1.0f});
    renderer.SetMaterials({shirt, pants});
    auto& outline = body.AddComponent<OutlineRenderer>();
    auto& highlight = body.AddComponent<OutlineHighlight>();
    highlight.Init(false, 0.0f);
    highlight.SetHighlight(true);
    Run(0.05f);
    // Two parts plus mask and fill. The parts keep indices 0 and 1, so each material still meets
    // its own submesh.
    ASSERT_EQ(renderer.Materials().size(), 4u);
    EXPECT_EQ(renderer.Materials()[2], outline.MaskMaterial());
    EXPECT_EQ(renderer.Materials()[3], outline.FillMaterial());

    highlight.IsAim = true;
    highlight.Refresh();
    Run(0.5f);
    const auto& aimed = renderer.Materials();
    ASSERT_EQ(aimed.size(), 4u);
    EXPECT_EQ(aimed[0], highlight.DayMaterial());
    EXPECT_EQ(aimed[1]->Shader(), sh::kLitHighlight);
    EXPECT_NEAR(aimed[1]->GetFloat(sh::kHighlightLevel), 1.0f, 1e-4f);
    EXPECT_EQ(aimed[1]->GetColor(sh::kColor), pants->GetColor(sh::kColor)) << "made from its own part";
    EXPECT_NE(aimed[1], pants) << "a copy, the shared material untouched";
    EXPECT_EQ(aimed[2], outline.MaskMaterial());

    highlight.IsAim = false;
    highlight.Refresh();
    Run(0.5f);
    // Once the swing back is over, the second part has the plain shader again, before the
    // highlight is even switched off.
    EXPECT_EQ(renderer.Materials()[1]->Shader(), sh::kLit);
    highlight.SetHighlight(false);
    ASSERT_EQ(renderer.Materials().size(), 2u);
    EXPECT_EQ(renderer.Materials()[1]->Shader(), sh::kLit);
    // The level was written to the copy; had the shared material been used, it would carry the
    // property now.
    EXPECT_FALSE(pants->HasProperty(sh::kHighlightLevel));
}

}  // namespace
