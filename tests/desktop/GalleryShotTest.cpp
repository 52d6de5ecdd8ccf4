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
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/DesktopSession.h"
#include "game/services/AdPlaceholderView.h"
#include "longshot/SourceTree.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/support/FakeClock.h"
#include "tests/support/GalleryRoads.h"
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
        {"UISignInForm", "the day's sign-in"},
        {"UITaskForm", "the daily tasks"},
        {"UITaskForm-award", "a finished task's award"},
        {"UISettingForm", "the settings"},
        {"UIGunShopForm", "the hero shop"},
        {"UINewBuyGunForm", "the new-gun offer"},
        {"UIUnlockGunForm-bought", "the gun pop-up, a gun bought in the menu"},
        {"UIGetCoinForm", "coins for a video"},
        {"UIGetCoinForm-refit", "coins for a video, short of a part's price"},
        {"UIFireForm", "the test-fire range"},
        {"UIRefitGunForm", "the refit form"},
        {"UIUnlockComForm-refit", "the part pop-up, a part bought in the refit form"},
        {"UIBuyComForm", "the coin top-up for a part"},
        {"UIShopForm", "the coin shop"},
        {"UITryUseForm", "the try-gun offer"},
        {"UIGMForm", "the debug form"},
        {"UIOnlineBoxForm", "the online box offered"},
        {"UIOnlineBoxForm-waiting", "the waiting online box"},
        {"UIGetBoxRewardForm", "the online box's coins"},
        {"UIAirDropForm", "the airdrop"},
        {"UICommentFrom", "the rating form"},
        {"UITipForm", "a tip"},
        {"UIRefitGunForm-part", "the refit form on a part's tab"},
        {"UIUnlockComForm-bought", "the part pop-up, a part bought in the menu"},
    };
    const auto it = captions.find(key);
    return it != captions.end() ? it->second : key;
}

// The forms of the form table in their order: (id, name).
std::vector<std::pair<std::string, std::string>> FormTable()
{
    std::vector<std::pair<std::string, std::string>> forms;
    std::ifstream in(std::filesystem::path(LONGSHOT_SOURCE_ASSETS) / "tables" / "UIForm.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream columns(line);
        std::string skip, id, note;
        std::getline(columns, skip, '\t');
        std::getline(columns, id, '\t');
        std::getline(columns, note, '\t');
        if (!id.empty()) forms.emplace_back(id, note);
    }
    return forms;
}

// Forms that are never alone on the screen: the picture that shows them, and where.
const std::map<std::string, std::pair<std::string, std::string>>& DrawnWithin()
{
    static const std::map<std::string, std::pair<std::string, std::string>> within{
        {"UIBattleForm", {"level1-4-scope", "the HUD over the scope: bullets, the fire button, the pause button"}},
        {"UITopCoinForm", {"UIMainNewForm", "the coin bar below the level label, its plus beside it"}},
        {"BannerBgForm", {"UIMainNewForm", "the dark backing along the bottom, under the banner's strip"}},
    };
    return within;
}

// Forms the road does not reach, and why.
const std::map<std::string, std::string>& NotReached()
{
    static const std::map<std::string, std::string> why{
        {"UIShopForm",
         "not reachable in this build: it needs the purchase shop, which the remote switch keeps off; its only "
         "entry, the main menu's coin shop button (obj_Shop), is hidden at every open of the menu"},
        {"UIBuyComForm",
         "not reachable in this build: it needs the purchase shop, which the remote switch keeps off; without it "
         "a part short of coins leads to the coins-for-a-video form"},
    };
    return why;
}

// Forms that were drawn wrong when the gallery was first looked at: the picture then (kept in
// before/) and what was mended.
struct Mended {
    const char* form;  // the picture now; before/ keeps it as it was
    const char* wrong;
    const char* before = nullptr;  // when before/ names it otherwise
};
constexpr Mended kMended[] = {
    {"UIHeroBoxForm", "the accuracy read 0.07999998: a hero's line now shows its value rounded, as the gun lines do"},
    {"UIFireForm", "the banner's backing covered the settings and parts buttons: the bottom row now stands above it"},
    {"UIGMForm", "drawn as one white sheet, its sprites missing: it now wears the game's own panel and buttons"},
    {"UITipForm", "white text on a white bar, its sprite missing: the tip now stands on the game's dark panel"},
    {"UIUnlockComForm",
     "no part to be seen: the part kept its place on a gun, off the view; it now stands with its middle on the "
     "view's mount"},
    {"UIRefitGunForm-part",
     "no part to be seen: the camera stood 1.2 m off a point beside the part, so the part overflowed the view, and "
     "the last level's sand ground filled the rest; the camera now frames the part whole in the open corner right "
     "of the panel and above the list, at a distance measured off its mesh, and the showroom stands below the "
     "levels' world"},
    {"UIUnlockGunForm",
     "the HUD showed through a light shade and the gun was dark, lit by the level's sun: now a dark shade, the "
     "showroom's view drawn above it, the gun lit by the showroom's own light"},
    {"UIUnlockComForm", "the same for the part over the result form", "UIUnlockComForm-shade"},
    {"UIUnlockComForm-bought",
     "the refit form showed through: the part now stands on the showroom's view above the shade"},
    {"UIUnlockActorForm", "the HUD showed through: the shade is now as dark as the unlock boxes'"},
    {"UIGunShopForm",
     "a ground line crossed the hero: the last level's ground, which stays loaded under the menus; the showroom "
     "now stands 1 km below the levels"},
};

