// The battle HUD's target strip, one 72 px icon a counted target of the level, stays on the
// 1080 px wide screen with half an icon to spare at either end: every shipped level counts no more
// targets than that, and the fullest, entered, lays its icons out inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/LevelData.h"
#include "game/data/tables/DRLevel.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataLevel.h"
#include "game/models/DataScene.h"
#include "game/ui/battle/UIBattleForm.h"
#include "platform/ui/Node.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

constexpr float kScreenWidth = 1080.0f;
constexpr float kSpare = game::UIBattleForm::BORDER_CELL;  // half an icon at either end
constexpr int kFits = static_cast<int>((kScreenWidth - kSpare) / game::UIBattleForm::BORDER_CELL);

std::size_t StripCount(int levelId)
{
    const game::LevelData* level = game::GetDataManager<game::DataLevel>()->GetLevelData(levelId);
    if (level == nullptr) return 0;
    return game::GetDataManager<game::DataScene>()
        ->GetLevelWaveTargetTypeExceptDontShoot(level->GetDRLevel().SceneId(), level->GetSceneAreaId())
        .size();
}

TEST(TargetStripFit, EveryShippedLevelCountsNoMoreTargetsThanTheStripShows)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    const game::DataLevel& levels = *game::GetDataManager<game::DataLevel>();
    ASSERT_GE(levels.MaxLevel(), 80);
    int fullest = 1;
    for (int id = 1; id <= levels.MaxLevel(); ++id) {
        const std::size_t n = StripCount(id);
        EXPECT_GT(n, 0u) << "level " << id << " counts nothing";
        EXPECT_LE(n, static_cast<std::size_t>(kFits)) << "level " << id << "'s strip runs off the screen";
        if (n > StripCount(fullest)) fullest = id;
    }

    // The fullest in play: each icon, where it comes to rest, inside the screen.
    ASSERT_TRUE(test::EnterLevel(game, fullest));
    game.Step(240);  // the icons slide in one after another
    auto* hud = dynamic_cast<game::UIBattleForm*>(
        game::UIExtension::GetUGuiForm(game::GameManager::UI(), game::UIFormId::UIBattleForm));
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->DisplayedIconCount(), StripCount(fullest));
    const ui::Node* strip = hud->CachedTransform().Find("Hud/Strip");
    ASSERT_NE(strip, nullptr);
    int icons = 0;
    for (std::size_t i = 0; i < strip->ChildCount(); ++i) {
        const ui::Node* icon = strip->Child(i);
        if (!icon->ActiveSelf() || icon->Name().rfind("Icon", 0) != 0 || icon->Name() == "IconTemplate") continue;
        const float x = icon->Transform().LocalPosition().x;
        if (x >= kScreenWidth) continue;  // a spare icon parked to the right
        ++icons;
        EXPECT_LE(std::abs(x) + game::UIBattleForm::BORDER_CELL / 2.0f, kScreenWidth / 2.0f)
            << icon->Name() << " of level " << fullest << " rests off the screen at x " << x;
    }
    EXPECT_EQ(icons, static_cast<int>(StripCount(fullest)));
}

}  // namespace
