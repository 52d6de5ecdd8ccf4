#include "tests/support/RoadPlayer.h"

#include <cctype>
#include <sstream>

#include "game/core/GameManager.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/frame/ui/UIExtension.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/ui/menu/MainUIController.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"

namespace test {

namespace {

using game::UIFormId;

// Frames a form's fade takes before its buttons are worth a tap.
constexpr int kFadeFrames = 24;
// Frames he waits for a video's answer or a form to follow a tap.
constexpr int kAnswerFrames = 600;

ui::Node* FindNamed(ui::Node& node, std::string_view name)
{
    if (node.Name() == name) return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (ui::Node* found = FindNamed(*node.Child(i), name)) return found;
    }
    return nullptr;
}

// The number a label shows: digits with thousands commas, and a unit letter for thousands.
std::optional<int> ParseCount(const std::string& text)
{
    long long value = 0;
    bool digits = false;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            value = value * 10 + (c - '0');
            digits = true;
        } else if (c == 'K' || c == 'k') {
            value *= 1000;
        } else if (c == 'M' || c == 'm') {
            value *= 1000000;
        }
    }
    if (!digits) return std::nullopt;
    return static_cast<int>(value);
}

template <class Procedure>
bool In(TestGame& game)
{
    auto* procedures = game.App().Framework().Get<fw::ProcedureComponent>();
    return procedures != nullptr && dynamic_cast<Procedure*>(procedures->CurrentProcedure()) != nullptr;
}

const char* ResultName(game::LevelResult result)
{
    switch (result) {
    case game::LevelResult::Success: return "won";
    case game::LevelResult::Fail: return "lost";
    default: return "no result";
    }
}

struct BoxKind {
    UIFormId box;
    const char* what;
};
constexpr BoxKind kBoxes[] = {
    {UIFormId::UIGunBoxForm, "gun"}, {UIFormId::UIHeroBoxForm, "hero"}, {UIFormId::UIGunComBoxForm, "part"}};
constexpr UIFormId kPopups[] = {UIFormId::UIUnlockGunForm, UIFormId::UIUnlockActorForm, UIFormId::UIUnlockComForm};

}  // namespace

std::string RoadPlayer::LevelRun::Describe() const
{
    std::ostringstream out;
    out << "level " << level << ":";
    for (const game::LevelResult r : results) out << " " << ResultName(r);
    if (reviveOffered) out << (revived ? ", revived by video" : ", revive offered and let go");
    out << ", reward " << rewardShown << (doubled ? " doubled by video" : "");
    out << ", coins " << (coinsBefore ? std::to_string(*coinsBefore) : "?") << " -> "
        << (coinsAfter ? std::to_string(*coinsAfter) : "?");
    for (const std::string& box : boxes) out << "; " << box;
    if (!backInMenu) out << "; NOT back in the menu";
    return out.str();
}

RoadPlayer::RoadPlayer(TestGame& game) : m_Game(game) {}

void RoadPlayer::Note(std::string line) { m_Log.push_back(std::move(line)); }

ui::Node* RoadPlayer::Widget(UIFormId form, std::string_view name)
{
    game::UGuiForm* open = game::UIExtension::GetUGuiForm(game::GameManager::UI(), form);
    return open != nullptr ? FindNamed(open->CachedTransform(), name) : nullptr;
}

bool RoadPlayer::IsOpen(UIFormId form) { return game::UIExtension::HasUIForm(game::GameManager::UI(), form); }

bool RoadPlayer::Shown(UIFormId form, std::string_view name)
{
    const ui::Node* node = Widget(form, name);
    return node != nullptr && node->ActiveInHierarchy();
}

bool RoadPlayer::Enabled(UIFormId form, std::string_view name)
{
    const ui::Node* node = Widget(form, name);
    if (node == nullptr || !node->ActiveInHierarchy()) return false;
    const auto* button = node->GetComponent<ui::Selectable>();
    return button == nullptr || (button->Enabled() && button->IsInteractable());
}

std::string RoadPlayer::Text(UIFormId form, std::string_view name)
{
    const ui::Node* node = Widget(form, name);
    if (node == nullptr) return {};
    if (const auto* text = node->GetComponent<ui::Text>()) return text->GetText();
    for (std::size_t i = 0; i < node->ChildCount(); ++i) {
        if (const auto* text = node->Child(i)->GetComponent<ui::Text>()) return text->GetText();
    }
    return {};
}

