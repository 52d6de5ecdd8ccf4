#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Material.h"
#include "platform/ui/Node.h"
#include "platform/ui/ParticleGraphic.h"
#include "platform/ui/UIRoot.h"

namespace {

// Four particles at t = 0, one metre a second, each half a metre wide, red fading out over a second.
std::shared_ptr<eng::ParticleSettings> Burst(bool unscaled)
{
    auto s = std::make_shared<eng::ParticleSettings>();
    s->Duration = 1.0f;
    s->Lifetime = {1.0f, 1.0f};
    s->Speed = {1.0f, 1.0f};
    s->Size = {0.5f, 0.5f};
    s->StartColor = {1.0f, 0.0f, 0.0f, 1.0f};
    s->EndColor = {1.0f, 0.0f, 0.0f, 0.0f};
    s->Rate = 0.0f;
    s->Bursts = {{0.0f, 4}};
    s->Shape = eng::EmitShape::Point;
    s->Unscaled = unscaled;
    s->PlayOnShow = false;
    s->ParticleMaterial = std::make_shared<eng::Material>("Particles/Alpha");
    s->ParticleMaterial->SetTexture(eng::Material::kMainTexture, std::string("textures/particles/spark.png"));
    return s;
}

ui::Node& Place(ui::Node& parent, const char* name, glm::vec2 at)
{
    ui::Node& n = parent.AddChild(name);
    n.Transform().SetAnchoredPosition(at);
    n.Transform().SetSizeDelta({200.0f, 100.0f});
    return n;
}

TEST(ParticleGraphic, ABurstDrawsAQuadAParticleAboutTheRectCentreInRectUnits)
{
    ui::UIRoot root(glm::vec2(1080.0f, 1920.0f));
    ui::Node& node = Place(root.RootNode(), "fx", {30.0f, -40.0f});
    auto& fx = node.AddComponent<ui::ParticleGraphic>();
    fx.SetSettings(Burst(false));
    fx.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    EXPECT_FALSE(fx.RaycastTarget());
    EXPECT_EQ(fx.TextureName(), "textures/particles/spark.png");
    root.Update(0.1f, 0.1f);
    EXPECT_EQ(fx.GetMesh().VertexCount(), 0) << "nothing before it plays";

    fx.Play();
    root.Update(0.5f, 0.5f);  // the burst leaves the centre
    root.Update(0.5f, 0.5f);
    ASSERT_EQ(fx.ParticleCount(), 4u);
    const ui::MeshBuilder& mesh = fx.GetMesh();
    ASSERT_EQ(mesh.VertexCount(), 16);
    ASSERT_EQ(mesh.TriangleCount(), 8);
    const glm::vec2 centre = fx.GetPixelAdjustedRect().Center();
    for (int i = 0; i < 4; ++i) {
        const eng::Particle& p = fx.Run().Particles()[static_cast<std::size_t>(i)];
        const ui::UIVertex& lo = mesh.Vertices()[static_cast<std::size_t>(i * 4)];
        const ui::UIVertex& hi = mesh.Vertices()[static_cast<std::size_t>(i * 4 + 2)];
        // A metre is a hundred rect units: half a second at 1 m/s is at most 50 units out.
        const glm::vec2 mid = (glm::vec2(lo.Position) + glm::vec2(hi.Position)) * 0.5f;
        EXPECT_NEAR(mid.x, centre.x + p.Position.x * 100.0f, 1e-3f);
        EXPECT_NEAR(mid.y, centre.y + p.Position.y * 100.0f, 1e-3f);
        EXPECT_LE(glm::length(mid - centre), 50.0f + 1e-3f);
        EXPECT_NEAR(hi.Position.x - lo.Position.x, 50.0f, 1e-3f);
        EXPECT_NEAR(hi.Position.y - lo.Position.y, 50.0f, 1e-3f);
        // Half its life gone: half the start alpha, times the graphic's.
        EXPECT_NEAR(lo.Color.a, 0.25f, 1e-3f);
        EXPECT_EQ(lo.Color.r, 1.0f);
    }

    fx.Stop(true, true);
    EXPECT_EQ(fx.GetMesh().VertexCount(), 0) << "a cleared stop leaves nothing in the air";
    root.Update(0.6f, 0.6f);
    EXPECT_EQ(fx.ParticleCount(), 0u);
}

TEST(ParticleGraphic, PlayAndStopReachTheChildrenAndEachRunsOnItsOwnClock)
{
    ui::UIRoot root(glm::vec2(1080.0f, 1920.0f));
    ui::Node& parentNode = Place(root.RootNode(), "game", {});
    auto& onGameTime = parentNode.AddComponent<ui::ParticleGraphic>();
    onGameTime.SetSettings(Burst(false));
    auto& onRealTime = Place(parentNode, "real", {}).AddComponent<ui::ParticleGraphic>();
    onRealTime.SetSettings(Burst(true));

    onGameTime.Play(false);
    EXPECT_TRUE(onGameTime.IsPlaying());
    EXPECT_FALSE(onRealTime.IsPlaying()) << "without children";
    onGameTime.Play(true);
    ASSERT_TRUE(onRealTime.IsPlaying());

    // The game paused: only the real-time run moves.
    root.Update(0.0f, 0.25f);
    EXPECT_EQ(onGameTime.Run().PlaybackTime(), 0.0f);
    EXPECT_NEAR(onRealTime.Run().PlaybackTime(), 0.25f, 1e-5f);
    root.Update(0.25f, 0.25f);
    EXPECT_EQ(onGameTime.ParticleCount(), 4u);
    EXPECT_EQ(onRealTime.ParticleCount(), 4u);

    // Played again, a run starts over: the same burst, never one on top of the other.
    onGameTime.Play(true);
    EXPECT_EQ(onRealTime.ParticleCount(), 0u);
    root.Update(0.1f, 0.1f);
    EXPECT_EQ(onRealTime.ParticleCount(), 4u);

    // A hidden effect stands still; a stop without clearing lets the particles live out their lives.
    parentNode.SetActive(false);
    root.Update(0.3f, 0.3f);
    EXPECT_NEAR(onRealTime.Run().PlaybackTime(), 0.1f, 1e-5f);
    parentNode.SetActive(true);
    onGameTime.Stop(true, false);
    root.Update(0.5f, 0.5f);
    EXPECT_EQ(onRealTime.ParticleCount(), 4u);
    root.Update(0.5f, 0.5f);
    EXPECT_EQ(onRealTime.ParticleCount(), 0u);
    EXPECT_FALSE(onRealTime.IsAlive());
}

}  // namespace
