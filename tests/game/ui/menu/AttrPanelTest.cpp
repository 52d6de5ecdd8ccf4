// The attribute panel: the bar rule, the row's texts and timing, and what it shows of the real
// catalogue's guns.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/GunAttrInfo.h"
#include "game/models/GunData.h"
#include "game/ui/menu/UIAttrItem.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::UIAttrItem;
using game::UIGunInfoShow;

// A panel of `rows` rows with every widget.
struct Panel {
    // The nodes belong to the parent's tree and the panel keeps plain pointers to them, so the UI
    // root must outlive it. Fixtures therefore declare the root first.
    explicit Panel(ui::Node& parent, int rows = 6)
    {
        ui::Node& node = parent.AddChild("m_UiGunInfo");
        UIGunInfoShow::Widgets w;
        w.GunName = &node.AddChild("txt_Name").AddComponent<ui::Text>();
        w.RateLabel = &node.AddChild("txt_RateLabel").AddComponent<ui::Text>();
        w.RateValue = &node.AddChild("txt_Rate").AddComponent<ui::Text>();
        w.ModeLabel = &node.AddChild("txt_ModeLabel").AddComponent<ui::Text>();
        w.ModeValue = &node.AddChild("txt_Mode").AddComponent<ui::Text>();
        for (int i = 0; i < rows; ++i) {
            ui::Node& rowNode = node.AddChild("row" + std::to_string(i));
            auto& row = rowNode.AddComponent<UIAttrItem>();
            // The list is positional: icon, name, value, difference, top bar, bottom bar. Swapping
            // two of the same type would still compile and put texts or fills in the wrong place.
            row.SetWidgets({&rowNode.AddChild("icon").AddComponent<ui::Image>(),
                            &rowNode.AddChild("name").AddComponent<ui::Text>(),
                            &rowNode.AddChild("value").AddComponent<ui::Text>(),
                            &rowNode.AddChild("difference").AddComponent<ui::Text>(),
                            &rowNode.AddChild("top").AddComponent<ui::Image>(),
                            &rowNode.AddChild("bottom").AddComponent<ui::Image>()});
            w.Rows.push_back(&row);
        }
        panel = &node.AddComponent<UIGunInfoShow>();
        panel->SetWidgets(w);
    }
    UIGunInfoShow* panel = nullptr;
};

// A bar's fill is the horizontal scale of its node, so it can be read without drawing anything.
float TopFill(const UIAttrItem& row) { return row.TopBar()->GetNode().Transform().LocalScale().x; }
float BottomFill(const UIAttrItem& row) { return row.BottomBar()->GetNode().Transform().LocalScale().x; }

class AttrBars : public ::testing::Test {
protected:
    // Not handed to the panel, yet the bars' tweens run on it: the Update calls in the duration
    // test are what move them.
    tween::TweenManager tweens;
    ui::UIRoot root;
    Panel panel{root.RootNode(), 1};
    // Refers to a component in the root's tree, which is declared above and so lives longer.
    UIAttrItem& row = *panel.panel->Row(0);
};