// The sights' pictures by form, the first of each.
std::map<std::string, std::string> PictureOfForm(const std::vector<Sight>& sights)
{
    std::map<std::string, std::string> pictures;
    for (const Sight& s : sights) pictures.emplace(s.key.substr(0, s.key.find('-')), s.key);
    return pictures;
}

void WriteIndex(const std::filesystem::path& dir, const std::vector<Sight>& sights)
{
    std::ofstream out(dir / "README.md", std::ios::trunc);
    out << "# The game's screens, as a player reaches them\n\n"
        << "Drawn in a 1080 x 1920 window by the gallery test (`tests/desktop/GalleryShotTest.cpp`) while the\n"
        << "road player plays from a fresh install, then a tester's build on the same progress:\n"
        << "`LONGSHOT_PLAY_SHOTS=docs build/tests/test_desktop --gtest_filter='Gallery.*'` (under\n"
        << "`SDL_VIDEODRIVER=offscreen`) writes them here again.\n\n"
        << "| screen | the road to it | picture |\n|---|---|---|\n";
    for (const Sight& s : sights)
        out << "| " << Caption(s.key) << " | " << s.road << " | <img src=\"" << s.key << ".png\" width=\"216\"> |\n";
    out << "\n## Mended after a look\n\n| form | what was wrong | before | after |\n|---|---|---|---|\n";
    for (const Mended& m : kMended)
        out << "| " << m.form << " | " << m.wrong << " | <img src=\"before/" << (m.before ? m.before : m.form)
            << ".png\" width=\"216\"> | <img src=\"" << m.form << ".png\" width=\"216\"> |\n";
    out << "\n## Every form of the form table\n\n| id | form | where it is drawn |\n|---|---|---|\n";
    const std::map<std::string, std::string> pictures = PictureOfForm(sights);
    for (const auto& [id, name] : FormTable()) {
        out << "| " << id << " | " << name << " | ";
        if (const auto it = pictures.find(name); it != pictures.end()) {
            out << "[" << it->second << ".png](" << it->second << ".png)";
        } else if (const auto in = DrawnWithin().find(name); in != DrawnWithin().end()) {
            out << "within [" << in->second.first << ".png](" << in->second.first << ".png): " << in->second.second;
        } else if (const auto no = NotReached().find(name); no != NotReached().end()) {
            out << no->second;
        } else {
            out << "not reached on this road";
        }
        out << " |\n";
    }
}

