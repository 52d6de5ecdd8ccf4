// The forms' particle effects drawn in a real window: the HUD's burst at a shot and its splash at a
// hit, and an unlock pop-up's stars, each over its form. In the interface's draw list every particle
// of an effect comes after the last picture of the form under it (and, for the pop-up, before the
// item's canvas over it).
#include <algorithm>
#include <any>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/events/PlayerShootEventArgs.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataLevel.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/targets/TerroristTarget.h"
#include "game/ui/battle/BattleSprites.h"
#include "game/ui/menu/UIUnlockPopupForm.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/UIDrawList.h"
#include "platform/desktop/UIDrawer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RenderWorld.h"
#include "platform/ui/Node.h"
#include "platform/ui/ParticleGraphic.h"
#include "platform/ui/UIRoot.h"
#include "tests/desktop/GameWindowFixture.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using Source = desk::UIDrawList::Source;

// Particles have no mark of their own in the draw list, so they are told by texture path. The
// Picture check comes first: an atlas sprite with a matching name is not taken for a particle.
bool IsParticleBatch(const desk::UIDrawList::Batch& b)
{
    return b.Picture == Source::Texture &&
           (b.Name.starts_with("textures/particles/") || b.Name.ends_with("star_on.png"));
}

// Pairs two kinds of evidence: pixel counts show that an effect is visible, and batch indices show
// what it lies over. If the First particle batch comes after the Last batch of a form's pictures,
// all the particles are above all those pictures.
class FormEffectsDraw : public test::GameWindowTest {
protected:
    // Built from the interface as it stands at the call. A list kept across Frames does not follow
    // later changes, so each moment under test needs a new one.
    desk::UIDrawList DrawList()
    {
        desk::UIDrawList list;
        list.Build(game->App().UIRoot(), m_Platform->UI().Glyphs());
        return list;
    }
    // Index of the first batch the test picks, or -1.
    template <class Pred>
    static int First(const desk::UIDrawList& list, Pred pred)
    {
        for (std::size_t i = 0; i < list.Batches().size(); ++i)
            if (pred(list.Batches()[i])) return static_cast<int>(i);
        return -1;
    }
    template <class Pred>
    static int Last(const desk::UIDrawList& list, Pred pred)
    {
        // Stays -1 when nothing matches, and -1 is below every real index. A comparison may then
        // pass for want of a picture, so check the result where that matters.
        int last = -1;
        for (std::size_t i = 0; i < list.Batches().size(); ++i)
            if (pred(list.Batches()[i])) last = static_cast<int>(i);
        return last;
    }
    static bool Sprite(const desk::UIDrawList::Batch& b, std::string_view name)
    {
        return b.Picture == Source::Sprite && b.Name == name;
    }
    // Pixels of the frame whose red outweighs green and blue by `by`.
    static int Reddish(const test::Frame& f, int by = 60)
    {
        int n = 0;
        for (int y = 0; y < f.size.y; ++y)
            for (int x = 0; x < f.size.x; ++x) {
                const glm::ivec4 c = f.At(x, y);
                // Red must beat both other channels, so white and grey never count: by 60, (200,
                // 100, 90) is reddish and (200, 150, 90) is not, as 200 does not exceed 210.
                if (c.r > c.g + by && c.r > c.b + by) ++n;
            }
        return n;
    }
};