TEST_F(AttrBars, TheBarRuleFillsFromWorstToBestAndColoursByWhichIsBetter)
{
    // Plain copies of the row's own colours, so the table can say gain or loss without naming a
    // colour.
    const glm::vec4 gain = row.PlusBarColor;
    const glm::vec4 loss = row.MinusBarColor;
    const struct Case {
        const char* what;
        // Range ends first, best before worst when higher is better, then the gun's value and the
        // one it is compared with.
        float max, min, value, compare;
        bool higherIsBetter;
        // Fill is 0.1 + 0.8 * share of the range, with the share counted from the worse end. In
        // the first row 60 has share 0.2 and fills 0.26, 80 has 0.6 and fills 0.58. With lower
        // better, 80 has 0.4 and fills 0.42, 60 has 0.8 and fills 0.74. The top bar takes the
        // smaller fill, the bottom bar the larger.
        float top, bottom;
        // True just when the value's fill is greater than the compared one's. Equal values, and an
        // empty range where both fills are 0.1, take the loss colours even if the difference reads
        // "+6".
        bool isGain;
        const char* difference;
    } cases[] = {
        {"the example, higher better", 100, 50, 80, 60, true, 0.26f, 0.58f, true, "+20"},
        {"the example, lower better", 100, 50, 80, 60, false, 0.42f, 0.74f, false, "+20"},
        {"a loss keeps its sign", 100, 50, 60, 80, true, 0.26f, 0.58f, false, "-20"},
        {"an empty range", 7, 7, 9, 3, true, 0.1f, 0.1f, false, "+6"},
        {"outside the range, unclamped", 100, 50, 150, 50, true, 0.1f, 1.7f, true, "+100"},
        {"equal values", 100, 50, 75, 75, true, 0.5f, 0.5f, false, ""},
        {"a difference that rounds to 0", 100, 50, 75.004f, 75, true, 0.5f, 0.50006f, true, "+0"},
    };
    for (const Case& c : cases) {
        // A duration of 0 sets the bars at once, so no tween update is needed before reading them.
        UIGunInfoShow::SetBar(row, c.max, c.min, c.value, c.compare, "Range", "80", c.higherIsBetter, 0.0f);
        EXPECT_NEAR(TopFill(row), c.top, 1e-4f) << c.what;
        EXPECT_NEAR(BottomFill(row), c.bottom, 1e-4f) << c.what;
        EXPECT_EQ(row.BottomBar()->Color(), c.isGain ? gain : loss) << c.what;
        EXPECT_EQ(row.DifferenceText()->Color(), c.isGain ? row.PlusTextColor : row.MinusTextColor) << c.what;
        // The text is empty for equal values alone; a tiny difference that rounds away still reads
        // "+0" and counts as a gain.
        EXPECT_EQ(row.DifferenceText()->GetText(), c.difference) << c.what;
        EXPECT_EQ(row.TopBar()->Color(), row.TopBarColor) << c.what;
        EXPECT_EQ(row.NameText()->GetText(), "Range");
        EXPECT_EQ(row.ValueText()->GetText(), "80");
    }
}

TEST_F(AttrBars, TheTopBarMovesOverHalfTheDurationAndTheBottomOverAll)
{
    // Sets the starting fills without a tween: 0.26 on top and 0.58 below.
    UIGunInfoShow::SetBar(row, 100, 50, 80, 60, "Range", "80", true, 0.0f);
    // 100 against 50 spans the whole range, so the top bar heads for 0.1 and the bottom bar for
    // 0.9.
    UIGunInfoShow::SetBar(row, 100, 50, 100, 50, "Range", "100", true, 0.5f);
    EXPECT_NEAR(TopFill(row), 0.26f, 1e-5f) << "nothing moves before the first frame";
    for (int i = 0; i < 15; ++i) tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);  // 0.25 s, real time
    EXPECT_NEAR(TopFill(row), 0.1f, 1e-4f);
    // At 0.25 s of 0.5 s the top bar has arrived while the bottom one is still on its way.
    EXPECT_LT(BottomFill(row), 0.9f);
    // The first argument is game time and the second real time. With game time at 0 the bar still
    // finishes, so the panel also animates while the game is paused.
    for (int i = 0; i < 15; ++i) tweens.Update(0.0f, 1.0f / 60.0f);  // game time stopped
    EXPECT_NEAR(BottomFill(row), 0.9f, 1e-4f);
    // A new value kills the running tweens and sets at once.
    UIGunInfoShow::SetBar(row, 100, 50, 100, 50, "Range", "100", true, 0.5f);
    UIGunInfoShow::SetBar(row, 100, 50, 50, 50, "Range", "50", true, 0.0f);
    // 40 frames outlast the 30 of the killed tween. The bottom bar is the telling one: a surviving
    // tween would have taken it to 0.9, while the top bar's target was 0.1 both times.
    for (int i = 0; i < 40; ++i) tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_NEAR(TopFill(row), 0.1f, 1e-5f);
    EXPECT_NEAR(BottomFill(row), 0.1f, 1e-5f);
}

