#pragma once
// A level ended headless and its result form open: the game booted (from a copy of the assets
// when a test rewrites a table), the level entered from the menu, won or lost through the level
// model, and the form's flights and video requests written down as the coin bar and the ad back
// end would see them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/tables/UIFormId.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/events/LevelStateChangeEventArgs.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/events/UnlockFormClosedEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataLevel.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/battle/UIResultForm.h"
#include "platform/android/AdScript.h"
#include "platform/android/AdType.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/HeldVideos.h"

namespace result_test {

// The shipped assets with the unlock-box table replaced by boxes at these levels (each a free
// gun part), or the shipped table when none are given.
// One box of the table: its level, its item and the item's price.
struct BoxRow {
    int level;
    int type;  // UnlockType
    int id;
    int costType;  // CostType
    int cost;
};

// Rewrites tables of a copy of the assets, given the copy's root.
using AssetEdit = std::function<void(const std::filesystem::path& root)>;

// Sets one cell of a text table: the column of that header name in the row of that id.
inline void SetCell(const std::filesystem::path& table, int id, const std::string& column, const std::string& value)
{
    std::ifstream in(table);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
        if (!line.empty() && line.back() == '\t') cells.emplace_back();
        rows.push_back(cells);
    }
    in.close();
    ASSERT_FALSE(rows.empty());
    const auto& header = rows.front();
    const auto at = std::find(header.begin(), header.end(), column);
    ASSERT_NE(at, header.end()) << column;
    const auto index = static_cast<std::size_t>(at - header.begin());
    bool found = false;
    for (auto& row : rows) {
        if (row.size() > index && row.size() > 1 && row[1] == std::to_string(id)) {
            row[index] = value;
            found = true;
        }
    }
    ASSERT_TRUE(found) << "row " << id;
    std::ofstream out(table, std::ios::trunc);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) out << (i > 0 ? "\t" : "") << row[i];
        out << "\n";
    }
}

inline std::filesystem::path CopyAssets(const std::filesystem::path& into, const std::vector<BoxRow>& boxes,
                                        const AssetEdit& edit = {})
{
    namespace fs = std::filesystem;
    const fs::path root = into / "assets";
    fs::copy(LONGSHOT_SOURCE_ASSETS, root, fs::copy_options::recursive);
    if (edit) edit(root);
    if (boxes.empty() && edit) return root;
    std::ofstream table(root / "tables" / "LevelUnlockBox.txt", std::ios::trunc);
    table << "#\tId\tNote\tTargetLvId\tTargetType\tTargetId\tTargetCostType\tTargetCostNum\n";
    int row = 1;
    for (const BoxRow& b : boxes)
        table << "\t" << row++ << "\t\t" << b.level << "\t" << b.type << "\t" << b.id << "\t" << b.costType << "\t"
              << b.cost << "\n";
    return root;
}

inline std::vector<BoxRow> FreePartBoxes(const std::vector<int>& levels)
{
    std::vector<BoxRow> rows;
    for (int level : levels) rows.push_back({level, 3, 5002, 0, 0});
    return rows;
}

struct Flight {
    double amount = 0.0;
    std::string key;
};

class ResultGame {
public:
    // Boots on the shipped assets, or on a copy with these box levels.
    explicit ResultGame(std::optional<std::vector<int>> boxLevels = std::nullopt)
        : ResultGame(boxLevels ? std::optional(FreePartBoxes(*boxLevels)) : std::nullopt, 0)
    {}
    ResultGame(std::optional<std::vector<BoxRow>> boxes, int, const AssetEdit& edit = {})
        : m_Assets(boxes || edit ? std::make_unique<test::TempDir>() : nullptr),
          m_Game(Options(m_Assets.get(), boxes, edit))
    {
        EXPECT_TRUE(test::BootToMenu(m_Game));
        Listen();
        m_Analytics.emplace();
    }
    ~ResultGame()
    {
        m_Analytics.reset();
        m_Videos.reset();
        if (fw::EventComponent* events = game::GameManager::Event()) {
            for (auto id : m_Subscriptions) events->Unsubscribe(id);
        }
    }

    test::TestGame& Game() { return m_Game; }
    void Step(int frames = 1) { m_Game.Step(frames); }
    void StepSeconds(float seconds) { m_Game.Step(static_cast<int>(seconds * 60.0f + 0.999f)); }

    // From the menu into the level, then won or lost there; true once the result form is open.
    bool EndLevel(int levelId, bool win, const std::function<void()>& beforeEnd = {})
    {
        if (!test::EnterLevel(m_Game, levelId)) return false;
        if (!m_Game.StepUntil([] { return test::Level().CurrentLevel()->AreaTargetCount > 0; }, 300)) return false;
        m_Game.Step(3);
        test::ChangeLevelState(m_Game, game::LevelState::Normal);
        if (beforeEnd) beforeEnd();
        if (win) {
            test::Level().GameSuccess();
        } else {
            test::Level().GameFail();
        }
        return m_Game.StepUntil([this] { return Form() != nullptr; }, 600);
    }

