/*
 * Drives the game through its screens, finding widgets by name, reading their text and colours,
 * and tapping where a finger would land. PlayLevel is the main path: StartBattle answers the menu,
 * shops if asked and starts the level; PlayTry shoots through a ScopePlayer and handles the
 * prompts between; AnswerEnd takes boxes and rewards until the menu is back or another try begins.
 * What happens goes into a log, and sights are reported on the way. Coins last seen and guns
 * declined for later are kept between levels.
 */
#include "tests/support/RoadPlayer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "game/core/GameManager.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/frame/ui/UIExtension.h"
#include "game/data/progress/DataManagers.h"
#include "game/level/CameraRig.h"
#include "game/models/DataLevel.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/ui/menu/MainUIController.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"

namespace test {

namespace {

using game::LevelState;
using game::UIFormId;

// Frames a form's fade takes before its buttons are worth a tap.
constexpr int kFadeFrames = 24;
// Frames he waits for a video's answer or a form to follow a tap.
constexpr int kAnswerFrames = 600;

// The first node of that name that is shown, else the first of that name: a list's rows share
// their widgets' names.
ui::Node* FindNamed(ui::Node& node, std::string_view name, bool shownOnly)
{
    // Searches depth first, a node before its children. With shownOnly a hidden match is passed
    // over, but the search still goes into its children and on to its siblings.
    if (node.Name() == name && (!shownOnly || RoadPlayer::OnScreen(&node))) return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (ui::Node* found = FindNamed(*node.Child(i), name, shownOnly)) return found;
    }
    return nullptr;
}

// The number a label shows, and the coins its last shown digit stands for: digits with thousands
// commas, and from ten thousand on one decimal (rounded up) and a unit letter ("109.6K").
struct ShownCount {
    // The step says how exact the value is: "109.6K" is 109600 with a step of 100, "1,250" is 1250
    // with a step of 1.
    long long value = 0;
    long long step = 1;
};

// Reads one number out of a label. Text before the first digit and commas are skipped, and digits
// parted by other characters are joined, so the label should hold a single number. No digit at all
// gives nullopt.
std::optional<ShownCount> ParseShown(const std::string& text)
{
    long long whole = 0;
    long long fraction = 0;
    long long fractionScale = 1;
    bool digits = false;
    bool afterPoint = false;
    long long unit = 1;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            digits = true;
            if (afterPoint) {
                fraction = fraction * 10 + (c - '0');
                fractionScale *= 10;
            } else {
                whole = whole * 10 + (c - '0');
            }
        } else if (c == '.' && digits) {
            // A point counts only after a digit, so a full stop in leading words does not start a
            // fraction.
            afterPoint = true;
        } else if (digits && (c == 'K' || c == 'M' || c == 'B')) {
            // A unit letter also counts only after a digit, and it ends the number; a K in a word
            // before the number is ignored.
            unit = c == 'K' ? 1000 : c == 'M' ? 1000000 : 1000000000;
            break;
        }
    }
    if (!digits) return std::nullopt;
    // For "109.6K" the whole is 109, the fraction 6 and its scale 10, which gives 109000 + 600 and
    // a step of 1000 / 10 = 100. The step is held at 1 or more, because without a unit letter the
    // division would give 0.
    return ShownCount{whole * unit + fraction * unit / fractionScale, std::max(1LL, unit / fractionScale)};
}

std::optional<int> ParseCount(const std::string& text)
{
    const std::optional<ShownCount> shown = ParseShown(text);
    if (!shown) return std::nullopt;
    return static_cast<int>(shown->value);
}

template <class Procedure>
bool In(TestGame& game)
{
    auto* procedures = game.App().Framework().Get<fw::ProcedureComponent>();
    // The cast accepts derived procedures too, and gives false while no procedure is running.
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
// AnswerBox looks for the boxes in this order and answers the first one open.
constexpr BoxKind kBoxes[] = {
    {UIFormId::UIGunBoxForm, "gun"}, {UIFormId::UIHeroBoxForm, "hero"}, {UIFormId::UIGunComBoxForm, "part"}};
constexpr UIFormId kPopups[] = {UIFormId::UIUnlockGunForm, UIFormId::UIUnlockActorForm, UIFormId::UIUnlockComForm};

}  // namespace

