// The bullets row: at most ten images, the count rolling at each shot, the notice colour below three,
// the empty image when none is left, and a revive counting the bullets back in from the right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/BulletCountChangeEventArgs.h"
#include "game/models/DataLevel.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/battle/BattleHudFixture.h"

namespace {

using battle_test::BattleHud;
using battle_test::LevelSetup;

constexpr const char* kContainer = "Hud/Bullets/Container";
constexpr const char* kMainCount = "Hud/Bullets/Container/CountLabel/MainCount";

std::string Count(const BattleHud& hud) { return hud.Widget(kMainCount)->GetComponent<ui::Text>()->GetText(); }
glm::vec4 CountColour(const BattleHud& hud) { return hud.Widget(kMainCount)->GetComponent<ui::Text>()->Color(); }
bool IsNotice(const BattleHud& hud) { return CountColour(hud).g < 0.5f; }

// Which of the row's images are shown, left to right.
std::string ShownImages(const BattleHud& hud)
{
    std::string shown;
    for (std::size_t i = 0; i < hud.Form()->BulletImageCount(); ++i)
        shown += hud.Form()->BulletImage(i)->ActiveSelf() ? 'o' : '.';
    return shown;
}

float LabelX(const BattleHud& hud)
{
    return hud.Widget("Hud/Bullets/Container/CountLabel")->Transform().LocalPosition().x;
}

void Shoot(BattleHud& hud, int shots)
{
    for (int i = 0; i < shots; ++i) {
        test::Level().RecudeBullet();
        hud.Step();
        hud.StepSeconds(0.5f);
    }
}

// Shots from a full row, each played out: the images left and the count, its colour, and the
// empty image.
TEST(BattleHudBullets, ShotsRollTheCountAndTakeImagesFromTheLeft)
{
    struct Case {
        int bullets;
        int shots;
        std::string images;
        std::string count;
        bool notice;
        bool empty;
    };
    const std::vector<Case> cases{
        {15, 0, "oooooooooo", "15", false, false},
        // The first five shots only roll the count; the sixth takes the leftmost image.
        {15, 5, "oooooooooo", "10", false, false},
        {15, 6, ".ooooooooo", "9", false, false},
        {3, 0, "ooo", "3", false, false},
        {3, 1, ".oo", "2", true, false},
        {3, 3, "...", "0", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bullets << " bullets, " << c.shots << " shots");
        BattleHud hud(LevelSetup{.bullets = c.bullets});
        Shoot(hud, c.shots);
        EXPECT_EQ(ShownImages(hud), c.images);
        EXPECT_EQ(Count(hud), c.count);
        EXPECT_EQ(IsNotice(hud), c.notice);
        EXPECT_EQ(hud.Shown("Hud/Bullets/Container/EmptyBullet"), c.empty);
        // The count stands after the last image, whatever the shots moved.
        const ui::Node* last = hud.Form()->BulletImage(hud.Form()->BulletImageCount() - 1);
        EXPECT_FLOAT_EQ(LabelX(hud), last->Transform().LocalPosition().x + 27.0f);
        if (c.empty) {
            EXPECT_FLOAT_EQ(hud.Widget("Hud/Bullets/Container/EmptyBullet")->Transform().LocalPosition().x,
                            last->Transform().LocalPosition().x);
        }
    }
}

// The count rolls from n to n - 1 in 0.4 s of real time while the row shakes, and settles.
TEST(BattleHudBullets, ASpentBulletRollsTheCountInPointFourSeconds)
{
    BattleHud hud(LevelSetup{.bullets = 7});
    test::Level().RecudeBullet();
    hud.Step();
    hud.StepSeconds(0.2f);
    EXPECT_EQ(Count(hud), "7") << "the old count is still rolling out";
    EXPECT_NE(hud.Widget(kContainer)->Transform().LocalPosition(), glm::vec3(0.0f)) << "shaking";
    hud.StepSeconds(0.25f);
    EXPECT_EQ(Count(hud), "6");
    hud.StepSeconds(0.2f);
    EXPECT_EQ(hud.Widget(kContainer)->Transform().LocalPosition(), glm::vec3(0.0f)) << "the shake put it back";
}

// A revive to 5 counts 1 to 5, one step and one image from the right every 0.2 s, then hides the
// added count.
TEST(BattleHudBullets, AReviveCountsTheBulletsBackInFromTheRight)
{
    BattleHud hud(LevelSetup{.bullets = 5, .reliveBullets = 5});
    Shoot(hud, 5);
    ASSERT_EQ(ShownImages(hud), ".....");
    game::GameManager::Event()->Fire(nullptr, game::BulletCountChangeEventArgs::Create(5, true));
    hud.Step();
    EXPECT_TRUE(hud.Shown("Hud/Bullets/AddedCount"));
    hud.StepSeconds(0.15f);  // the added count slides in, and half of the first step
    std::vector<std::string> counts, images;
    for (int step = 0; step < 5; ++step) {
        hud.StepSeconds(0.2f);
        counts.push_back(Count(hud));
        images.push_back(ShownImages(hud));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // Each image shows as its step's roll begins, so the next one is up as a count lands.
    EXPECT_EQ(images, (std::vector<std::string>{"...oo", "..ooo", ".oooo", "ooooo", "ooooo"}));
    hud.StepSeconds(0.1f);
    EXPECT_FALSE(hud.Shown("Hud/Bullets/AddedCount"));
    EXPECT_FALSE(hud.Shown("Hud/Bullets/Container/EmptyBullet"));
}

// A level that starts with no bullet has no image: the count stands where place 0 of a one-bullet
// row would and the empty image shows; a revive larger than the row counts on past its images.
TEST(BattleHudBullets, RowsWithoutImagesForTheirCountStillPlaceAndRollTheCount)
{
    {
        BattleHud hud(LevelSetup{.bullets = 0, .reliveBullets = 4});
        EXPECT_EQ(hud.Form()->BulletImageCount(), 0u);
        EXPECT_EQ(Count(hud), "0");
        EXPECT_TRUE(hud.Shown("Hud/Bullets/Container/EmptyBullet"));
        const float emptyX = hud.Widget("Hud/Bullets/Container/EmptyBullet")->Transform().LocalPosition().x;
        EXPECT_FLOAT_EQ(LabelX(hud), emptyX + 27.0f);
        game::GameManager::Event()->Fire(nullptr, game::BulletCountChangeEventArgs::Create(4, true));
        hud.Step();
        hud.StepSeconds(1.2f);
        EXPECT_EQ(Count(hud), "4");
    }
    {
        BattleHud hud(LevelSetup{.bullets = 2, .reliveBullets = 5});
        Shoot(hud, 2);
        game::GameManager::Event()->Fire(nullptr, game::BulletCountChangeEventArgs::Create(5, true));
        hud.Step();
        hud.StepSeconds(1.4f);
        EXPECT_EQ(Count(hud), "5");
        EXPECT_EQ(ShownImages(hud), "oo");
        EXPECT_FALSE(hud.Shown("Hud/Bullets/AddedCount"));
    }
}

}  // namespace