TEST(AttrRate, ShotsAMinuteComeOnlyFromAUsableInterval)
{
    const struct {
        float interval;
        // Empty when no rate can be given, which differs from a rate of 0.
        std::optional<int> rate;
    } cases[] = {{1.5f, 40},
                 {0.7f, 85},
                 {60.0f, 1},
                 {0.0f, std::nullopt},
                 {-1.0f, std::nullopt},
                 {std::numeric_limits<float>::quiet_NaN(), std::nullopt},
                 {std::numeric_limits<float>::infinity(), std::nullopt},
                 {1e-12f, std::nullopt}};
    // The rate is 60 / interval with the fraction cut off: 60 / 0.7 is 85.7 and gives 85. Zero,
    // negative and non-finite intervals give none, and neither does 1e-12, where 6e13 shots would
    // not fit an int.
    for (const auto& c : cases) EXPECT_EQ(UIGunInfoShow::ShotsPerMinute(c.interval), c.rate) << c.interval;
}

// The real catalogue, booted to the menu.
class AttrPanelInGame : public ::testing::Test {
protected:
    // In SetUp an ASSERT is allowed, and when it fails gtest skips the test body, so no test runs
    // on a game that did not boot.
    void SetUp() override { ASSERT_TRUE(test::BootToMenu(game)); }
    // Dereferences the lookup directly, so the id must be one the catalogue holds.
    game::GunData& Gun(int id) { return *game::GetDataManager<game::DataInstrumen>()->GetGunData(id); }

    test::TestGame game;
    ui::UIRoot root;
    Panel panel{root.RootNode()};
};

TEST_F(AttrPanelInGame, AGunShowsItsNameRateModeAndOneRowPerCalculator)
{
    UIGunInfoShow& info = *panel.panel;
    info.ShowNameAndFireInfo(Gun(1));
    EXPECT_EQ(info.GunName()->GetText(), Gun(1).GetGunName());
    EXPECT_EQ(info.RateValue()->GetText(), "40 rounds/min");
    EXPECT_EQ(info.ModeValue()->GetText(), "Bolt action");
    // Same panel, second gun: the texts of the first must be replaced.
    info.ShowNameAndFireInfo(Gun(5));  // a semi-automatic gun
    EXPECT_EQ(info.ModeValue()->GetText(), "Semi-automatic");

    info.ShowGunDataAttrBars(Gun(1), 0.0f);
    const auto attrs = Gun(1).GetAttrInfoList();
    // Five attributes for six rows, which leaves the last row to be hidden in the loop below.
    ASSERT_EQ(attrs.size(), 5u);
    for (std::size_t i = 0; i < info.RowCount(); ++i)
        EXPECT_EQ(info.Row(i)->GetNode().ActiveSelf(), i < attrs.size()) << "row " << i;
    for (std::size_t i = 0; i < attrs.size(); ++i) {
        // Expected texts come from the attribute objects themselves, so this checks that each
        // lands in its own row and order, and a change of catalogue numbers does not break it.
        EXPECT_EQ(info.Row(i)->NameText()->GetText(), attrs[i]->GetAttrName());
        EXPECT_EQ(info.Row(i)->ValueText()->GetText(), attrs[i]->GetValueText());
        // The equipped gun against itself: no difference.
        EXPECT_EQ(info.Row(i)->DifferenceText()->GetText(), "") << attrs[i]->GetAttrName();
    }

    // A part shows its five lines; the sixth row stays hidden, and comes back for nothing else.
    const game::ComponentInfo* part = game::GetDataManager<game::DataInstrumen>()->GetAllComInfo().front();
    info.ShowComponentAttrs(*part, 0.0f);
    EXPECT_TRUE(info.Row(4)->GetNode().ActiveSelf());
    EXPECT_FALSE(info.Row(5)->GetNode().ActiveSelf());
    EXPECT_NEAR(TopFill(*info.Row(0)), BottomFill(*info.Row(0)), 1e-6f) << "a part is compared with itself";
}

}  // namespace