std::string RoadPlayer::LevelRun::Describe() const
{
    // A run may read "level 3: lost, then won, reward 50 doubled by video, coins 100 -> 200".
    // Coins that were never seen are written as a question mark.
    std::ostringstream out;
    out << "level " << level << ":";
    for (std::size_t i = 0; i < results.size(); ++i) out << (i == 0 ? " " : ", then ") << ResultName(results[i]);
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

void RoadPlayer::TrimLog(std::size_t keep)
{
    // The oldest lines go, the newest stay in order.
    if (m_Log.size() > keep) m_Log.erase(m_Log.begin(), m_Log.end() - static_cast<std::ptrdiff_t>(keep));
}

void RoadPlayer::See(const std::string& key, const std::string& road)
{
    if (m_Sight) m_Sight(key, road);
}

// Called once per frame of play by PlayTry. It turns the level's state and the camera into a named
// step, and reports a sight once that step has lasted long enough for the picture to settle.
void RoadPlayer::WatchLevel(int level)
{
    const game::DataLevel* model = game::GetDataManager<game::DataLevel>();
    auto* procedure = m_Game.App().Framework().Get<fw::ProcedureComponent>()->GetProcedure<game::ProcedureLevel>();
    const game::CameraRig* rig = procedure != nullptr ? procedure->LevelCameraControl() : nullptr;
    if (model == nullptr || rig == nullptr) return;
    // The counter is -1 until the first shot of a try, is set to 0 by the shot callback, and rises
    // here from then on.
    if (m_ShotFrames >= 0) ++m_ShotFrames;
    std::string step;
    int hold = 20;
    switch (model->GetLevelState()) {
    case LevelState::Prepare:
    case LevelState::ProcessingArea: step = rig->IsOpening() ? "1-opening" : "2-walk"; break;
    case LevelState::WaitingOpenScope:
        // He taps at once.
        step = "3-hide-point";
        hold = 0;
        break;
    case LevelState::Normal:
        // While the shooting camera is off there is no step, so no sight is taken of a scope that
        // is not open.
        step = rig->IsShootCameraOn() ? "4-scope" : "";
        hold = 40;
        break;
    default: break;
    }
    // The bullet or the kill-cam a moment after the first shot.
    if (m_ShotFrames == 12) step = "6-shot", hold = 0;
    // A change of step restarts the count. The shot step lasts a single frame, so the step before
    // it starts counting anew afterwards; the table of steps seen keeps it from being reported
    // twice.
    if (step != m_Step) {
        m_Step = step;
        m_StepFrames = 0;
    }
    // The count is compared before it rises, so a hold of 0 reports on the step's first frame and
    // a hold of 20 on its twenty-first.
    if (step.empty() || m_StepFrames++ != hold) return;
    const std::string key = "level" + std::to_string(level) + "-" + step;
    // The key holds the level as well as the step, so a second try at the same level adds no
    // sights here, while another level does.
    if (m_StepsSeen[key]) return;
    m_StepsSeen[key] = true;
    // The steps set above each need an entry here, because the lookup below throws for an unknown
    // one.
    static const std::map<std::string, std::string> roads{
        {"1-opening", "the battle button; the camera rides the level's opening path"},
        {"2-walk", "the player walks up to his first hide point"},
        {"3-hide-point", "at the hide point the level waits for a tap to open the scope"},
        {"4-scope", "a tap: the scope opens over the first area"},
        {"6-shot", "the finger lifts: the shot flies"},
    };
    See(key, "level " + std::to_string(level) + ": " + roads.at(step));
}

ui::Node* RoadPlayer::Widget(UIFormId form, std::string_view name)
{
    game::UGuiForm* open = game::UIExtension::GetUGuiForm(game::GameManager::UI(), form);
    if (open == nullptr) return nullptr;
    ui::Node* shown = FindNamed(open->CachedTransform(), name, true);
    // Falls back to a hidden widget of that name, so a result that is not null does not mean the
    // widget can be seen; Shown and Enabled test that. Null means that the form is not open or has
    // no such widget.
    return shown != nullptr ? shown : FindNamed(open->CachedTransform(), name, false);
}

std::vector<ui::Node*> RoadPlayer::AllShown(UIFormId form, std::string_view name)
{
    std::vector<ui::Node*> found;
    game::UGuiForm* open = game::UIExtension::GetUGuiForm(game::GameManager::UI(), form);
    if (open == nullptr) return found;
    const std::function<void(ui::Node&)> walk = [&](ui::Node& node) {
        if (node.Name() == name && OnScreen(&node)) found.push_back(&node);
        for (std::size_t i = 0; i < node.ChildCount(); ++i) walk(*node.Child(i));
    };
    walk(open->CachedTransform());
    return found;
}

// Cells whose middle has been scrolled out of view are left out, so an index counts drawn cells
// and not the rows of the list.
std::vector<ui::Node*> RoadPlayer::Cells(UIFormId form, std::string_view list)
{
    std::vector<ui::Node*> cells;
    ui::Node* view = Widget(form, list);
    ui::Node* content = view != nullptr ? FindNamed(*view, "Content", true) : nullptr;
    if (content == nullptr) return cells;
    for (std::size_t i = 0; i < content->ChildCount(); ++i)
        if (OnScreen(content->Child(i))) cells.push_back(content->Child(i));
    return cells;
}

std::string RoadPlayer::TextIn(const ui::Node& node, std::string_view name)
{
    // The cast is there because the search takes a node it could change; nothing is changed here.
    ui::Node* named = FindNamed(const_cast<ui::Node&>(node), name, true);
    if (named == nullptr) return {};
    const std::function<std::string(const ui::Node&)> first = [&](const ui::Node& n) -> std::string {
        // A node with a label of its own answers with it, even when it is empty. The parent then
        // goes on to its next child, so the first text that is not empty is returned.
        if (const auto* text = n.GetComponent<ui::Text>(); text != nullptr && n.ActiveInHierarchy())
            return text->GetText();
        for (std::size_t i = 0; i < n.ChildCount(); ++i) {
            if (std::string t = first(*n.Child(i)); !t.empty()) return t;
        }
        return {};
    };
    return first(*named);
}

bool RoadPlayer::PanelShowsGain(UIFormId form, bool strictly)
{
    // Each attribute row writes its difference in the gain colour (green) or the loss colour (red).
    int gains = 0;
    int losses = 0;
    for (const ui::Node* row : AllShown(form, "Difference")) {
        const auto* text = row->GetComponent<ui::Text>();
        // Rows without a difference count neither way.
        if (text == nullptr || text->GetText().empty()) continue;
        const glm::vec4 colour = text->Color();
        (colour.g > colour.r ? gains : losses) += 1;
    }
    // Rows are counted, not weighed: one green and one red row pass the lenient test and fail the
    // strict one, whatever their numbers. With no coloured row both tests fail.
    return strictly ? gains > losses : gains > 0 && gains >= losses;
}

bool RoadPlayer::IsOpen(UIFormId form) { return game::UIExtension::HasUIForm(game::GameManager::UI(), form); }

bool RoadPlayer::OnScreen(const ui::Node* node)
{
    if (node == nullptr || !node->ActiveInHierarchy()) return false;
    // Forms hide some widgets by moving them out of the view: what is drawn has its middle on it.
    const ui::RectTransform& t = node->Transform();
    // Judged by the centre alone, so a widget partly over the edge still counts. One covered by
    // another form counts too; TapNode finds that out with a raycast.
    const glm::vec2 middle{t.TransformPoint(glm::vec3(t.LocalRect().Center(), 0.0f))};
    const ui::UIRoot* root = node->Root();
    return root != nullptr && root->ContainsScreenPoint(middle);
}

bool RoadPlayer::Shown(UIFormId form, std::string_view name) { return OnScreen(Widget(form, name)); }

bool RoadPlayer::Enabled(UIFormId form, std::string_view name)
{
    const ui::Node* node = Widget(form, name);
    if (!OnScreen(node)) return false;
    const auto* button = node->GetComponent<ui::Selectable>();
    // A widget without a selectable part counts as enabled whenever it is shown; otherwise that
    // part must be switched on and open to input.
    return button == nullptr || (button->Enabled() && button->IsInteractable());
}

// Reads the widget's own label, else that of its first direct child that has one. Unlike TextIn it
// goes no deeper, and it also reads widgets that are hidden.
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

// True means that the tap was sent, not that the game did anything with it; callers wait for the
// effect themselves.
bool RoadPlayer::Tap(UIFormId form, std::string_view name)
{
    const ui::Node* node = Widget(form, name);
    if (node == nullptr) {
        Note("  wanted to tap " + std::string(name) + ", which is not on the screen");
        return false;
    }
    return TapNode(*node);
}

std::optional<glm::vec2> RoadPlayer::ScreenPoint(const ui::Node& node) const
{
    ui::UIRoot& root = m_Game.App().UIRoot();
    std::string path;
    // The path is built from the widget upwards, each parent put in front, and stops below the
    // root, whose own name is left out.
    for (const ui::Node* n = &node; n != nullptr && n != &root.RootNode(); n = n->Parent())
        path = n->Name() + (path.empty() ? "" : "/" + path);
    return OnScreen(&node) ? root.Events().ScreenPointOf(path) : std::nullopt;
}

// Taps only if the finger would reach the widget. A failed attempt sends nothing and leaves a note
// saying what was in the way, which tells a covered button from one that is off the screen.
bool RoadPlayer::TapNode(const ui::Node& widget)
{
    const ui::Node* node = &widget;
    const std::string name = node->Name();
    ui::UIRoot& root = m_Game.App().UIRoot();
    std::string path;
    for (const ui::Node* n = node; n != nullptr && n != &root.RootNode(); n = n->Parent())
        path = n->Name() + (path.empty() ? "" : "/" + path);
    const std::optional<glm::vec2> point = ScreenPoint(*node);
    if (!point) {
        Note("  wanted to tap " + name + ", which is not on the screen");
        return false;
    }
    // Lands on the widget or on something inside it, as a finger there would.
    const std::optional<ui::RaycastResult> hit = root.Events().Raycast(*point);
    bool lands = false;
    // Climbs from the node that was hit towards the root. A hit on a button's label meets the
    // button on the way and counts; a hit on a cover laid over it never does.
    for (const ui::Node* n = hit ? hit->Node : nullptr; n != nullptr && !lands; n = n->Parent()) lands = n == node;
    if (!lands) {
        std::string over;
        // Names what the finger would have touched, from the root down.
        for (const ui::Node* n = hit ? hit->Node : nullptr; n != nullptr; n = n->Parent())
            over = n->Name() + "/" + over;
        Note("  a tap on " + path + " would land on " + (over.empty() ? std::string("nothing") : over));
        return false;
    }
    m_Game.Tap(*point);
    return true;
}

// Nullopt when the bar is hidden or shows no number. From ten thousand on the bar is rounded, so
// the value is only as exact as its last digit.
std::optional<int> RoadPlayer::ShownCoins() const
{
    if (!Shown(UIFormId::UITopCoinForm, "CoinText")) return std::nullopt;
    return ParseCount(Text(UIFormId::UITopCoinForm, "CoinText"));
}

void RoadPlayer::SeeCoins()
{
    // A hidden bar leaves the former value in place, so the last coins seen can be older than the
    // current screen.
    if (const std::optional<int> coins = ShownCoins()) m_LastCoins = coins;
}

void RoadPlayer::StepWithAnswers(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // The Android side works on its own thread. Waiting for it before each frame lets an
        // answer, such as the end of a video, be there for the game to take up in that frame.
        m_Game.Android().WaitIdle();
        m_Game.Step();
        SeeCoins();
    }
}