TEST_F(FormEffectsDraw, TheShotsBurstAndAHitsSplashDrawOverTheHud)
{
    test::StartBattle(*game, 1);
    ASSERT_TRUE(FramesUntil([this] { return test::InProcedure<game::ProcedureLevel>(*game); }));
    Frames(40);
    // Measured against black: the level's own cameras are switched off.
    for (eng::Camera* camera : game->App().Engine().Render().CamerasInOrder())
        if (camera->gameObject().SceneName().starts_with("scenes/Levels/")) camera->SetEnabled(false);
    // The click opens the scope from this state, so the state is set first and given a frame; the
    // assertion below confirms that the scope did open.
    test::Level().ChangeLevelState(game::LevelState::WaitingOpenScope);
    Frames(1);
    Click(270, 300);
    Frames(20);
    ASSERT_TRUE(game::GetDataManager<game::DataLevel>()->GetLevelState() == game::LevelState::OpenShootCam);
    const glm::ivec4 aim{170, 380, 370, 580};
    // The baseline for both effects, read before either starts. The HUD already puts pixels in the
    // aim box, so the later counts are compared with this frame and not with zero.
    const test::Frame open = Read();

    game::GameManager::Event()->Fire(nullptr, game::PlayerShootEventArgs::Create(1));
    Frames(3);
    const test::Frame shot = Read();
    // The aim box is 200 x 200, or 40000 pixels, so the burst has to light at least a tenth of it
    // beyond what the HUD does.
    EXPECT_GT(shot.CountOther(aim, {0, 0, 0}, 60), open.CountOther(aim, {0, 0, 0}, 60) + 4000)
        << "the burst lights the aim";
    {
        const desk::UIDrawList list = DrawList();
        // The topmost batch of the three HUD sprites. It is asserted to exist, because with -1
        // here any burst would seem to lie above it.
        const int hud = Last(list, [](const auto& b) {
            return Sprite(b, game::BattleSprites::Reticle) || Sprite(b, game::BattleSprites::Crosshair) ||
                   Sprite(b, game::BattleSprites::BulletFull);
        });
        const int burst = First(list, IsParticleBatch);
        ASSERT_GE(hud, 0);
        ASSERT_GE(burst, 0) << "the burst is drawn";
        EXPECT_GT(burst, hud) << "the burst draws above the HUD";
    }
    Frames(12);
    // The burst must be over before the hit: a leftover batch would be found in place of the
    // splash by the order check at the end.
    EXPECT_EQ(First(DrawList(), IsParticleBatch), -1) << "and is gone";

    // The hit is reported directly, without waiting for a bullet to fly.
    game::TerroristTarget::OnBulletArrived(true);
    Frames(4);
    const test::Frame hit = Read();
    EXPECT_GT(Reddish(hit), Reddish(open) + 3000) << "a red splash";
    const desk::UIDrawList list = DrawList();
    // A missing splash fails here as well: First gives -1, which is not greater than any result of
    // Last.
    EXPECT_GT(First(list, IsParticleBatch),
              Last(list, [](const auto& b) { return Sprite(b, game::BattleSprites::BulletFull); }));
}

TEST_F(FormEffectsDraw, AnUnlockPopUpsStarsDrawBetweenTheFormAndTheItem)
{
    // The whole list travels as the form's open data. A std::any gives back only the exact type
    // stored, so the int and the bool must keep their types as well as their order.
    const std::vector<std::any> data{std::any(2), std::any(false)};
    ASSERT_TRUE(game::UIExtension::OpenUIForm(game::GameManager::UI(), game::UIFormId::UIUnlockGunForm, data));
    Frames(40);
    auto* popup = dynamic_cast<game::UIUnlockPopupForm*>(
        game::UIExtension::GetUGuiForm(game::GameManager::UI(), game::UIFormId::UIUnlockGunForm));
    // Null either when the form did not open or when it is of another class, since dynamic_cast
    // gives null for both.
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->EffectParticles(), nullptr);
    // Still playing after the 40 frames, so the list below is built while the effect is alive.
    EXPECT_TRUE(popup->EffectParticles()->IsPlaying());
    Read();  // kept for a person to look at under LONGSHOT_FRAMES_DIR

    const desk::UIDrawList list = DrawList();
    const int shade = Last(list, [](const auto& b) { return Sprite(b, game::SpriteNames::White); });
    // First and Last together close the stars in from both sides: with the shade at 5, stars at 6
    // to 8 and the item at 9, 6 > 5 and 8 < 9 hold. A single star batch outside that span breaks
    // one of the two checks. If the title is not drawn, item is -1 and the last check fails.
    const int stars = First(list, IsParticleBatch);
    const int item = First(list, [](const auto& b) { return Sprite(b, game::SpriteNames::PanelTitle); });
    ASSERT_GE(stars, 0) << "the stars are drawn";
    EXPECT_GT(stars, shade) << "above the form's shade";
    EXPECT_LT(Last(list, IsParticleBatch), item) << "under the item's canvas";
}

}  // namespace
