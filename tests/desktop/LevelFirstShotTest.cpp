// The first level of every scene kind played in a 1080 x 1920 window to its first shot by the
// scripted player, and each picture read as the player sees it: through the glass the land in its
// colours with its crates and houses, under the crosshair the man he is about to shoot, the distance
// readout giving that man's distance. LONGSHOT_PLAY_SHOTS=DIR keeps the pictures;
// LONGSHOT_PLAY_LEVELS="1 21 ..." picks the levels played.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DesktopSession.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/targets/BodyColliderScript.h"
#include "game/targets/HumanTargetEntity.h"
#include "game/ui/battle/UIBattleForm.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/ScopePlayer.h"

namespace {

constexpr glm::ivec2 kWindow{1080, 1920};

// The man the aim cast rests on, if it rests on one of his limbs.
game::HumanTargetEntity* AimedMan()
{
    const game::DataPlayer* player = game::GetDataManager<game::DataPlayer>();
    const eng::Collider* collider = player != nullptr ? player->RaycastHit().GetCollider() : nullptr;
    if (collider == nullptr) return nullptr;
    // One of his limbs, not the box round his whole body, which stands over a man lying down too.
    const auto* body = collider->gameObject().GetComponent<game::BodyColliderScript>();
    const eng::GameObject* owner = body != nullptr ? body->ParentObject() : nullptr;
    auto* man = owner != nullptr ? owner->GetComponent<game::HumanTargetEntity>() : nullptr;
    return man != nullptr && !man->IsDead() ? man : nullptr;
}

// Shades of the glass's inner disc, in brightness steps of 8, without the reticle's black and the
// outlines' red: the share of each. Two flat fills make two or three; the land makes many, by day
// and through night vision alike.
std::map<int, double> GlassShades(const test::Frame& f)
{
    std::map<int, int> count;
    int n = 0;
    const glm::ivec2 c = f.size / 2;
    const int r = f.size.x * 35 / 100;
    for (int y = c.y - r; y < c.y + r; y += 3)
        for (int x = c.x - r; x < c.x + r; x += 3) {
            if ((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) > r * r) continue;
            const glm::ivec4 p = f.At(x, y);
            if (p.r + p.g + p.b < 60) continue;
            if (p.r > 150 && p.g < 60 && p.b < 60) continue;
            ++count[(p.r * 30 + p.g * 59 + p.b * 11) / 800];
            ++n;
        }
    std::map<int, double> share;
    for (const auto& [key, k] : count) share[key] = static_cast<double>(k) / std::max(1, n);
    return share;
}

class LevelFirstShot : public test::DesktopTest {
protected:
    void SetUp() override {}
    void TearDown() override
    {
        m_Session.reset();
        m_Game.reset();
        m_Platform.reset();
    }

    game::UIBattleForm* Hud() const
    {
        return dynamic_cast<game::UIBattleForm*>(
            game::UIExtension::GetUGuiForm(game::GameManager::UI(), game::UIFormId::UIBattleForm));
    }
    ui::Node* HudNode(std::string_view path) const
    {
        game::UIBattleForm* hud = Hud();
        return hud != nullptr ? hud->CachedTransform().Find(path) : nullptr;
    }
    std::string Readout() const
    {
        ui::Node* node = HudNode("ScopeView/Distance");
        const ui::Text* text = node != nullptr ? node->GetComponent<ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string();
    }