bool RoadPlayer::WaitForMenu(int maxFrames)
{
    // One frame first, so that the splash can be looked at before the wait for the menu begins.
    m_Game.Step();
    if (const game::SplashComponent* splash = game::GameManager::Splash();
        splash != nullptr && splash->SplashRoot() != nullptr && splash->SplashRoot()->ActiveInHierarchy())
        See("splash", "the game starts");
    const bool up = m_Game.StepUntil(
        [this] {
            const game::SplashComponent* splash = game::GameManager::Splash();
            const ui::Node* cover = splash != nullptr ? splash->SplashRoot() : nullptr;
            const bool splashGone = cover == nullptr || !cover->ActiveInHierarchy();
            // Both are needed: the menu procedure may already run while the splash still covers
            // it, and taps would land on the cover. A game without a splash counts as uncovered.
            return In<game::ProcedureMenu>(m_Game) && splashGone;
        },
        maxFrames);
    Note(up ? "the splash went and the menu is up" : "the menu never came up");
    if (up) {
        SeeCoins();
        m_Game.Step(kFadeFrames);
        See(IsOpen(UIFormId::UIMainNewForm) ? "UIMainNewForm" : "menu", "the splash gone, the menu is up");
    }
    return up;
}

// Tries the known closing buttons in this order and taps the first that is enabled. It does not go
// on to another if that one fails; the result tells whether the form really went.
bool RoadPlayer::CloseForm(UIFormId form)
{
    for (const char* button :
         {"CloseButton", "btn_Close", "btn_NoThanks", "btn_NotNow", "button_close_Cpm", "GiveUpButton"}) {
        if (!Enabled(form, button)) continue;
        Tap(form, button);
        m_Game.StepUntil([form] { return !IsOpen(form); }, kAnswerFrames);
        return !IsOpen(form);
    }
    return false;
}

// Answers what lies over the menu, one thing per turn, and then looks at everything again, because
// closing one form can bring up the next. It returns when a turn finds nothing to do or a form
// will not close.
void RoadPlayer::AnswerMenu()
{
    // These two let him open the tasks and the box at most once per call; without them a dot that
    // stays lit would have him open and close the same form until the turns run out.
    bool tasksLooked = false;
    bool boxLooked = false;
    for (int guard = 0; guard < 20; ++guard) {
        m_Game.Step(kFadeFrames);
        if (IsOpen(UIFormId::UISignInForm)) {
            See("UISignInForm", "the menu on a new day: the sign-in calendar comes up by itself");
            if (Enabled(UIFormId::UISignInForm, "ClaimButton")) {
                const std::optional<int> before = ShownCoins();
                Tap(UIFormId::UISignInForm, "ClaimButton");
                StepWithAnswers(120);
                ++m_SignIns;
                // The coins before come from the bar as it stood, those after from the last sight
                // of it, since the bar may be hidden by now.
                Note("  claims the day's sign-in: coins " + (before ? std::to_string(*before) : "?") + " -> " +
                     (m_LastCoins ? std::to_string(*m_LastCoins) : "?"));
            }
            // The calendar may have closed by itself after the claim, so it is closed only if it
            // is still up.
            if (IsOpen(UIFormId::UISignInForm) && !CloseForm(UIFormId::UISignInForm)) {
                Note("  the sign-in calendar does not close");
                return;
            }
            continue;
        }
        if (IsOpen(UIFormId::UITaskForm)) {
            See("UITaskForm", "the menu's Tasks button, its dot showing a finished task");
            for (int claims = 0; claims < 6 && Enabled(UIFormId::UITaskForm, "ClaimButton"); ++claims) {
                const std::optional<int> before = ShownCoins();
                // The task's name stands in the row of the claim he taps.
                const ui::Node* claim = Widget(UIFormId::UITaskForm, "ClaimButton");
                // The row is two levels above the button. Its name is read before the tap, while
                // the claim still belongs to the task he means.
                const ui::Node* row =
                    claim != nullptr && claim->Parent() != nullptr ? claim->Parent()->Parent() : nullptr;
                std::string task = row != nullptr ? TextIn(*row, "Name") : "";
                if (task.empty()) task = Text(UIFormId::UITaskForm, "Name");
                Tap(UIFormId::UITaskForm, "ClaimButton");
                StepWithAnswers(kFadeFrames);
                // The award comes up over the list; he takes it as it is.
                m_Game.StepUntil([] { return Enabled(UIFormId::UITaskForm, "CloseAwardButton"); }, 300);
                if (Enabled(UIFormId::UITaskForm, "CloseAwardButton")) {
                    See("UITaskForm-award", "a finished task's claim in the task form");
                    // What lies on top is what he taps: the plain claim, else the video's.
                    if (!Tap(UIFormId::UITaskForm, "CloseAwardButton") && Enabled(UIFormId::UITaskForm, "AdButton")) {
                        Note("  takes the award by video");
                        Tap(UIFormId::UITaskForm, "AdButton");
                    }
                }
                StepWithAnswers(120);
                // Counts as paid only when the bar was seen before and after and has risen.
                const bool paid = before && m_LastCoins && *m_LastCoins > *before;
                m_Tasks += paid ? 1 : 0;
                Note("  claims the finished task \"" + task + "\": coins " + (before ? std::to_string(*before) : "?") +
                     " -> " + (m_LastCoins ? std::to_string(*m_LastCoins) : "?"));
                // Stops at a claim that paid nothing, since the next turn could tap the same one
                // again.
                if (!paid) break;
            }
            if (!CloseForm(UIFormId::UITaskForm)) {
                Note("  the task form does not close");
                return;
            }
            continue;
        }
        if (IsOpen(UIFormId::UIOnlineBoxForm)) {
            if (!AnswerOnlineBox()) return;
            continue;
        }
        if (IsOpen(UIFormId::UIGetBoxRewardForm)) {
            if (!CollectBoxReward()) return;
            continue;
        }
        // A box kept for later shows in the menu with its time; once the time is up it opens free.
        if (!boxLooked && Enabled(UIFormId::UIMainNewForm, "m_BtnOnlineBox") &&
            !Shown(UIFormId::UIMainNewForm, "obj_boxTime")) {
            boxLooked = true;
            Note("  the menu's box shows no time left; taps it");
            Tap(UIFormId::UIMainNewForm, "m_BtnOnlineBox");
            continue;
        }
        bool closed = false;
        // One form is closed per turn, then the outer loop starts over, so a form with its own
        // answer above goes first if it has come up meanwhile.
        for (const UIFormId offer :
             {UIFormId::UIGetCoinForm, UIFormId::UIAirDropForm, UIFormId::UIShopForm, UIFormId::UICommentFrom}) {
            if (!IsOpen(offer)) continue;
            See(std::string(game::ToString(offer)), "the menu: it comes up by itself");
            Note("  closes " + std::string(game::ToString(offer)));
            if (!CloseForm(offer)) {
                Note("  it does not close");
                return;
            }
            closed = true;
            break;
        }
        if (closed) continue;
        // Comes last, when none of the forms above is open, so that the tap on the menu's button
        // is not caught by one of them.
        if (!tasksLooked && Shown(UIFormId::UIMainNewForm, "object_taskTipsobj") &&
            Enabled(UIFormId::UIMainNewForm, "m_BtnTask")) {
            tasksLooked = true;
            Note("  the Tasks button shows its dot; taps it");
            Tap(UIFormId::UIMainNewForm, "m_BtnTask");
            continue;
        }
        return;
    }
}