class Gallery : public test::DesktopTest {
protected:
    // The window is opened by the test, in the size of a phone's screen.
    void SetUp() override {}
    void TearDown() override
    {
        if (m_Game) game::AdPlaceholderView::Uninstall(m_Game->Android());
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
    // One data folder for the two runs: the player's and, on his progress, a tester's.
    test::TempDir data;
    game::LaunchOptions options;
    options.DataDir = data.Path();
    // The banner's strip drawn as the desktop game draws it; the videos answer by themselves.
    const auto showBanners = [this] {
        game::AdPlaceholderView::Install(m_Game->Android());
        m_Game->Android().SetPresenter({});
    };
    m_Game = std::make_unique<test::TestGame>(options);
    showBanners();
    auto player = std::make_unique<test::RoadPlayer>(*m_Game);
    auto roads = std::make_unique<test::GalleryRoads>(*m_Game, *player);

    const char* keep = std::getenv("LONGSHOT_PLAY_SHOTS");
    const std::filesystem::path dir = keep != nullptr ? std::filesystem::path(keep) / "gallery" : "";
    if (keep != nullptr) std::filesystem::create_directories(dir);
    std::vector<Sight> sights;
    std::set<std::string> seen;
    test::Frame last;
    const test::RoadPlayer::Sight sight = [&](const std::string& key, const std::string& road) {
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
    };
    player->OnSight(sight);
    roads->OnSight(sight);

    ASSERT_TRUE(player->WaitForMenu());
    EXPECT_TRUE(roads->Tutorial());
    bool tryGunSeen = false;
    const auto playLevel = [&](int level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // From level 3 a try gun may stand before the level; he leaves the level it leads to.
        if (level >= 3 && !tryGunSeen) {
            tryGunSeen = roads->TryGunOffer();
            if (level >= 5) roads->MenuOffers(300);
        }
        test::RoadPlayer::Plan plan;
        if (level == 1) plan.pauseAfterFrames = 90;
        if (level == 5) plan.killsThenWaste = 2;
        const test::RoadPlayer::LevelRun run = player->PlayLevel(plan);
        if (!run.backInMenu || !run.Won())
            for (const std::string& line : player->Log()) std::cout << line << "\n";
        ASSERT_TRUE(run.backInMenu && run.Won()) << run.Describe();
        if (level >= 5) roads->MenuOffers();
    };
    for (int level = 1; level <= 3; ++level) ASSERT_NO_FATAL_FAILURE(playLevel(level));
    // The carousel's locked guns while one of them is open to him.
    roads->LockedGuns();
    // The coins of three levels go into parts until the next one is dearer than the bar shows.
    roads->RangeAndRefit();

    // The same progress in a tester's build, with the real-money shop switched on by the server.
    const auto startOver = [&](bool tester) {
        for (const std::string& line : player->Log()) std::cout << line << "\n";
        roads.reset();
        player.reset();
        m_Game.reset();
        if (tester) {
            std::ofstream(data.Path() / "remote_config.json") << R"({"purchase_shop": "1"})";
        } else {
            std::filesystem::remove(data.Path() / "remote_config.json");
        }
        options.Debug = tester;
        m_Game = std::make_unique<test::TestGame>(options);
        showBanners();
        player = std::make_unique<test::RoadPlayer>(*m_Game);
        roads = std::make_unique<test::GalleryRoads>(*m_Game, *player);
        player->OnSight(sight);
        roads->OnSight(sight);
        return player->WaitForMenu();
    };
    ASSERT_TRUE(startOver(true));
    EXPECT_TRUE(roads->DebugForm());
    roads->RangeAndRefit();

    // The player's own build again, on to the menu's timed offers; the first gun box that asks
    // coins he declines, to buy that gun in the menu's carousel once it is on sale.
    ASSERT_TRUE(startOver(false));
    player->DeclineGunBoxes(1);
    for (int level = 4; level <= 11; ++level) {
        ASSERT_NO_FATAL_FAILURE(playLevel(level));
        if (level >= 7 && seen.contains("UIGetBoxRewardForm") && seen.contains("UIAirDropForm") &&
            seen.contains("UINewBuyGunForm"))
            break;
    }
    EXPECT_FALSE(player->GunsBought().empty()) << "no gun bought in the menu";
    // The menu's entries.
    EXPECT_TRUE(roads->Settings());
    EXPECT_TRUE(roads->HeroShop());
    EXPECT_TRUE(roads->CoinBar());
    EXPECT_TRUE(roads->NoVideoTip());

    for (const char* key :
         {"splash",          "level1-1-opening",   "level1-3-hide-point", "level1-4-scope",     "level1-5-aim",
          "level1-6-shot",   "level1-7-game-over", "UIPauseForm",         "UIResultForm",       "UIGunComBoxForm",
          "UIUnlockComForm", "UIGunBoxForm",       "UIUnlockGunForm",     "UIHeroBoxForm",      "UIUnlockActorForm",
          "UIContinueForm",  "UISettingForm",      "UIGunShopForm",       "UIPassLevelTipForm", "UIGetCoinForm",
          "UIFireForm",      "UIRefitGunForm",     "UITryUseForm",        "UIGMForm",           "UIGuidanceForm",
          "UIOnlineBoxForm", "UIGetBoxRewardForm", "UICommentFrom",       "UINewBuyGunForm"})
        EXPECT_TRUE(seen.contains(key)) << key << " was not reached on the road";
    const std::map<std::string, std::string> pictures = PictureOfForm(sights);
    for (const auto& [id, name] : FormTable())
        EXPECT_TRUE(pictures.contains(name) || DrawnWithin().contains(name) || NotReached().contains(name))
            << name << " (" << id << ") is in no picture";
    if (keep != nullptr) WriteIndex(dir, sights);
    for (const std::string& line : player->Log()) std::cout << line << "\n";
}

}  // namespace
