// The kill-cam of a shipped level drawn in a 1080 x 1920 window: the scripted player plays level 1
// headless to the last man of its last area, the window opens, and his shot is followed. The first
// picture shows the bullet at the rifle's muzzle; through the closing view the camera never stands
// inside the man, and the last picture holds the whole fallen man. LONGSHOT_PLAY_SHOTS=DIR keeps the
// first and the last picture.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DesktopSession.h"
#include "game/core/GameManager.h"
#include "game/events/KillCamEventArgs.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/BattleGunEntity.h"
#include "game/level/PlayerEntity.h"
#include "game/level/SniperKill.h"
#include "game/models/DataLevel.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/models/LevelSession.h"
#include "game/data/progress/DataManagers.h"
#include "game/targets/BodyColliderScript.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Node.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/ScopePlayer.h"

namespace {

constexpr glm::ivec2 kWindow{1080, 1920};

std::vector<game::TargetableEntity*> LiveCountedTargets()
{
    std::vector<game::TargetableEntity*> live;
    for (const auto& [id, target] : game::GetDataManager<game::DataTarget>()->DicEntityTarget()) {
        const game::TargetInfo* info = target != nullptr ? target->GetTargetInfo() : nullptr;
        if (info != nullptr && info->IsPassTarget() && !target->IsDead()) live.push_back(target);
    }
    return live;
}

// The limbs of a man: the colliders the ragdoll moves.
std::vector<const eng::Collider*> Limbs(const game::TargetableEntity& man)
{
    std::vector<const eng::Collider*> limbs;
    for (const eng::Collider* c : man.gameObject().GetComponentsInChildren<eng::Collider>())
        if (c->gameObject().GetComponent<game::BodyColliderScript>() != nullptr) limbs.push_back(c);
    return limbs;
}

class LevelKillCamShot : public test::DesktopTest {
protected:
    void SetUp() override {}
    void TearDown() override
    {
        m_Session.reset();
        m_Game.reset();
        m_Platform.reset();
    }

    static const ui::Node* HudNode(std::string_view path)
    {
        auto* form = dynamic_cast<game::UGuiForm*>(
            game::UIExtension::GetUGuiForm(game::GameManager::UI(), game::UIFormId::UIBattleForm));
        return form != nullptr ? form->CachedTransform().Find(path) : nullptr;
    }