// The count of offers rises only where the give-up button is enabled. The first offer finds it at
// 0 and is put off; the second finds 1, falls through to the video button and is opened. A form
// with neither button is a box still counting down, and is closed.
bool RoadPlayer::AnswerOnlineBox()
{
    constexpr UIFormId form = UIFormId::UIOnlineBoxForm;
    m_Game.Step(kFadeFrames);
    // The offer of a won level's box: the first he keeps for later, to see its time run; the
    // others he opens at once by video. A box that waits he leaves to its time.
    if (Enabled(form, "GiveUpButton") && m_OnlineBoxes++ == 0) {
        See("UIOnlineBoxForm", "a won level, back in the menu: the online box is offered");
        Note("  the online box is offered; keeps it for later");
        Tap(form, "GiveUpButton");
    } else if (Enabled(form, "AdClaimButton")) {
        See("UIOnlineBoxForm", "a won level, back in the menu: the online box is offered");
        Note("  the online box is offered; opens it by video");
        Tap(form, "AdClaimButton");
    } else if (Enabled(form, "CloseButton")) {
        See("UIOnlineBoxForm-waiting", "the menu's box, its time still running");
        Note("  the online box still counts down (" + Text(form, "Countdown") + "); closes it");
        Tap(form, "CloseButton");
    } else {
        Note("  the online box shows no button to answer it with");
        return false;
    }
    // The answer to the video comes from the Android side, so the wait goes through the stepping
    // that lets that side finish its work.
    for (int i = 0; i < kAnswerFrames && IsOpen(form); ++i) StepWithAnswers();
    if (IsOpen(form)) Note("  the online box form stays");
    return !IsOpen(form);
}

bool RoadPlayer::CollectBoxReward()
{
    constexpr UIFormId form = UIFormId::UIGetBoxRewardForm;
    m_Game.Step(kFadeFrames);
    if (!IsOpen(form)) return true;  // nothing to pay: it closed by itself
    if (!Enabled(form, "AwardButton")) {
        Note("  the box's reward form shows no Collect");
        return false;
    }
    See("UIGetBoxRewardForm", "the online box opened");
    // The label ends in the coins it pays.
    const std::string label = Text(form, "AwardLabel");
    // Takes what follows the last space. With no space the search gives npos, and npos + 1 wraps
    // to 0, so the whole label is read.
    const std::optional<int> shown = ParseCount(label.substr(label.find_last_of(' ') + 1));
    // Both readings keep the step of their last digit, and the rise may miss the amount shown by
    // less than the two steps together. From 109.6K a reward of 250 may lead to 109.9K: the rise
    // of 300 is off by 50, under 100 + 100, and passes. Below ten thousand the steps are 1 and 1,
    // so it may be off by one coin at most.
    const std::optional<ShownCount> before = ParseShown(Text(UIFormId::UITopCoinForm, "CoinText"));
    Tap(form, "AwardButton");
    StepWithAnswers(120);
    const std::optional<ShownCount> after = ParseShown(Text(UIFormId::UITopCoinForm, "CoinText"));
    // Past ten thousand the bar rounds up to its last digit: the rise is known to within those.
    const bool paid =
        shown && before && after && std::llabs(after->value - before->value - *shown) < before->step + after->step;
    Note("  the box pays \"" + label + "\": coins " + Text(UIFormId::UITopCoinForm, "CoinText") + " after " +
         (before ? std::to_string(before->value) : "?") + (paid ? "" : " (NOT what it showed)"));
    // Counts the boxes whose payment could not be confirmed, which includes those where a label
    // could not be read.
    m_BoxRewardsShort += paid ? 0 : 1;
    return !IsOpen(form);
}

// Gives a pop-up a short time to appear and answers the first one found. If none comes he simply
// goes on, as a purchase need not bring one up.
void RoadPlayer::AnswerUnlockPopup(const std::string& road)
{
    for (int i = 0; i < kFadeFrames; ++i) {
        for (const UIFormId popup : kPopups) {
            if (!IsOpen(popup)) continue;
            // The fade must run before the sight and the tap.
            m_Game.Step(kFadeFrames);
            See(std::string(game::ToString(popup)) + "-bought", road);
            Note("  the unlock pop-up shows " + Text(popup, "txt_Name") + "; taps OK");
            if (Tap(popup, "button_close_Cpm")) m_Game.StepUntil([popup] { return !IsOpen(popup); }, kAnswerFrames);
            return;
        }
        m_Game.Step();
    }
}

// Goes through the tabs of the refit form once and buys at most one part in each. Parts he owns
// already are fitted on the way if the panel shows them plainly better.
void RoadPlayer::ShopParts()
{
    constexpr UIFormId form = UIFormId::UIRefitGunForm;
    if (!Enabled(UIFormId::UIMainNewForm, "btn_Refit") || !Tap(UIFormId::UIMainNewForm, "btn_Refit")) return;
    if (!m_Game.StepUntil([] { return IsOpen(UIFormId::UIRefitGunForm); }, kAnswerFrames)) {
        Note("  the refit form did not open");
        return;
    }
    m_Game.Step(kFadeFrames);
    See("UIRefitGunForm", "the main menu's Refit button");
    const std::size_t tabs = Cells(form, "TabList").size();
    for (std::size_t i = 0; i < tabs; ++i) {
        // The cells are fetched again for each tab, after the taps of the last one. The count
        // taken before the loop is only an upper limit, hence the check of the index.
        const std::vector<ui::Node*> cells = Cells(form, "TabList");
        if (i >= cells.size() || !TapNode(*cells[i])) break;
        m_Game.Step(kFadeFrames);
        // The tab opens on a part he can take now, else on the one fitted; he looks at each part
        // in the row and buys the first whose button asks coins he has and for which the attribute
        // panel shows the gun better than with what is fitted.
        const std::size_t parts = Cells(form, "ComponentList").size();
        for (std::size_t j = 0; j < parts; ++j) {
            // Fetched again for each part too, because fitting or tapping one can change the row.
            const std::vector<ui::Node*> row = Cells(form, "ComponentList");
            if (j >= row.size() || !TapNode(*row[j])) break;
            m_Game.Step(kFadeFrames);
            // The button's colour says what it does: yellow buys for the coins it shows, blue fits
            // a part he owns.
            const ui::Node* state = Widget(form, "StateButton");
            const auto* look = state != nullptr ? state->GetComponent<ui::Image>() : nullptr;
            // A hidden button gives an empty colour, which matches neither case below, so the part
            // is passed over.
            const std::string colour = look != nullptr && OnScreen(state) ? look->SpriteName() : "";
            const std::string part = TextIn(*row[j], "Name");
            // A part he owns he fits only when it is plainly better, so he does not swap back and forth.
            if (colour == "btn_blue" && PanelShowsGain(form, true)) {
                Tap(form, "StateButton");
                m_Game.Step(kFadeFrames);
                Note("  the refit form: fits the " + part + " he owns (" + TextIn(*cells[i], "Name") + ")");
                // Goes on to the next part, since a later one may be better still than the one
                // just fitted.
                continue;
            }
            const std::optional<int> price = ParseCount(Text(form, "Bottom"));
            const std::optional<int> coins = ShownCoins();
            // A purchase passes the lenient test, where a part with as many better rows as worse
            // ones will do. A price or a coin bar that cannot be read means no purchase.
            if (colour != "btn_yellow" || !price || !coins || *price > *coins || !PanelShowsGain(form, false)) continue;
            // Only the first part bought is reported as a sight.
            if (m_PartsBought.empty()) See("UIRefitGunForm-part", "the refit form: a tab, a better part for coins");
            Tap(form, "StateButton");
            StepWithAnswers(kFadeFrames);
            AnswerUnlockPopup();
            m_PartsBought.push_back(part);
            Note("  the refit form: buys the " + part + " for " + std::to_string(*price) + " coins (" +
                 TextIn(*cells[i], "Name") + "); the bar shows " + (m_LastCoins ? std::to_string(*m_LastCoins) : "?") +
                 (Shown(form, "CheckIcon") ? ", fitted" : ", NOT fitted"));
            // One purchase ends this tab; the remaining coins are left for the next.
            break;
        }
        if (Enabled(form, "CloseButton")) Tap(form, "CloseButton");  // back to the gun alone
        m_Game.Step(kFadeFrames);
    }
    if (!CloseForm(form)) Note("  the refit form does not close");
}