    game::UIResultForm* Form() const
    {
        return dynamic_cast<game::UIResultForm*>(
            game::UIExtension::GetUGuiForm(game::GameManager::UI(), game::UIFormId::UIResultForm));
    }
    ui::Node* Widget(std::string_view name) const
    {
        game::UIResultForm* form = Form();
        return form != nullptr ? Find(form->CachedTransform(), name) : nullptr;
    }
    // A widget of another open form.
    static ui::Node* WidgetOf(game::UIFormId id, std::string_view name)
    {
        game::UGuiForm* form = game::UIExtension::GetUGuiForm(game::GameManager::UI(), id);
        return form != nullptr ? Find(form->CachedTransform(), name) : nullptr;
    }
    bool TapIn(game::UIFormId id, std::string_view name) { return TapNode(WidgetOf(id, name)); }
    static bool IsOpen(game::UIFormId id) { return game::UIExtension::HasUIForm(game::GameManager::UI(), id); }
    bool Shown(std::string_view name) const
    {
        const ui::Node* node = Widget(name);
        return node != nullptr && node->ActiveInHierarchy();
    }
    std::string Text(std::string_view name) const
    {
        const ui::Node* node = Widget(name);
        const ui::Text* text = node != nullptr ? node->GetComponent<ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string("<none>");
    }
    // A finger on the widget, in one frame of the UI's input.
    bool Tap(std::string_view name) { return TapNode(Widget(name)); }
    bool TapNode(const ui::Node* node)
    {
        if (node == nullptr) return false;
        const ui::Node& root = m_Game.App().UIRoot().RootNode();
        std::string path;
        for (const ui::Node* n = node; n != nullptr && n != &root; n = n->Parent())
            path = n->Name() + (path.empty() ? "" : "/" + path);
        const bool landed = m_Game.App().UIRoot().Events().Tap(path);
        if (!landed) {
            const auto point = m_Game.App().UIRoot().Events().ScreenPointOf(path);
            const auto hit = point ? m_Game.App().UIRoot().Events().Raycast(*point) : std::nullopt;
            std::string over;
            for (const ui::Node* n = hit && hit->Node ? hit->Node : nullptr; n != nullptr; n = n->Parent())
                over = n->Name() + "/" + over;
            ADD_FAILURE() << "tap on " << path << " landed on " << over;
        }
        return landed;
    }

    // Ads on with a video loaded for the result's placement; a shown video waits for Answer.
    void VideosReady()
    {
        m_Videos.emplace(m_Game);
        EXPECT_TRUE(m_Videos->Ready("double_reward"));
    }
    // Ads on, and the Android side has no rewarded video to offer: its loads fail and the one it
    // had is used up.
    void NoVideo()
    {
        game::AdManager::Instance().SetAdsOff(false);
        android::AdScript none;
        none.FailAllLoads = true;
        m_Game.Android().SetAdScript(android::AdType::RewardVideo, none);
        m_Game.Android().ShowAd(android::AdType::RewardVideo, "used up");
        m_Game.Android().WaitIdle();
        m_Game.Step(2);
        EXPECT_FALSE(game::AdManager::Instance().IsAdReady(Placement(), "double_reward"));
    }
    // Videos the Android side was asked to show since VideosReady.
    std::size_t ShownCount() { return m_Videos ? m_Videos->Shown() : 0u; }
    // The video shown last ends, watched to its reward or closed early; its answer is delivered.
    void Answer(bool rewarded)
    {
        if (!m_Videos || !m_Videos->Answer(rewarded)) ADD_FAILURE() << "no video shown";
    }
    static std::string Placement() { return test::HeldVideos::Placement(); }

    // Events of that name (the first word) carrying every key=value pair after it.
    int Count(std::string_view pattern) const { return m_Analytics ? m_Analytics->Count(pattern) : 0; }

    struct Tip {
        std::string text;
        float time = 0.0f;
        float height = 0.0f;
    };

    std::vector<Flight> flights;
    std::vector<Tip> tips;
    int exits = 0;
    int boxClosings = 0;  // UnlockFormClosedEventArgs (false)

private:
    static ui::Node* Find(ui::Node& node, std::string_view name)
    {
        if (node.Name() == name) return &node;
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            if (ui::Node* found = Find(*node.Child(i), name)) return found;
        }
        return nullptr;
    }
    void Listen()
    {
        fw::EventComponent* events = game::GameManager::Event();
        m_Subscriptions.push_back(
            events->Subscribe<game::FlyCoinEventArgs>([this](const void*, const game::FlyCoinEventArgs& e) {
                flights.push_back(Flight{e.Amount(), e.TargetKey()});
            }));
        m_Subscriptions.push_back(
            events->Subscribe<game::ShowTipEventArgs>([this](const void*, const game::ShowTipEventArgs& e) {
                tips.push_back(Tip{e.Text(), e.Duration(), e.PositionY()});
            }));
        m_Subscriptions.push_back(events->Subscribe<game::UnlockFormClosedEventArgs>(
            [this](const void*, const game::UnlockFormClosedEventArgs& e) { boxClosings += e.AfterReward() ? 0 : 1; }));
        m_Subscriptions.push_back(events->Subscribe<game::LevelStateChangeEventArgs>(
            [this](const void*, const game::LevelStateChangeEventArgs& e) {
                if (e.NewState() == game::LevelState::Exit) ++exits;
            }));
    }
    static game::LaunchOptions Options(const test::TempDir* dir, const std::optional<std::vector<BoxRow>>& boxes,
                                       const AssetEdit& edit)
    {
        game::LaunchOptions options;
        if (dir != nullptr) options.AssetRoot = CopyAssets(dir->Path(), boxes.value_or(std::vector<BoxRow>{}), edit);
        return options;
    }

    std::unique_ptr<test::TempDir> m_Assets;
    test::TestGame m_Game;
    // Gone before the game it shows videos in.
    std::optional<test::HeldVideos> m_Videos;
    // Sent from the menu on: what the boot sends is not counted.
    std::optional<test::AnalyticsLog> m_Analytics;
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

}  // namespace result_test