bool RoadPlayer::Tap(UIFormId form, std::string_view name)
{
    const ui::Node* node = Widget(form, name);
    ui::UIRoot& root = m_Game.App().UIRoot();
    std::string path;
    for (const ui::Node* n = node; n != nullptr && n != &root.RootNode(); n = n->Parent())
        path = n->Name() + (path.empty() ? "" : "/" + path);
    const std::optional<glm::vec2> point =
        node != nullptr && node->ActiveInHierarchy() ? root.Events().ScreenPointOf(path) : std::nullopt;
    if (!point) {
        Note("  wanted to tap " + std::string(name) + ", which is not on the screen");
        return false;
    }
    // Lands on the widget or on something inside it, as a finger there would.
    const std::optional<ui::RaycastResult> hit = root.Events().Raycast(*point);
    bool lands = false;
    for (const ui::Node* n = hit ? hit->Node : nullptr; n != nullptr && !lands; n = n->Parent()) lands = n == node;
    if (!lands) {
        std::string over;
        for (const ui::Node* n = hit ? hit->Node : nullptr; n != nullptr; n = n->Parent())
            over = n->Name() + "/" + over;
        Note("  a tap on " + path + " would land on " + (over.empty() ? std::string("nothing") : over));
        return false;
    }
    m_Game.Tap(*point);
    return true;
}

std::optional<int> RoadPlayer::ShownCoins() const
{
    if (!Shown(UIFormId::UITopCoinForm, "CoinText")) return std::nullopt;
    return ParseCount(Text(UIFormId::UITopCoinForm, "CoinText"));
}

void RoadPlayer::SeeCoins()
{
    if (const std::optional<int> coins = ShownCoins()) m_LastCoins = coins;
}

void RoadPlayer::StepWithAnswers(int frames)
{
    for (int i = 0; i < frames; ++i) {
        m_Game.Android().WaitIdle();
        m_Game.Step();
        SeeCoins();
    }
}

bool RoadPlayer::WaitForMenu(int maxFrames)
{
    const bool up = m_Game.StepUntil(
        [this] {
            const game::SplashComponent* splash = game::GameManager::Splash();
            const ui::Node* cover = splash != nullptr ? splash->SplashRoot() : nullptr;
            const bool splashGone = cover == nullptr || !cover->ActiveInHierarchy();
            return In<game::ProcedureMenu>(m_Game) && splashGone;
        },
        maxFrames);
    Note(up ? "the splash went and the menu is up" : "the menu never came up");
    if (up) SeeCoins();
    return up;
}

bool RoadPlayer::StartBattle()
{
    auto* procedures = m_Game.App().Framework().Get<fw::ProcedureComponent>();
    auto* menu = procedures != nullptr ? dynamic_cast<game::ProcedureMenu*>(procedures->CurrentProcedure()) : nullptr;
    if (menu == nullptr) {
        Note("no menu to start a battle from");
        return false;
    }
    Note("starts the battle");
    menu->MainUI().StartBattle("road");
    // A try-gun offer may stand before the level: the player keeps the own gun.
    bool declined = false;
    return m_Game.StepUntil(
        [this, &declined] {
            if (!declined && Shown(UIFormId::UITryUseForm, "btn_Close")) {
                declined = Tap(UIFormId::UITryUseForm, "btn_Close");
                if (declined) Note("  the try-gun offer: declines it");
            }
            return In<game::ProcedureLevel>(m_Game);
        },
        600);
}

bool RoadPlayer::AnswerTutorial()
{
    if (!IsOpen(UIFormId::UIGuidanceForm)) return false;
    for (const char* button : {"DragShootButton", "StartButton"}) {
        if (Shown(UIFormId::UIGuidanceForm, button)) {
            Note(std::string("  the tutorial's prompt: taps ") + button);
            Tap(UIFormId::UIGuidanceForm, button);
            return true;
        }
    }
    return false;
}