// Walks the refit form as ShopParts does but buys and fits nothing. False also covers a form that
// did not open and a part that was not found; the log tells the last two cases apart from a part
// he does not own.
bool RoadPlayer::RefitShowsOwned(const std::string& part)
{
    constexpr UIFormId form = UIFormId::UIRefitGunForm;
    if (!Enabled(UIFormId::UIMainNewForm, "btn_Refit") || !Tap(UIFormId::UIMainNewForm, "btn_Refit")) return false;
    if (!m_Game.StepUntil([] { return IsOpen(UIFormId::UIRefitGunForm); }, kAnswerFrames)) return false;
    m_Game.Step(kFadeFrames);
    bool owned = false;
    bool found = false;
    const std::size_t tabs = Cells(form, "TabList").size();
    for (std::size_t i = 0; i < tabs && !found; ++i) {
        const std::vector<ui::Node*> cells = Cells(form, "TabList");
        if (i >= cells.size() || !TapNode(*cells[i])) break;
        m_Game.Step(kFadeFrames);
        for (ui::Node* cell : Cells(form, "ComponentList")) {
            // A part of that name that cannot be tapped is passed over. After a tap that lands the
            // loop ends, so cells fetched before it are not used again.
            if (TextIn(*cell, "Name") != part || !TapNode(*cell)) continue;
            m_Game.Step(kFadeFrames);
            // His own: the button fits it (blue) or shows it fitted (the check).
            const ui::Node* state = Widget(form, "StateButton");
            const auto* look = state != nullptr ? state->GetComponent<ui::Image>() : nullptr;
            owned = (look != nullptr && look->SpriteName() == "btn_blue") || Shown(form, "CheckIcon");
            found = true;
            break;
        }
        if (Enabled(form, "CloseButton")) Tap(form, "CloseButton");
        m_Game.Step(kFadeFrames);
    }
    Note("  looks in the refit form for the " + part + ": " + (owned ? "his" : found ? "NOT his" : "NOT there"));
    if (!CloseForm(form)) Note("  the refit form does not close");
    return owned;
}

// Goes through the heroes once and buys those whose price the bar covers and whose panel shows at
// least as many gains as losses. It does not stop at the first, and the bar is read again for
// each.
void RoadPlayer::ShopHeroes()
{
    constexpr UIFormId form = UIFormId::UIGunShopForm;
    if (!Enabled(UIFormId::UIMainNewForm, "m_BtnGunShop") || !Tap(UIFormId::UIMainNewForm, "m_BtnGunShop")) return;
    if (!m_Game.StepUntil([] { return IsOpen(UIFormId::UIGunShopForm); }, kAnswerFrames)) {
        Note("  the gun shop did not open");
        return;
    }
    m_Game.Step(kFadeFrames);
    See("UIGunShopForm", "the main menu's Heroes button");
    const std::size_t heroes = Cells(form, "HeroList").size();
    for (std::size_t i = 0; i < heroes; ++i) {
        const std::vector<ui::Node*> cells = Cells(form, "HeroList");
        if (i >= cells.size() || !TapNode(*cells[i])) break;
        m_Game.Step(kFadeFrames);
        // The price stands on the coin button itself. The button's widget can be found while
        // hidden, so the test below also asks that it is enabled.
        const std::optional<int> price = ParseCount(Text(form, "CoinGroup"));
        const std::optional<int> coins = ShownCoins();
        if (!Enabled(form, "CoinGroup") || !price || !coins || *price > *coins || !PanelShowsGain(form, false))
            continue;
        const std::string hero = TextIn(*cells[i], "Name");
        Tap(form, "CoinGroup");
        StepWithAnswers(kFadeFrames);
        AnswerUnlockPopup();
        m_HeroesBought.push_back(hero);
        std::string line = "  the gun shop: buys " + hero + " for " + std::to_string(*price) +
                           " coins; the bar shows " + (m_LastCoins ? std::to_string(*m_LastCoins) : "?");
        // A hero just bought is not yet in play; the equip button puts him there, and the line in
        // the log tells whether it took effect.
        if (Enabled(form, "EquipGroup")) {
            Tap(form, "EquipGroup");
            m_Game.Step(kFadeFrames);
            line += Shown(form, "EquippedGroup") ? "; plays with him" : "; the equip did not take";
        }
        Note(line);
    }
    if (!CloseForm(form)) Note("  the gun shop does not close");
}

// Finds the gun's cell by the name drawn on it, pulling the carousel along if need be. A call can
// therefore leave the carousel scrolled to another place. Null, with a note of the last guns seen,
// when the gun does not come into view.
ui::Node* RoadPlayer::GunCell(const std::string& gun)
{
    // The carousel's content runs wider than the screen; its cells are what is drawn of it.
    std::string seen;
    const auto find = [&gun, &seen]() -> ui::Node* {
        ui::Node* carousel = Widget(UIFormId::UIMainNewForm, "Gun_Scroll");
        // Taken as a direct child and not searched for among shown nodes: the middle of such wide
        // content can lie off the screen, and the search would then refuse it.
        ui::Node* content = carousel != nullptr ? carousel->FindChild("Content") : nullptr;
        seen.clear();
        for (std::size_t i = 0; content != nullptr && i < content->ChildCount(); ++i) {
            ui::Node* cell = content->Child(i);
            if (!OnScreen(cell)) continue;
            const std::string name = TextIn(*cell, "Name");
            if (name == gun) return cell;
            seen += (seen.empty() ? "" : ", ") + name;
        }
        return nullptr;
    };
    ui::Node* cell = find();
    const ui::Node* carousel = Widget(UIFormId::UIMainNewForm, "Gun_Scroll");
    const std::optional<glm::vec2> middle = carousel != nullptr ? ScreenPoint(*carousel) : std::nullopt;
    // The guns he has not got stand after his own: the finger pulls the carousel along to them,
    // then back to the start.
    const glm::vec2 reach{m_Game.App().UIRoot().ScreenSize().x * 0.3f, 0.0f};
    // The first three drags run from right to left, the other seven back. On a screen 1080 wide
    // the reach is 324 to either side, so a drag covers 648. If the carousel's middle is not on
    // the screen there is no dragging.
    for (int drag = 0; cell == nullptr && middle && drag < 10; ++drag) {
        const glm::vec2 way = drag < 3 ? reach : -reach;
        m_Game.Drag(*middle + way, *middle - way, 12);
        m_Game.Step(kFadeFrames);
        cell = find();
    }
    if (cell == nullptr) Note("  the carousel shows no " + gun + " (it shows " + seen + ")");
    return cell;
}