    std::unique_ptr<test::TestGame> m_Game;
    std::unique_ptr<DesktopSession> m_Session;
};

TEST_F(LevelKillCamShot, TheBulletLeavesTheMuzzleAndTheClosingViewHoldsTheFallenMan)
{
    m_Game = std::make_unique<test::TestGame>();
    ASSERT_TRUE(test::BootToMenu(*m_Game));
    ASSERT_TRUE(test::EnterLevel(*m_Game, 1));
    std::vector<bool> killCamEvents;
    game::GameManager::Event()->Subscribe<game::KillCamEventArgs>(
        [&](const void*, const game::KillCamEventArgs& e) { killCamEvents.push_back(e.Active()); });

    // Headless to the last counted man of the last area: the rest needs no picture.
    test::ScopePlayer player(*m_Game);
    game::DataLevel& level = test::Level();
    const auto lastOneLeft = [&] {
        const game::LevelSession* session = level.CurrentLevel();
        return session != nullptr && session->IsLastArea() && level.GetLevelState() == game::LevelState::Normal &&
               LiveCountedTargets().size() == 1;
    };
    for (int i = 0; i < 30000 && !lastOneLeft() && killCamEvents.empty(); ++i) player.Play(1);
    ASSERT_TRUE(lastOneLeft()) << "the scripted player never came to the last man";
    game::TargetableEntity* man = LiveCountedTargets().front();
    const std::vector<const eng::Collider*> limbs = Limbs(*man);
    ASSERT_FALSE(limbs.empty());

    ASSERT_NO_FATAL_FAILURE(OpenHiddenWindow(kWindow, LONGSHOT_SOURCE_ASSETS));
    m_Session = std::make_unique<DesktopSession>(m_Game->App(), *m_Platform);
    m_Session->Frame(1.0f / 60.0f);
    for (int i = 0; i < 6000 && killCamEvents.empty(); ++i) player.Play(1);
    ASSERT_EQ(killCamEvents, std::vector<bool>{true}) << "the last man's shot was not shown by the kill-cam";

    game::PlayerEntity* hero = game::GetDataManager<game::DataPlayer>()->EntityPlayer();
    ASSERT_NE(hero, nullptr);
    const auto all = hero->gameObject().GetComponentsInChildren<game::SniperKill>(true);
    ASSERT_FALSE(all.empty());
    game::SniperKill& kill = *all.front();
    ASSERT_NE(kill.KillCamera(), nullptr);
    const eng::Transform* muzzle = hero->BattleGun() != nullptr ? hero->BattleGun()->TransformFireBullet() : nullptr;
    ASSERT_NE(muzzle, nullptr);

    // The first picture the bullet is in.
    for (int i = 0; i < 600 && !(kill.Bullet() != nullptr && kill.Bullet()->ActiveInHierarchy()); ++i) m_Game->Step();
    ASSERT_TRUE(kill.Bullet() != nullptr && kill.Bullet()->ActiveInHierarchy()) << "the bullet never showed";
    const test::Frame first = Read();
    EXPECT_LT(glm::length(kill.BulletFlight()->transform().Position() - muzzle->Position()), 0.05f)
        << "the bullet starts away from the muzzle";

    // Through the closing view, frame by frame, the camera stands outside the man. The last
    // picture is the kill-cam's own, before the result form comes over it.
    bool flew = false;
    int insideFrames = 0, closingFrames = 0, hintFrames = 0;
    std::string insideWhat;
    test::Frame last;
    std::vector<std::pair<std::string, eng::Vec3>> lastView;  // each limb in the last picture
    bool lastShowsMan = false;
    const char* dir = std::getenv("LONGSHOT_PLAY_SHOTS");
    for (int i = 0; i < 1200 && killCamEvents.size() < 2; ++i) {
        m_Game->Step();
        flew = flew || kill.IsFlying();
        if (!flew || kill.IsFlying()) continue;
        ++closingFrames;
        if (game::UIExtension::GetUGuiForm(game::GameManager::UI(), game::UIFormId::UIResultForm) == nullptr) {
            if (const ui::Node* hint = HudNode("ClosedView"); hint != nullptr && hint->ActiveInHierarchy())
                ++hintFrames;
            last = Read();
            lastShowsMan = man->gameObject().ActiveInHierarchy();
            lastView.clear();
            for (const eng::Collider* c : limbs)
                lastView.emplace_back(c->gameObject().Name(),
                                      kill.KillCamera()->WorldToViewport(c->gameObject().transform().Position()));
        } else if (m_Session) {
            m_Session.reset();  // the rest of the closing view needs no picture
        }
        if (dir != nullptr && m_Session && closingFrames % 15 == 1)
            Read().Save(std::filesystem::path(dir) / ("killcam-closing-" + std::to_string(closingFrames) + ".png"));
        const eng::Vec3 at = kill.KillCamera()->transform().Position();
        for (const eng::Collider* c : limbs) {
            if (!c->IsActive() || glm::length(c->ClosestPoint(at) - at) > 0.0f) continue;
            ++insideFrames;
            insideWhat = c->gameObject().Name();
        }
    }
    ASSERT_EQ(killCamEvents, (std::vector<bool>{true, false}));
    EXPECT_GT(closingFrames, 60);
    EXPECT_EQ(insideFrames, 0) << "the closing camera stood inside " << insideWhat;
    EXPECT_EQ(hintFrames, 0) << "the scope's hint is drawn over the closing view";
    if (dir != nullptr) {
        std::filesystem::create_directories(dir);
        first.Save(std::filesystem::path(dir) / "killcam-first.png");
        if (!last.rgba.empty()) {
            last.Save(std::filesystem::path(dir) / "killcam-last.png");
            test::Row({test::Quarter(first), test::Quarter(last)}).Save(std::filesystem::path(dir) / "killcam.png");
        }
    }
    ASSERT_FALSE(lastView.empty()) << "the result form came over the kill-cam at once";
    EXPECT_TRUE(lastShowsMan) << "the man is gone from the kill-cam's last picture";

    // The fallen man whole in the last picture: every limb inside the view, in front of the camera.
    glm::vec2 lo{1.0f}, hi{0.0f};
    for (const auto& [name, v] : lastView) {
        EXPECT_GT(v.z, 0.0f) << name << " is behind the camera";
        EXPECT_TRUE(v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f)
            << name << " is out of the picture at " << v.x << ", " << v.y;
        lo = glm::min(lo, glm::vec2(v));
        hi = glm::max(hi, glm::vec2(v));
    }
    // And near: the man fills a fair share of the picture, not a speck in the distance.
    EXPECT_GT(std::max(hi.x - lo.x, hi.y - lo.y), 0.15f) << "the man is a speck in the closing view";
}

}  // namespace