bool RoadPlayer::PlayTry(const Plan& plan, LevelRun& run, int maxFrames)
{
    ScopePlayer scope{m_Game};
    const bool meaningToLose = plan.killsThenWaste >= 0 || plan.hitHostage;
    if (meaningToLose && run.results.empty()) {
        scope.StopAfterKills(plan.killsThenWaste);
        scope.AimAtHostages(plan.hitHostage);
    }
    const auto formUp = [] {
        return Shown(UIFormId::UIContinueForm, "ReviveButton") || Shown(UIFormId::UIGuidanceForm, "DragShootButton") ||
               Shown(UIFormId::UIGuidanceForm, "StartButton");
    };
    ScopePlayer::Report report;
    int left = maxFrames;
    for (;;) {
        const int before = report.frames;
        report = scope.Play(left, formUp);
        left -= report.frames - before;
        if (report.result || left <= 0) break;
        if (AnswerTutorial()) continue;
        if (!Shown(UIFormId::UIContinueForm, "ReviveButton")) break;  // stuck
        if (!run.reviveOffered) {
            run.reviveOffered = true;
            Note("  the revive is offered: \"" + Text(UIFormId::UIContinueForm, "ReviveCaption") + "\"");
        }
        if (!plan.revive) {
            // He lets the countdown run out.
            m_Game.StepUntil([] { return !IsOpen(UIFormId::UIContinueForm); }, 1200);
            continue;
        }
        m_Game.Step(kFadeFrames);
        if (!Enabled(UIFormId::UIContinueForm, "ReviveButton") || !Tap(UIFormId::UIContinueForm, "ReviveButton")) break;
        Note("  taps revive and watches the video");
        for (int i = 0; i < kAnswerFrames && IsOpen(UIFormId::UIContinueForm); ++i) StepWithAnswers();
        if (IsOpen(UIFormId::UIContinueForm)) {
            Note("  the revive form stayed after the video");
            break;
        }
        run.revived = true;
        // Revived, he plays to win.
        scope.StopAfterKills(-1);
        scope.AimAtHostages(false);
    }
    run.tries.push_back(report);
    if (!report.result) {
        Note("  the try came to no result: " + report.Describe());
        return false;
    }
    run.results.push_back(*report.result);
    Note(std::string("  ") + ResultName(*report.result) + " after " + std::to_string(report.shots) + " shots");
    return true;
}

bool RoadPlayer::AnswerBox(LevelRun& run)
{
    for (const BoxKind& kind : kBoxes) {
        if (!IsOpen(kind.box)) continue;
        m_Game.Step(kFadeFrames);
        const std::string name = Text(kind.box, "txt_Name");
        std::string line = std::string("a ") + kind.what + " box (" + name + "): ";
        const std::optional<int> coins = ShownCoins();
        if (Enabled(kind.box, "btn_FreeClaim")) {
            line += "claimed free";
            Tap(kind.box, "btn_FreeClaim");
        } else if (Enabled(kind.box, "btn_AdClaim")) {
            line += "claimed by video";
            Tap(kind.box, "btn_AdClaim");
        } else if (Enabled(kind.box, "btn_CoinClaim")) {
            const std::optional<int> price = ParseCount(Text(kind.box, "txt_Price"));
            if (price && coins && *price <= *coins) {
                line += "bought for " + std::to_string(*price) + " of " + std::to_string(*coins) + " coins";
                Tap(kind.box, "btn_CoinClaim");
            } else {
                line += "declined, it costs " + (price ? std::to_string(*price) : "?") + " and the bar shows " +
                        (coins ? std::to_string(*coins) : "none");
                Tap(kind.box, "btn_NoThanks");
            }
        } else {
            line += "nothing to claim it with, declined";
            Tap(kind.box, "btn_NoThanks");
        }
        run.boxes.push_back(line);
        Note("  " + line);
        for (int i = 0; i < kAnswerFrames && IsOpen(kind.box); ++i) StepWithAnswers();
        return true;
    }
    for (const UIFormId popup : kPopups) {
        if (!IsOpen(popup)) continue;
        m_Game.Step(kFadeFrames);
        Note("  the unlock pop-up shows " + Text(popup, "txt_Name") + "; taps OK");
        if (!Tap(popup, "button_close_Cpm")) m_Game.Step();
        return true;
    }
    if (IsOpen(UIFormId::UIPassLevelTipForm)) {
        m_Game.Step(kFadeFrames);
        Note("  a tip: \"" + Text(UIFormId::UIPassLevelTipForm, "txt_PassLevel") + "\"; closes it");
        if (!Tap(UIFormId::UIPassLevelTipForm, "btn_Close")) m_Game.Step();
        return true;
    }
    return false;
}