std::string RoadPlayer::GunInHand()
{
    // Empty when the label is hidden, so an old name behind another form is not taken for the gun
    // in hand.
    return Shown(UIFormId::UIMainNewForm, "txt_GunName") ? Text(UIFormId::UIMainNewForm, "txt_GunName") : "";
}

bool RoadPlayer::MenuShowsGunOwned(const std::string& gun)
{
    ui::Node* cell = IsOpen(UIFormId::UIMainNewForm) ? GunCell(gun) : nullptr;
    // Owned means that the cell is found and draws no lock. False can therefore also mean that the
    // cell was not found.
    return cell != nullptr && FindNamed(*cell, "Lock", true) == nullptr;
}

bool RoadPlayer::MenuShowsGunInHand(const std::string& gun)
{
    ui::Node* cell = IsOpen(UIFormId::UIMainNewForm) ? GunCell(gun) : nullptr;
    // Three signs must agree: the menu's gun label, the in-use mark on the cell and the lock gone.
    // One of them alone might lag behind the others just after a purchase.
    return GunInHand() == gun && cell != nullptr && FindNamed(*cell, "InUse", true) != nullptr &&
           FindNamed(*cell, "Lock", true) == nullptr;
}

// Works through the guns he put off in their boxes. A gun leaves the list when it is bought, found
// unlocked or no better than his own; otherwise it stays for the next visit. The result is true
// when one was on sale but too dear, which makes StartBattle leave the parts alone.
bool RoadPlayer::ShopGuns()
{
    constexpr UIFormId offer = UIFormId::UINewBuyGunForm;
    bool saving = false;
    for (auto wanted = m_GunsWanted.begin(); wanted != m_GunsWanted.end();) {
        const std::string gun = *wanted;
        ui::Node* cell = GunCell(gun);
        if (cell == nullptr) {
            ++wanted;
            continue;
        }
        if (FindNamed(*cell, "Lock", true) == nullptr) {
            Note("  the carousel shows the " + gun + " unlocked already");
            // Erasing returns the next entry, so the iterator must not be advanced as well; the
            // cases that keep the gun advance it themselves.
            wanted = m_GunsWanted.erase(wanted);
            continue;
        }
        const std::optional<int> before = ShownCoins();
        if (!TapNode(*cell)) {
            ++wanted;
            continue;
        }
        // The tap leads to one of two forms: a tip that the gun is not on sale yet, or the offer.
        // Either one ends the wait.
        m_Game.StepUntil([] { return IsOpen(UIFormId::UIPassLevelTipForm) || IsOpen(UIFormId::UINewBuyGunForm); },
                         kAnswerFrames);
        if (IsOpen(UIFormId::UIPassLevelTipForm)) {
            m_Game.Step(kFadeFrames);
            Note("  the carousel's " + gun + " is not on sale yet: \"" +
                 Text(UIFormId::UIPassLevelTipForm, "txt_PassLevel") + "\"");
            if (!CloseForm(UIFormId::UIPassLevelTipForm)) Note("  the pass-level tip does not close");
            ++wanted;
            continue;
        }
        if (!IsOpen(offer)) {
            Note("  a tap on the carousel's " + gun + " opened nothing");
            ++wanted;
            continue;
        }
        m_Game.Step(60);  // the gun comes onto the showcase
        See("UINewBuyGunForm",
            "the main menu: the " + gun + ", passed over in its box, tapped in the carousel once its level is reached");
        // He buys it only when its attribute panel shows it better than the gun in hand.
        if (!PanelShowsGain(offer, true)) {
            Note("  the new-gun offer shows the " + gun + " no better than his; he leaves it");
            if (Tap(offer, "m_Btn_CloseUI")) m_Game.StepUntil([] { return !IsOpen(UIFormId::UINewBuyGunForm); });
            wanted = m_GunsWanted.erase(wanted);
            continue;
        }
        const std::string priceText = Text(offer, "m_Txt_Coin");
        const std::optional<int> price = ParseCount(priceText);
        // The offer may cover or hide the coin bar, so the count read before the tap stands in
        // when none is shown now.
        const std::optional<int> coins = ShownCoins() ? ShownCoins() : before;
        // Past this test the price and the coins are both known and the coins suffice; the lines
        // below rely on that when they read the values.
        if (!Enabled(offer, "m_Btn_Coin") || !price || !coins || *price > *coins) {
            Note("  the new-gun offer: the " + gun + " for \"" + priceText + "\", the bar shows " +
                 (coins ? std::to_string(*coins) : "none") + "; he saves up for it");
            if (Tap(offer, "m_Btn_CloseUI")) m_Game.StepUntil([] { return !IsOpen(UIFormId::UINewBuyGunForm); });
            if (IsOpen(offer)) Note("  the new-gun offer does not close");
            // Set only for a gun that could be bought with more coins, not for one that still
            // waits for a level.
            saving = true;
            ++wanted;
            continue;
        }
        Tap(offer, "m_Btn_Coin");
        StepWithAnswers(kFadeFrames);
        AnswerUnlockPopup("the new-gun offer's coin button, the coin bar covering its price");
        // The pop-up's close hands the gun to the menu, which takes it in hand on the next frame.
        m_Game.StepUntil([] { return !IsOpen(UIFormId::UINewBuyGunForm) && IsOpen(UIFormId::UIMainNewForm); });
        StepWithAnswers(kFadeFrames);
        // The last field looks at the carousel as it stands now; the coins after may be unknown if
        // the bar is not back yet.
        GunBought bought{gun, *price, coins, ShownCoins(), MenuShowsGunInHand(gun)};
        if (!bought.inHand) {
            // His now, not in hand: a tap on its cell takes it.
            if (ui::Node* owned = GunCell(gun); owned != nullptr && TapNode(*owned)) StepWithAnswers(kFadeFrames);
            // Looks again, so the record tells how things stand after the second attempt too.
            bought.inHand = MenuShowsGunInHand(gun);
            Note(std::string("  the menu did not take the ") + gun + " in hand; a tap on its cell " +
                 (bought.inHand ? "did" : "did NOT either"));
        }
        Note("  the new-gun offer: buys the " + gun + " for " + std::to_string(bought.price) + " coins; the bar " +
             std::to_string(*bought.coinsBefore) + " -> " +
             (bought.coinsAfter ? std::to_string(*bought.coinsAfter) : "?") +
             (bought.inHand ? "; the menu shows it in hand" : "; NOT in hand"));
        m_GunsBought.push_back(bought);
        wanted = m_GunsWanted.erase(wanted);
    }
    return saving;
}