    std::unique_ptr<test::TestGame> m_Game;
    std::unique_ptr<DesktopSession> m_Session;
};

TEST_F(LevelFirstShot, EachSceneKindShowsItsLandAndTheAimedManThroughTheScope)
{
    std::vector<int> levels{1, 11, 21, 31, 41, 51, 61, 71};
    if (const char* list = std::getenv("LONGSHOT_PLAY_LEVELS")) {
        levels.clear();
        std::istringstream in(list);
        for (int id; in >> id;) levels.push_back(id);
    }
    std::vector<test::Frame> sheet;
    for (const int levelId : levels) {
        SCOPED_TRACE("level " + std::to_string(levelId));
        m_Game = std::make_unique<test::TestGame>();
        ASSERT_TRUE(test::BootToMenu(*m_Game));
        ASSERT_TRUE(test::EnterLevel(*m_Game, levelId));
        // Headless up to the hide point: the walk needs no picture.
        ASSERT_TRUE(m_Game->StepUntil(
            [] { return test::Level().GetLevelState() == game::LevelState::WaitingOpenScope; }, 20000));
        ASSERT_NO_FATAL_FAILURE(OpenHiddenWindow(kWindow, LONGSHOT_SOURCE_ASSETS));
        m_Session = std::make_unique<DesktopSession>(m_Game->App(), *m_Platform);
        m_Session->Frame(1.0f / 60.0f);

        // The scripted player opens the scope and brings the crosshair onto a man; he holds it
        // there while the readout catches up, the finger still down.
        // The window has given the game its screen; the aiming is played undrawn (a software
        // renderer takes long over a frame of this size) and drawn again once he rests on a man.
        test::ScopePlayer player(*m_Game);
        game::HumanTargetEntity* man = nullptr;
        // Not in the flash of a shot just fired at another: once the crosshair rests on a man's
        // limb he holds his fire there until the last shot is long gone.
        int shots = 0, sinceShot = 0;
        const eng::Transform* hide = test::Level().CurrentLevel()->GetPlayerHidePoint();
        ASSERT_NE(hide, nullptr);
        // The readout follows the aim cast twice a second: the picture waits for it.
        float readout = 0.0f, expected = 0.0f;
        const auto readoutCaughtUp = [&] {
            expected = glm::length(man->gameObject().transform().Position() - hide->Position());
            readout = std::strtof(Readout().c_str(), nullptr);
            return std::abs(readout - expected) <= std::max(2.0f, 0.05f * expected);
        };
        for (int i = 0; i < 3000 && man == nullptr; ++i) {
            if (m_Session != nullptr) m_Session.reset();
            player.HoldFire(AimedMan() != nullptr);
            const int now = player.Play(1).shots;
            sinceShot = now == shots ? sinceShot + 1 : 0;
            shots = now;
            man = sinceShot >= 40 ? AimedMan() : nullptr;
            if (man == nullptr) continue;
            for (int wait = 0; wait < 60 && AimedMan() == man && !readoutCaughtUp(); ++wait) player.Play(1);
            m_Session = std::make_unique<DesktopSession>(m_Game->App(), *m_Platform);
            m_Game->Step();
            if (AimedMan() != man) man = nullptr;
        }
        ASSERT_NE(man, nullptr) << "the crosshair never rested on a man";
        readoutCaughtUp();
        // The picture as he rests on the man, and the same frame without him.
        const test::Frame view = Read();
        man->gameObject().SetActive(false);
        m_Game->Step();
        const test::Frame without = Read();
        man->gameObject().SetActive(true);

        if (const char* dir = std::getenv("LONGSHOT_PLAY_SHOTS")) {
            std::filesystem::create_directories(dir);
            const std::string name = "level" + std::to_string(levelId);
            view.Save(std::filesystem::path(dir) / (name + ".scope.png"));
            sheet.push_back(test::Quarter(view));
            without.Save(std::filesystem::path(dir) / (name + ".scope-without-man.png"));
        }

        // The man under the crosshair is drawn there: hidden, the pixels about the cursor change.
        const eng::Vec3 cursor = game::GetDataManager<game::DataPlayer>()->CursorScreenpoint();
        const glm::ivec2 at(static_cast<int>(cursor.x), static_cast<int>(cursor.y));
        int his = 0;
        for (int y = at.y - 30; y <= at.y + 30; ++y)
            for (int x = at.x - 30; x <= at.x + 30; ++x) {
                const glm::ivec4 a = view.At(x, y), b = without.At(x, y);
                his += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 12 ? 1 : 0;
            }
        EXPECT_GT(his, 40) << "the pixels under the crosshair are not the aimed man's";

        // The land with its structure: many shades, none filling the glass.
        const std::map<int, double> shades = GlassShades(view);
        const int seen = static_cast<int>(
            std::count_if(shades.begin(), shades.end(), [](const auto& c) { return c.second >= 0.005; }));
        double largest = 0.0;
        for (const auto& [key, share] : shades) largest = std::max(largest, share);
        EXPECT_GE(seen, 6) << "the glass holds a few flat fills";
        EXPECT_LT(largest, 0.75) << "one shade fills the glass";

        EXPECT_NEAR(readout, expected, std::max(2.0f, 0.05f * expected))
            << "the readout is not the aimed man's distance";

        // The target strip inside the screen: no icon's white frame at either edge of its row.
        int cut = 0;
        for (int top = 160; top < 196; ++top)
            for (const int x : {0, 1, 2, 3, kWindow.x - 4, kWindow.x - 3, kWindow.x - 2, kWindow.x - 1}) {
                const glm::ivec4 p = view.At(x, kWindow.y - 1 - top);
                cut += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
            }
        EXPECT_EQ(cut, 0) << "the target strip runs off the screen";
        int frames = 0;
        for (int top = 160; top < 196; ++top)
            for (int x = 0; x < kWindow.x; ++x) {
                const glm::ivec4 p = view.At(x, kWindow.y - 1 - top);
                frames += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
            }
        EXPECT_GT(frames, 0) << "no target strip in its row";

        // On to the shot itself, undrawn.
        m_Session.reset();
        player.HoldFire(false);
        EXPECT_GT(player.Play(600).shots, shots) << "the shot at him was not fired";
        m_Game.reset();
        m_Platform.reset();
    }
    if (const char* dir = std::getenv("LONGSHOT_PLAY_SHOTS"))
        test::Row(sheet).Save(std::filesystem::path(dir) / "scopes.png");
}

}  // namespace
