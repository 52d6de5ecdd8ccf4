// Every form a player meets on his road, drawn in a 1080 x 1920 window as he meets it: the road
// player plays from a fresh install through the first levels (a pause and a revive on the way), and
// at each sight (each step of level 1, each form ready for his answer) the window draws the next
// frame and it is read back. Each
// picture holds a drawn screen, not a few flat fills, and differs from the one before it.
// LONGSHOT_PLAY_SHOTS=DIR keeps them as DIR/gallery/<key>.png with an index page
// DIR/gallery/README.md: the form, the road to it, the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/DesktopSession.h"
#include "longshot/SourceTree.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/support/FakeClock.h"
#include "tests/support/RoadPlayer.h"
#include "tests/support/TestGame.h"

namespace {

constexpr glm::ivec2 kWindow{1080, 1920};

// Shades of the picture in brightness steps of 8, each held by at least 0.2 % of a sample.
int Shades(const test::Frame& f)
{
    std::map<int, int> count;
    int n = 0;
    for (int y = 0; y < f.size.y; y += 7)
        for (int x = 0; x < f.size.x; x += 7) {
            const glm::ivec4 p = f.At(x, y);
            ++count[(p.r * 30 + p.g * 59 + p.b * 11) / 800];
            ++n;
        }
    int shades = 0;
    for (const auto& [key, k] : count) shades += k * 500 >= n ? 1 : 0;
    return shades;
}

// The share of sampled pixels that differ between two pictures of one size.
double Changed(const test::Frame& a, const test::Frame& b)
{
    if (a.size != b.size) return 1.0;
    int changed = 0, n = 0;
    for (int y = 0; y < a.size.y; y += 5)
        for (int x = 0; x < a.size.x; x += 5) {
            const glm::ivec4 p = a.At(x, y), q = b.At(x, y);
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24 ? 1 : 0;
            ++n;
        }
    return static_cast<double>(changed) / std::max(1, n);
}

struct Sight {
    std::string key;
    std::string road;
};

// What each picture shows, for the index.
std::string Caption(const std::string& key)
{
    static const std::map<std::string, std::string> captions{
        {"splash", "the splash"},
        {"menu", "the menu (its main form not yet built: the coin bar over the showcase)"},
        {"UIMainNewForm", "the main menu"},
        {"level1-1-opening", "level 1: the opening path"},
        {"level1-2-walk", "level 1: the walk to the hide point"},
        {"level1-3-hide-point", "level 1: at the hide point, the HUD waiting for the scope"},
        {"level1-4-scope", "level 1: through the scope"},
        {"level1-5-aim", "level 1: the crosshair on a man"},
        {"level1-6-shot", "level 1: the shot"},
        {"level1-7-game-over", "level 1: the level over"},
        {"UIPauseForm", "the pause form"},
        {"UIGuidanceForm", "the tutorial overlay"},
        {"UIContinueForm", "the revive form"},
        {"UIResultForm", "the result form, won"},
        {"UIResultForm-lost", "the result form, lost"},
        {"UIGunComBoxForm", "the gun part box"},
        {"UIUnlockComForm", "the gun part pop-up"},
        {"UIGunBoxForm", "the gun box"},
        {"UIUnlockGunForm", "the gun pop-up"},
        {"UIHeroBoxForm", "the hero box"},
        {"UIUnlockActorForm", "the hero pop-up"},
        {"UIPassLevelTipForm", "the pass-level tip"},
    };
    const auto it = captions.find(key);
    return it != captions.end() ? it->second : key;
}

void WriteIndex(const std::filesystem::path& dir, const std::vector<Sight>& sights)
{
    std::ofstream out(dir / "README.md", std::ios::trunc);
    out << "# The game's screens, as a player reaches them\n\n"
        << "Drawn in a 1080 x 1920 window by the gallery test (`tests/desktop/GalleryShotTest.cpp`) while the\n"
        << "road player plays from a fresh install: `LONGSHOT_PLAY_SHOTS=docs build/tests/test_desktop\n"
        << "--gtest_filter='Gallery.*'` (under `SDL_VIDEODRIVER=offscreen`) writes them here again.\n\n"
        << "| screen | the road to it | picture |\n|---|---|---|\n";
    for (const Sight& s : sights)
        out << "| " << Caption(s.key) << " | " << s.road << " | <img src=\"" << s.key << ".png\" width=\"216\"> |\n";
}

class Gallery : public test::DesktopTest {
protected:
    // The window is opened by the test, in the size of a phone's screen.
    void SetUp() override {}
    void TearDown() override
    {
        m_Session.reset();
        m_Game.reset();
        m_Platform.reset();
    }

    std::unique_ptr<test::TestGame> m_Game;
    std::unique_ptr<DesktopSession> m_Session;
};

TEST_F(Gallery, EveryScreenOnTheRoadIsDrawn)
{
    ASSERT_NO_FATAL_FAILURE(OpenHiddenWindow(kWindow, LONGSHOT_SOURCE_ASSETS));
    test::FakeClock clock;
    clock.SetLocal(2026, 6, 1, 9);
    m_Game = std::make_unique<test::TestGame>();
    test::RoadPlayer player{*m_Game};

    const char* keep = std::getenv("LONGSHOT_PLAY_SHOTS");
    const std::filesystem::path dir = keep != nullptr ? std::filesystem::path(keep) / "gallery" : "";
    if (keep != nullptr) std::filesystem::create_directories(dir);
    std::vector<Sight> sights;
    std::set<std::string> seen;
    test::Frame last;
    player.OnSight([&](const std::string& key, const std::string& road) {
        // Level 1's steps; later levels only for their forms.
        if (key.rfind("level", 0) == 0 && key.rfind("level1-", 0) != 0) return;
        if (!seen.insert(key).second) return;
        // The road runs headless; the window draws only the frame of a sight (one more frame).
        m_Session = std::make_unique<DesktopSession>(m_Game->App(), *m_Platform);
        m_Session->Frame(1.0f / 60.0f);
        const test::Frame f = Read();
        m_Session.reset();
        if (f.rgba.empty()) {
            ADD_FAILURE() << key << ": nothing drawn";
            return;
        }
        EXPECT_GE(Shades(f), 6) << key << ": a few flat fills, no screen drawn";
        EXPECT_GT(Changed(f, last), 0.01) << key << ": the same picture as the sight before";
        last = f;
        if (keep != nullptr) f.Save(dir / (key + ".png"));
        sights.push_back({key, road});
    });

    ASSERT_TRUE(player.WaitForMenu());
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        test::RoadPlayer::Plan plan;
        if (level == 1) plan.pauseAfterFrames = 90;
        if (level == 5) plan.killsThenWaste = 2;
        const test::RoadPlayer::LevelRun run = player.PlayLevel(plan);
        ASSERT_TRUE(run.backInMenu && run.Won()) << run.Describe();
    }
    for (const char* key :
         {"splash", "level1-1-opening", "level1-3-hide-point", "level1-4-scope", "level1-5-aim", "level1-6-shot",
          "level1-7-game-over", "UIPauseForm", "UIResultForm", "UIGunComBoxForm", "UIUnlockComForm", "UIGunBoxForm",
          "UIUnlockGunForm", "UIHeroBoxForm", "UIUnlockActorForm", "UIContinueForm"})
        EXPECT_TRUE(seen.contains(key)) << key << " was not reached on the road";
    if (keep != nullptr) WriteIndex(dir, sights);
    for (const std::string& line : player.Log()) std::cout << line << "\n";
}

}  // namespace
