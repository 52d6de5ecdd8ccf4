/*
 * Supplies the menu, economy and daily-feature rows that Cases() appends to the battle ones. A row
 * pairs a call of the class's Create with a lambda that turns an instance into text, and with the
 * texts expected when it is fresh, created and cleared. The table test sends one pooled instance
 * through those states in turn, so the third text also shows what Clear leaves behind from Create.
 */
#include <string>
#include <vector>

#include "game/events/AirdropTimeoutEventArgs.h"
#include "game/events/ClearTipsEventArgs.h"
#include "game/events/CoinViewRefreshEventArgs.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/events/NoticeStateEventArgs.h"
#include "game/events/OnlineBoxCloseEventArgs.h"
#include "game/events/OnlineBoxRewardEventArgs.h"
#include "game/events/PurchaseSuccessEventArgs.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/events/TaskRefreshEventArgs.h"
#include "game/events/TaskRewardEventArgs.h"
#include "game/events/TopCoinVisibleEventArgs.h"
#include "game/events/UnlockFormClosedEventArgs.h"
#include "tests/game/frame/EventArgsCases.h"

namespace event_args_test {

// Make gets its class explicitly, because T can't be deduced from a lambda that has yet to become
// a std::function. The braced list copies its cases into the vector, so whatever a lambda captures
// must be copyable.
std::vector<Case> MenuCases()
{
    return {
        Make<CoinViewRefreshEventArgs>(
            "CoinViewRefresh", [] { return CoinViewRefreshEventArgs::Create(1); },
            [](const auto& e) { return std::to_string(e.Count()); }, "0", "1", "0"),
        Make<FlyCoinEventArgs>(
            "FlyCoin",
            [] {
                // The follow-up comes from its own class's pool. The UnlockFormClosed row empties
                // that pool before it starts, so an instance left there by this row can't pass for
                // a fresh one.
                return FlyCoinEventArgs::Create(250.0, eng::Vec3{1, 2, 0}, "result",
                                                UnlockFormClosedEventArgs::Create(true));
            },
            [](const auto& e) {
                // HasFollowUp looks without taking, so describing leaves the event as it was.
                // std::to_string prints six decimals: 250.0 reads 250.000000. After Clear the
                // start point still reads (1,2,0), while amount, key and follow-up are reset.
                return std::to_string(e.Amount()) + " " + Text(e.From()) + " '" + e.TargetKey() + "' " +
                       (e.HasFollowUp() ? "follow-up" : "no follow-up");
            },
            "0.000000 (0,0,0) '' no follow-up", "250.000000 (1,2,0) 'result' follow-up",
            "0.000000 (1,2,0) '' no follow-up"),
        Make<TopCoinVisibleEventArgs>(
            "TopCoinVisible", [] { return TopCoinVisibleEventArgs::Create(true); },
            [](const auto& e) { return std::to_string(e.Visible()); }, "0", "1", "0"),
        Make<PurchaseSuccessEventArgs>(
            "PurchaseSuccess", [] { return PurchaseSuccessEventArgs::Create(PurchaseShopType::NoADS); },
            [](const auto& e) { return std::to_string(Num(e.Product())); }, "0", "7", "0"),
        Make<ItemUnlockEventArgs>(
            "ItemUnlock", [] { return ItemUnlockEventArgs::Create(5002, UnlockType::Component, true); },
            [](const auto& e) {
                // The kind reads 0 when fresh, 3 after Create and 2 after Clear, so a cleared
                // instance is not the same as a new one here.
                return std::to_string(e.ItemId()) + " " + std::to_string(Num(e.Kind())) + " " +
                       std::to_string(e.Unlocked());
            },
            "0 0 0", "5002 3 1", "0 2 0"),
        Make<UnlockFormClosedEventArgs>(
            "UnlockFormClosed", [] { return UnlockFormClosedEventArgs::Create(true); },
            [](const auto& e) { return std::to_string(e.AfterReward()); }, "0", "1", "0"),
        Make<ShowTipEventArgs>(
            "ShowTip", [] { return ShowTipEventArgs::Create("NoAds", 2.0f, 185.0f); },
            [](const auto& e) {
                return "'" + e.Text() + "' " + std::to_string(e.Duration()) + " " + std::to_string(e.PositionY());
            },
            "'' 0.000000 0.000000", "'NoAds' 2.000000 185.000000", "'' 0.000000 0.000000"),
        Make<ClearTipsEventArgs>(
            "ClearTips", [] { return ClearTipsEventArgs::Create(); }, [](const auto&) { return std::string("-"); }, "-",
            "-", "-"),
        Make<NoticeStateEventArgs>(
            "NoticeState", [] { return NoticeStateEventArgs::Create(true, NoticeType::SignInEnum); },
            [](const auto& e) { return std::to_string(e.Show()) + " " + std::to_string(Num(e.Kind())); }, "0 0", "1 3",
            "0 0"),
        Make<TaskRewardEventArgs>(
            "TaskReward",
            [] {
                return TaskRewardEventArgs::Create(40, true, ui::Sprite{"icon_diamond", {}}, 3);
            },
            [](const auto& e) {
                // Clear resets the amount, the flag and the task id but keeps the icon, hence
                // icon_diamond in the third text.
                return std::to_string(e.Amount()) + " " + std::to_string(e.UsesFirstReward()) + " '" + e.Icon().Name +
                       "' " + std::to_string(e.TaskId());
            },
            "0 0 '' 0", "40 1 'icon_diamond' 3", "0 0 'icon_diamond' 0"),
        Make<TaskRefreshEventArgs>(
            "TaskRefresh", [] { return TaskRefreshEventArgs::Create(); }, [](const auto&) { return std::string("-"); },
            "-", "-", "-"),
        Make<OnlineBoxRewardEventArgs>(
            "OnlineBoxReward", [] { return OnlineBoxRewardEventArgs::Create(); },
            [](const auto&) { return std::string("-"); }, "-", "-", "-"),
        Make<OnlineBoxCloseEventArgs>(
            "OnlineBoxClose", [] { return OnlineBoxCloseEventArgs::Create(); },
            [](const auto&) { return std::string("-"); }, "-", "-", "-"),
        Make<AirdropTimeoutEventArgs>(
            "AirdropTimeout", [] { return AirdropTimeoutEventArgs::Create(); },
            [](const auto&) { return std::string("-"); }, "-", "-", "-"),
    };
}

}  // namespace event_args_test