void RoadPlayer::AnswerEnd(const Plan& plan, LevelRun& run, bool& again)
{
    again = false;
    const bool won = run.results.back() == game::LevelResult::Success;
    bool claimed = false;
    int videoWait = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        if (In<game::ProcedureMenu>(m_Game) && !IsOpen(UIFormId::UIResultForm)) {
            run.backInMenu = true;
            break;
        }
        if (AnswerBox(run)) continue;
        if (!IsOpen(UIFormId::UIResultForm) || claimed) {
            StepWithAnswers();
            continue;
        }
        if (won) {
            // The claims are offered once the bar has run and no box waits.
            if (!Enabled(UIFormId::UIResultForm, "btn_NoThanks")) {
                StepWithAnswers();
                continue;
            }
            if (run.level == 0) run.level = ParseCount(Text(UIFormId::UIResultForm, "txt_Level1")).value_or(0);
            run.rewardShown = ParseCount(Text(UIFormId::UIResultForm, "txt_TotalReward")).value_or(0);
            run.coinsBefore = ShownCoins();
            if (videoWait == 0 && Enabled(UIFormId::UIResultForm, "btn_AdClaim")) {
                Note("  the result shows " + std::to_string(run.rewardShown) + " coins; claims them doubled by video");
                Tap(UIFormId::UIResultForm, "btn_AdClaim");
                run.doubled = true;
                videoWait = 1;
                continue;
            }
            if (videoWait > 0 && videoWait < 120) {
                // The video's answer flies the coins and withdraws the claims.
                ++videoWait;
                StepWithAnswers();
                continue;
            }
            if (videoWait > 0) Note("  no video came; takes the plain claim");
            run.doubled = false;
            Note("  takes the " + std::to_string(run.rewardShown) + " coins");
            Tap(UIFormId::UIResultForm, "btn_NoThanks");
            claimed = true;
            continue;
        }
        if (!Enabled(UIFormId::UIResultForm, "btn_NoThanks")) {
            StepWithAnswers();
            continue;
        }
        if (run.level == 0) run.level = ParseCount(Text(UIFormId::UIResultForm, "txt_Level1")).value_or(0);
        run.coinsBefore = ShownCoins();
        if (plan.againAfterLoss && Enabled(UIFormId::UIResultForm, "btn_Again")) {
            Note("  lost; taps again");
            Tap(UIFormId::UIResultForm, "btn_Again");
            again = m_Game.StepUntil(
                [] { return !IsOpen(UIFormId::UIResultForm) && !IsOpen(UIFormId::UIContinueForm); }, kAnswerFrames);
            return;
        }
        // A due try-gun offer stands where again was: the gun it lends plays the level again.
        if (plan.againAfterLoss && Enabled(UIFormId::UIResultForm, "btn_TryGun")) {
            Note("  lost; takes the try gun offered for another go");
            Tap(UIFormId::UIResultForm, "btn_TryGun");
            again = m_Game.StepUntil(
                [] { return !IsOpen(UIFormId::UIResultForm) && !IsOpen(UIFormId::UIContinueForm); }, kAnswerFrames);
            return;
        }
        Note("  lost; leaves for the menu");
        Tap(UIFormId::UIResultForm, "btn_NoThanks");
        claimed = true;
    }
    if (run.backInMenu) {
        m_Game.Step(kFadeFrames);
        SeeCoins();
        run.coinsAfter = m_LastCoins;
        Note("  back in the menu");
    } else {
        Note("  never came back to the menu");
    }
}

bool RoadPlayer::PlayFor(int frames)
{
    if (!StartBattle()) return false;
    ScopePlayer scope{m_Game};
    const auto tutorialUp = [] {
        return Shown(UIFormId::UIGuidanceForm, "DragShootButton") || Shown(UIFormId::UIGuidanceForm, "StartButton");
    };
    ScopePlayer::Report report;
    while (report.frames < frames && !report.result) {
        report = scope.Play(frames - report.frames, tutorialUp);
        if (!report.result && report.frames < frames && !AnswerTutorial()) break;
    }
    Note("  played " + std::to_string(report.frames) + " frames, " + std::to_string(report.shots) + " shots");
    return In<game::ProcedureLevel>(m_Game);
}

RoadPlayer::LevelRun RoadPlayer::PlayLevel(const Plan& plan, int maxFrames)
{
    LevelRun run;
    if (!StartBattle()) return run;
    for (int tries = 0; tries < 4; ++tries) {
        if (!PlayTry(plan, run, maxFrames)) return run;
        bool again = false;
        AnswerEnd(plan, run, again);
        if (!again) break;
    }
    Note(run.Describe());
    return run;
}

}  // namespace test