// Leads from the menu into a level, and is true once the level procedure runs. It answers the menu
// first, because an open form would catch the taps of the shopping and of PLAY.
bool RoadPlayer::StartBattle()
{
    AnswerMenu();
    // He shops only while the coin bar can be read, since each purchase is weighed against it.
    if (m_Shopping && ShownCoins()) {
        // A gun he saves for comes before parts for the gun he has.
        if (!ShopGuns()) ShopParts();
        ShopHeroes();
        // Shopping takes many frames, in which another form may have come up over the menu.
        AnswerMenu();
    }
    auto* procedures = m_Game.App().Framework().Get<fw::ProcedureComponent>();
    auto* menu = procedures != nullptr ? dynamic_cast<game::ProcedureMenu*>(procedures->CurrentProcedure()) : nullptr;
    if (menu == nullptr) {
        Note("no menu to start a battle from");
        return false;
    }
    if (Enabled(UIFormId::UIMainNewForm, "m_BtnStartGame")) {
        const std::optional<int> coins = ShownCoins();
        // Remembered before the level starts, since the menu's label is gone in the level;
        // PlayLevel puts it into its report.
        m_GunPlayed = GunInHand();
        Note("taps PLAY on the main menu (it shows " + Text(UIFormId::UIMainNewForm, "m_LevelTxt") + ", the " +
             m_GunPlayed + " in hand, " + (coins ? std::to_string(*coins) : "no") + " coins)");
        if (!Tap(UIFormId::UIMainNewForm, "m_BtnStartGame")) return false;
    } else {
        // No main menu to tap: the battle starts as its button would start it.
        Note("starts the battle");
        menu->MainUI().StartBattle("road");
    }
    // A try-gun offer may stand before the level: the player keeps the own gun.
    bool declined = false;
    // The wait also answers the offer, as it may come up at some frame on the way. The flag is set
    // only by a tap that lands, so a button still covered is tried again on the next frame, and an
    // offer once declined is left alone.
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

// Taps the one prompt shown and tells the caller to play on. The drag prompt is looked for first;
// false means that there was none and that play stopped for another reason.
bool RoadPlayer::AnswerTutorial()
{
    if (!IsOpen(UIFormId::UIGuidanceForm)) return false;
    for (const char* button : {"DragShootButton", "StartButton"}) {
        if (Shown(UIFormId::UIGuidanceForm, button)) {
            See("UIGuidanceForm", "the first battle: the player waits at his hide point");
            Note(std::string("  the tutorial's prompt: taps ") + button);
            Tap(UIFormId::UIGuidanceForm, button);
            return true;
        }
    }
    return false;
}

// One go at the level. The ScopePlayer plays in stretches; a stretch ends with a result, with its
// frames used up, or when formUp sees something to answer, which the loop then does before the
// next stretch. False means no result was reached.
bool RoadPlayer::PlayTry(const Plan& plan, LevelRun& run, int maxFrames)
{
    ScopePlayer scope{m_Game};
    const bool meaningToLose = plan.killsThenWaste >= 0 || plan.hitHostage;
    // He loses on purpose only in the first try. Once a result is recorded, another go is played
    // to win.
    if (meaningToLose && run.results.empty()) {
        scope.StopAfterKills(plan.killsThenWaste);
        scope.AimAtHostages(plan.hitHostage);
        Note(plan.hitHostage ? "  means to lose: the crosshair on the hostage, and fire"
                             : "  means to lose: " + std::to_string(plan.killsThenWaste) +
                                   " men down, then every bullet at the sky");
    }
    const game::DataLevel* model = game::GetDataManager<game::DataLevel>();
    const int level = model != nullptr ? model->GetCurLevelID() : 0;
    m_Step.clear();
    m_ShotFrames = -1;
    scope.OnShot([this, level](int) {
        // Only the first shot of a try is looked at; it also starts the count that WatchLevel uses
        // for the flying shot.
        if (m_ShotFrames >= 0) return;
        m_ShotFrames = 0;
        See("level" + std::to_string(level) + "-5-aim",
            "level " + std::to_string(level) + ": a drag brings the crosshair onto the first man");
    });
    int inScope = 0;
    // A negative number in the plan means no pause, so the flag starts as if it were done.
    bool paused = plan.pauseAfterFrames < 0;
    const auto formUp = [&] {
        // Must come first, because it sets the step that the pause test below reads.
        WatchLevel(level);
        // Counts frames in the scope. With 30 in the plan the pause is due from the thirty-first,
        // but waits until the finger is up, so that the tap on the button does not fall into a
        // drag or a shot.
        if (!paused && m_Step == "4-scope" && ++inScope > plan.pauseAfterFrames && !scope.FingerDown()) return true;
        return Shown(UIFormId::UIContinueForm, "ReviveButton") || Shown(UIFormId::UIGuidanceForm, "DragShootButton") ||
               Shown(UIFormId::UIGuidanceForm, "StartButton");
    };
    ScopePlayer::Report report;
    int left = maxFrames;
    for (;;) {
        const int before = report.frames;
        report = scope.Play(left, formUp);
        // The report adds up over the stretches, so only the growth is taken off: a total that
        // goes from 400 to 700 costs 300 frames.
        left -= report.frames - before;
        if (report.result || left <= 0) break;
        if (AnswerTutorial()) continue;
        if (!paused && Shown(UIFormId::UIBattleForm, "PauseButton")) {
            // Set before the tap, so the pause is tried once and a button that does not answer
            // cannot stop play again and again.
            paused = true;
            Note("  taps pause");
            Tap(UIFormId::UIBattleForm, "PauseButton");
            m_Game.Step(kFadeFrames);
            if (Enabled(UIFormId::UIPauseForm, "ResumeButton")) {
                See("UIPauseForm", "level " + std::to_string(level) + ": the pause button in the scope");
                Note("  the pause form is up; taps resume");
                Tap(UIFormId::UIPauseForm, "ResumeButton");
                m_Game.StepUntil([] { return !IsOpen(UIFormId::UIPauseForm); }, kAnswerFrames);
            }
            continue;
        }
        if (!Shown(UIFormId::UIContinueForm, "ReviveButton")) break;  // stuck
        if (!run.reviveOffered) {
            run.reviveOffered = true;
            Note("  the revive is offered: \"" + Text(UIFormId::UIContinueForm, "ReviveCaption") + "\"");
        }
        // Without a revive he taps nothing. Once the form has gone, the next stretch plays on to
        // the level's result.
        if (!plan.revive) {
            // He lets the countdown run out.
            m_Game.StepUntil([] { return !IsOpen(UIFormId::UIContinueForm); }, 1200);
            continue;
        }
        m_Game.Step(kFadeFrames);
        See("UIContinueForm", "level " + std::to_string(level) + ": most men down, the bullets gone");
        // Checked again after the fade: if the countdown has ended or the button is covered, the
        // try breaks off here without a result.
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
    // The try is recorded even without a result, so the report also shows how a broken one went.
    run.tries.push_back(report);
    if (!report.result) {
        Note("  the try came to no result: " + report.Describe());
        return false;
    }
    // AnswerEnd reads the last of these results, so it may only be called after this method has
    // returned true.
    run.results.push_back(*report.result);
    // The level's end plays out before the result form comes.
    m_Game.Step(30);
    See("level" + std::to_string(level) + "-7-game-over",
        "level " + std::to_string(level) + ": the last man down, half a second later");
    // A loss for which no revive was offered in this run is marked in the log.
    const bool noSecondChance = *report.result == game::LevelResult::Fail && !run.reviveOffered;
    Note(std::string("  ") + ResultName(*report.result) + " after " + std::to_string(report.shots) + " shots" +
         (noSecondChance ? ", no revive offered" : ""));
    return true;
}

// Answers one form per call: a box, else an unlock pop-up, else the pass-level tip. True means
// that something was open and was handled, and the caller asks again, since a claimed box is
// followed by its pop-up.
bool RoadPlayer::AnswerBox(LevelRun& run)
{
    for (const BoxKind& kind : kBoxes) {
        if (!IsOpen(kind.box)) continue;
        m_Game.Step(kFadeFrames);
        // The item's name heads the box's attribute panel.
        const std::string name = Text(kind.box, "GunName");
        See(std::string(game::ToString(kind.box)),
            std::string("a won level's box bar fills: the ") + kind.what + " box");
        std::string line = std::string("a ") + kind.what + " box (" + name + "): ";
        // Read before the claim, so the log compares the price with what he had.
        const std::optional<int> coins = ShownCoins();
        // The cheapest way comes first: free, then by video, then for coins. What he cannot pay
        // for he declines.
        if (Enabled(kind.box, "btn_FreeClaim")) {
            line += "claimed free";
            Tap(kind.box, "btn_FreeClaim");
        } else if (Enabled(kind.box, "btn_AdClaim")) {
            line += "claimed by video";
            Tap(kind.box, "btn_AdClaim");
        } else if (Enabled(kind.box, "btn_CoinClaim")) {
            const std::optional<int> price = ParseCount(Text(kind.box, "txt_Price"));
            // Gun boxes are put off on purpose as long as the plan's count lasts. The name is kept
            // because ShopGuns finds the gun in the carousel by it, so a box without a readable
            // name is not put off.
            if (kind.box == UIFormId::UIGunBoxForm && m_GunBoxesToDecline > 0 && !name.empty()) {
                --m_GunBoxesToDecline;
                m_GunsWanted.push_back(name);
                line += "declined, it costs " + (price ? std::to_string(*price) : "?") + " and the bar shows " +
                        (coins ? std::to_string(*coins) : "none") + "; he will buy it in the menu";
                Tap(kind.box, "btn_NoThanks");
            } else if (price && coins && *price <= *coins) {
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
        // A claim by video closes the box only after the Android side has answered.
        for (int i = 0; i < kAnswerFrames && IsOpen(kind.box); ++i) StepWithAnswers();
        return true;
    }
    for (const UIFormId popup : kPopups) {
        if (!IsOpen(popup)) continue;
        m_Game.Step(kFadeFrames);
        See(std::string(game::ToString(popup)), "the box's item claimed");
        Note("  the unlock pop-up shows " + Text(popup, "txt_Name") + "; taps OK");
        if (!Tap(popup, "button_close_Cpm")) m_Game.Step();
        return true;
    }
    if (IsOpen(UIFormId::UIPassLevelTipForm)) {
        m_Game.Step(kFadeFrames);
        See("UIPassLevelTipForm", "a box item that opens at a later level");
        Note("  a tip: \"" + Text(UIFormId::UIPassLevelTipForm, "txt_PassLevel") + "\"; closes it");
        if (!Tap(UIFormId::UIPassLevelTipForm, "btn_Close")) m_Game.Step();
        return true;
    }
    return false;
}

// Goes from the level's result to the menu, or into another go if the plan asks for one after a
// loss; the flag is then set. It needs at least one result in the run.
void RoadPlayer::AnswerEnd(const Plan& plan, LevelRun& run, bool& again)
{
    again = false;
    const bool won = run.results.back() == game::LevelResult::Success;
    bool claimed = false;
    // Where the doubled claim stands: 0 before it is tried, 1 to 119 while he waits for the video,
    // 120 when he gives up on it.
    int videoWait = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        // The menu procedure may start while the result form is still up, so both are asked.
        if (In<game::ProcedureMenu>(m_Game) && !IsOpen(UIFormId::UIResultForm)) {
            run.backInMenu = true;
            break;
        }
        // Boxes come before the claims, since they lie over the result form. Each one answered
        // uses up a turn of the loop.
        if (AnswerBox(run)) continue;
        // After a claim there is nothing more to tap on the result form; the frames just run until
        // the menu is back.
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
            // Read before the claim is tapped, so that the reward is not yet in it.
            run.coinsBefore = ShownCoins();
            if (videoWait == 0) See("UIResultForm", "the last man of a level down");
            if (videoWait == 0 && Enabled(UIFormId::UIResultForm, "btn_AdClaim")) {
                Note("  the result shows " + std::to_string(run.rewardShown) + " coins; claims them doubled by video");
                Tap(UIFormId::UIResultForm, "btn_AdClaim");
                run.doubled = true;
                // From here the count rises by one per turn for as long as the claims stay
                // enabled. If the video pays, they are withdrawn, the test above keeps stepping
                // until the menu comes, and the run stays marked as doubled.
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
            // Takes back the mark set when the video was asked for, as the plain claim pays the
            // reward once.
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
        See("UIResultForm-lost", "a level lost");
        if (plan.againAfterLoss && Enabled(UIFormId::UIResultForm, "btn_Again")) {
            Note("  lost; taps again");
            Tap(UIFormId::UIResultForm, "btn_Again");
            // Another go counts only when the result and the revive form have both gone, or they
            // would lie over the next try.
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
        // Nothing is left to claim after a loss, but the same flag makes the loop wait for the
        // menu.
        Tap(UIFormId::UIResultForm, "btn_NoThanks");
        claimed = true;
    }
    if (run.backInMenu) {
        m_Game.Step(kFadeFrames);
        SeeCoins();
        // The last coins seen, not a fresh reading, so a bar that is still hidden does not leave
        // the run without a number.
        run.coinsAfter = m_LastCoins;
        Note("  back in the menu");
    } else {
        Note("  never came back to the menu");
    }
}

// Plays part of a level and leaves it where it stands. True means that the level is still on when
// the frames have run out, so the caller can go on from the middle of it.
bool RoadPlayer::PlayFor(int frames)
{
    if (!StartBattle()) return false;
    ScopePlayer scope{m_Game};
    const auto tutorialUp = [] {
        return Shown(UIFormId::UIGuidanceForm, "DragShootButton") || Shown(UIFormId::UIGuidanceForm, "StartButton");
    };
    ScopePlayer::Report report;
    // The report counts over all stretches, so the difference is what is left to play.
    while (report.frames < frames && !report.result) {
        report = scope.Play(frames - report.frames, tutorialUp);
        // A stretch that ended early with no prompt to answer would end the same way again, so he
        // stops.
        if (!report.result && report.frames < frames && !AnswerTutorial()) break;
    }
    Note("  played " + std::to_string(report.frames) + " frames, " + std::to_string(report.shots) + " shots");
    return In<game::ProcedureLevel>(m_Game);
}

// Plays a level from the menu to the menu, with the further goes the plan allows. A run whose
// results are empty and which is not back in the menu never got a result: the battle did not start
// or the first try got stuck.
RoadPlayer::LevelRun RoadPlayer::PlayLevel(const Plan& plan, int maxFrames)
{
    LevelRun run;
    if (!StartBattle()) return run;
    run.gun = m_GunPlayed;
    // At most four goes, so a level lost again and again still ends.
    for (int tries = 0; tries < 4; ++tries) {
        // A try without a result ends the run at once. The result form is not up then, so
        // AnswerEnd would have nothing to answer.
        if (!PlayTry(plan, run, maxFrames)) return run;
        bool again = false;
        AnswerEnd(plan, run, again);
        if (!again) break;
    }
    Note(run.Describe());
    return run;
}

}  // namespace test
