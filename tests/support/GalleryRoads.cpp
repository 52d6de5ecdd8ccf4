/*
 * Takes the game through its menu forms by taps and hands the forms it reaches to m_Sight, each
 * with a key and a text on how it was reached. A road taps a widget, waits for the form, calls See
 * while it stands, then leaves it so that the next road finds the menu. The waiting goes through
 * Step, which also looks out for tips between frames. Roads return false when a tap or a wait
 * fails, and those that look for something optional also do so when it never came.
 */
#include "tests/support/GalleryRoads.h"

#include <cctype>
#include <optional>
#include <vector>

#include "game/procedures/ProcedureMenu.h"
#include "platform/android/AdScript.h"
#include "platform/android/AdType.h"
#include "platform/android/SimulatedBackend.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/ScopePlayer.h"

namespace test {

namespace {

using game::UIFormId;

// Frames a form's fade takes before it is worth a look or a tap.
constexpr int kFadeFrames = 24;

// The list cells under a node, shown, in list order: each cell carries its item's name label.
void Cells(ui::Node& node, std::vector<ui::Node*>& out)
{
    // A hidden child is passed over with its whole subtree, and a child that counts as a cell is
    // not searched further, so a cell nested in another is not listed. The order is that of the
    // tree, depth first.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        ui::Node& child = *node.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        if (child.FindChild("Name") != nullptr) {
            out.push_back(&child);
        } else {
            Cells(child, out);
        }
    }
}

std::vector<ui::Node*> CellsOf(UIFormId form, std::string_view list)
{
    std::vector<ui::Node*> cells;
    // A missing list gives no cells, so the callers' loops simply do not run. The pointers are
    // borrowed from the UI tree.
    if (ui::Node* node = RoadPlayer::Widget(form, list)) Cells(*node, cells);
    return cells;
}

// The first shown node of that name in the tree.
const ui::Node* Shown(const ui::Node& node, std::string_view name)
{
    // A hidden node ends the search of its branch at once, since nothing below it can be shown
    // either.
    if (!node.ActiveInHierarchy()) return nullptr;
    if (node.Name() == name) return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (const ui::Node* found = Shown(*node.Child(i), name)) return found;
    return nullptr;
}

// A widget of that name inside the cell, shown.
bool ChildShown(const ui::Node& cell, std::string_view name)
{
    // The cell itself is not tested, only what lies below it. This lets LockedGuns and RefitParts
    // tell a locked cell by its lock mark, which may sit at any depth.
    for (std::size_t i = 0; i < cell.ChildCount(); ++i) {
        const ui::Node& child = *cell.Child(i);
        if (child.Name() == name && child.ActiveInHierarchy()) return true;
        if (ChildShown(child, name)) return true;
    }
    return false;
}

// The number a label shows (digits with thousands commas), none without digits.
std::optional<int> Count(const std::string& text)
{
    // Characters other than digits are skipped, not treated as an end: "1,250" gives 1250, and "3
    // / 10" would give 310, so the text should hold a single number. "0" gives 0, while a text
    // without digits gives no value, which RefitParts takes as no price.
    long long value = 0;
    bool digits = false;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) continue;
        value = value * 10 + (c - '0');
        digits = true;
    }
    return digits ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
}

std::string Name(UIFormId form) { return std::string(game::ToString(form)); }

}  // namespace

void GalleryRoads::See(const std::string& key, const std::string& road)
{
    // Without a callback the roads still run; they just show nothing.
    if (m_Sight) m_Sight(key, road);
}

void GalleryRoads::Step(int frames)
{
    // The tip check sits inside the loop so that a long wait cannot run past a tip that comes and
    // goes within it.
    for (int i = 0; i < frames; ++i) {
        m_Game.Android().WaitIdle();
        m_Game.Step();
        // A tip is looked at once it has stood a moment.
        // The tip form stands on the tip layer, outside the form groups.
        const ui::Node* panel = Shown(m_Game.App().UIRoot().RootNode(), "ToastPanel");
        // Counts the frames in a row with the panel shown and starts again at 0 once it is gone,
        // so two short tips do not add up to one long one.
        m_TipFrames = panel != nullptr ? m_TipFrames + 1 : 0;
        // Equality makes this fire at most once per showing, on its 20th frame. A tip that had
        // already stood longer when m_WatchTips was set is not reported, and m_TipSeen keeps later
        // tips from being shown again.
        if (m_TipFrames == 20 && m_WatchTips && !m_TipSeen) {
            m_TipSeen = true;
            const ui::Node* label = panel->FindChild("ToastText");
            const ui::Text* text = label != nullptr ? label->GetComponent<ui::Text>() : nullptr;
            const std::string said = text != nullptr ? text->GetText() : std::string();
            Note("  a tip: \"" + said + "\"");
            See("UITipForm", "coins for a video while no video loads: the tip \"" + said + "\"");
        }
    }
}

bool GalleryRoads::StepUntil(const std::function<bool()>& pred, int frames)
{
    // The condition is tested before each step and once more after the last. One that already
    // holds costs no frame, and one that comes true in the last step still counts.
    for (int i = 0; i < frames; ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

bool GalleryRoads::WaitOpen(UIFormId form, int frames)
{
    // A form that is already open passes at once and gets only the fade frames, so callers may
    // first wait for one of several forms and then call this for the one that came.
    if (!StepUntil([form] { return RoadPlayer::IsOpen(form); }, frames)) {
        Note("  " + Name(form) + " did not come up");
        return false;
    }
    Step(kFadeFrames);
    return true;
}

bool GalleryRoads::WaitClosed(UIFormId form, int frames)
{
    return StepUntil([form] { return !RoadPlayer::IsOpen(form); }, frames);
}

bool GalleryRoads::Leave(UIFormId form, std::string_view button)
{
    // A failed tap returns at once. The note below is for the other case: the tap went through but
    // the form did not close in time.
    if (!m_Player.Tap(form, button)) return false;
    if (WaitClosed(form)) return true;
    Note("  " + Name(form) + " stays after " + std::string(button));
    return false;
}

std::optional<glm::vec2> GalleryRoads::Lands(const ui::Node& node) const
{
    ui::UIRoot& root = m_Game.App().UIRoot();
    // Builds the path from the node upwards, leaving out the root: a node "Close" in "Panel" in
    // "Form" gives "Form/Panel/Close". ScreenPointOf is asked with that path, and a hidden node is
    // not asked for at all.
    std::string path;
    for (const ui::Node* n = &node; n != nullptr && n != &root.RootNode(); n = n->Parent())
        path = n->Name() + (path.empty() ? "" : "/" + path);
    const std::optional<glm::vec2> point = node.ActiveInHierarchy() ? root.Events().ScreenPointOf(path) : std::nullopt;
    if (!point) return std::nullopt;
    const std::optional<ui::RaycastResult> hit = root.Events().Raycast(*point);
    // The topmost hit is often a label or icon inside the button, so its parents are climbed until
    // the node itself turns up. Nodes are compared by address, not name: if something else covers
    // the point, or the path led to a namesake elsewhere, the climb ends without a match and there
    // is no point to tap.
    for (const ui::Node* n = hit ? hit->Node : nullptr; n != nullptr; n = n->Parent())
        if (n == &node) return point;
    return std::nullopt;
}

bool GalleryRoads::TapNode(const ui::Node& node)
{
    // Nothing is tapped unless the node itself would get it, so a covered button cannot set off
    // whatever lies over it.
    const std::optional<glm::vec2> point = Lands(node);
    if (!point) {
        ui::UIRoot& root = m_Game.App().UIRoot();
        std::string path, over;
        for (const ui::Node* n = &node; n != nullptr && n != &root.RootNode(); n = n->Parent())
            path = n->Name() + (path.empty() ? "" : "/" + path);
        // Lands only says that the tap would miss, so the point and the hit are worked out again
        // for the note. Here a hidden node is looked up too.
        const std::optional<glm::vec2> at = root.Events().ScreenPointOf(path);
        const std::optional<ui::RaycastResult> hit = at ? root.Events().Raycast(*at) : std::nullopt;
        // Each parent is put in front, so the note reads from the root down to the node hit, with
        // a closing slash. With no hit it stays empty and the note says "nothing".
        for (const ui::Node* n = hit ? hit->Node : nullptr; n != nullptr; n = n->Parent())
            over = n->Name() + "/" + over;
        Note("  a tap on " + node.Name() + " would land on " + (over.empty() ? std::string("nothing") : over));
        return false;
    }
    m_Game.Tap(*point);
    return true;
}

bool GalleryRoads::InMenu() const
{
    auto* procedures = m_Game.App().Framework().Get<fw::ProcedureComponent>();
    // Both halves are needed: the menu procedure may be current before its form is open, and the
    // form alone does not tell which procedure runs. With no current procedure the cast gives null
    // and the answer is false.
    return procedures != nullptr && dynamic_cast<game::ProcedureMenu*>(procedures->CurrentProcedure()) != nullptr &&
           RoadPlayer::IsOpen(UIFormId::UIMainNewForm);
}

bool GalleryRoads::Settings()
{
    Note("taps the settings button");
    if (!m_Player.Tap(UIFormId::UIMainNewForm, "m_settingBtn") || !WaitOpen(UIFormId::UISettingForm)) return false;
    See("UISettingForm", "the main menu's settings button");
    return Leave(UIFormId::UISettingForm, "btn_Close");
}

bool GalleryRoads::HeroShop()
{
    // The button is checked first so that a menu without it gets its own note instead of a failed
    // tap.
    if (!RoadPlayer::Enabled(UIFormId::UIMainNewForm, "m_BtnGunShop")) {
        Note("  no hero shop button on the menu");
        return false;
    }
    Note("taps the hero shop button");
    if (!m_Player.Tap(UIFormId::UIMainNewForm, "m_BtnGunShop") || !WaitOpen(UIFormId::UIGunShopForm)) return false;
    Step(60);  // the hero walks onto the showcase
    See("UIGunShopForm", "the main menu's hero shop button");
    if (!Leave(UIFormId::UIGunShopForm, "CloseButton")) return false;
    // The shop's closing is not the end of the road: the next one needs the menu procedure and its
    // form, so the result waits for both.
    return StepUntil([this] { return InMenu(); });
}

bool GalleryRoads::LockedGuns()
{
    // One flag for each kind of answer a locked gun can give. Cells are tried until both have been
    // seen: with tip, tip, offer, the second tip is noted and closed but not shown again, and the
    // cells after the offer are left alone.
    bool tip = false, offer = false;
    std::vector<ui::Node*> cells;
    // The carousel's cells are gathered before the first tap, so the loop below walks a fixed list
    // while forms open and close.
    if (ui::Node* content = RoadPlayer::Widget(UIFormId::UIMainNewForm, "Gun_Scroll"))
        if (ui::Node* list = content->FindChild("Content"))
            for (std::size_t i = 0; i < list->ChildCount(); ++i)
                if (list->Child(i)->ActiveInHierarchy()) cells.push_back(list->Child(i));
    for (ui::Node* cell : cells) {
        if (tip && offer) break;
        if (!ChildShown(*cell, "Lock")) continue;
        const std::string id = cell->Name();
        // A cell that is scrolled out of reach or covered cannot be tapped; it is noted by TapNode
        // and the next one is tried.
        if (!TapNode(*cell)) continue;
        // The tap may bring up either form, so the wait ends with whichever comes first. If
        // neither does within the limit, no branch below applies and the next cell gets its turn.
        StepUntil(
            [] {
                return RoadPlayer::IsOpen(UIFormId::UIPassLevelTipForm) ||
                       RoadPlayer::IsOpen(UIFormId::UINewBuyGunForm);
            },
            90);
        if (RoadPlayer::IsOpen(UIFormId::UIPassLevelTipForm)) {
            Step(kFadeFrames);
            Note("  a locked gun (" + id + "): \"" + RoadPlayer::Text(UIFormId::UIPassLevelTipForm, "txt_PassLevel") +
                 "\"");
            if (!tip) See("UIPassLevelTipForm", "the main menu: a locked gun of a later level tapped in the carousel");
            tip = true;
            if (!Leave(UIFormId::UIPassLevelTipForm, "btn_Close")) return false;
        } else if (RoadPlayer::IsOpen(UIFormId::UINewBuyGunForm)) {
            Step(60);  // the gun comes onto the showcase
            Note("  a locked gun (" + id + ") offered for sale; declines");
            if (!offer) See("UINewBuyGunForm", "the main menu: a locked gun of a reached level tapped in the carousel");
            offer = true;
            if (!Leave(UIFormId::UINewBuyGunForm, "m_Btn_CloseUI")) return false;
        }
        // The next cell can take a tap only when the menu is back. The result is not checked, as
        // TapNode tests for itself whether the tap would land.
        StepUntil([this] { return InMenu(); }, 120);
    }
    if (!tip || !offer)
        Note(std::string("  the carousel gave ") + (tip ? "" : "no pass-level tip ") + (offer ? "" : "no gun offer"));
    return tip && offer;
}

bool GalleryRoads::CoinBar()
{
    Note("taps the coin bar's plus");
    if (!m_Player.Tap(UIFormId::UITopCoinForm, "AddCoinButton")) return false;
    // Which form the plus opens depends on whether the shop is on, so both are waited for. If
    // neither has come by then, WaitOpen below waits once more for the coin form and notes its
    // absence.
    StepUntil([] { return RoadPlayer::IsOpen(UIFormId::UIGetCoinForm) || RoadPlayer::IsOpen(UIFormId::UIShopForm); },
              120);
    if (RoadPlayer::IsOpen(UIFormId::UIShopForm)) {
        Step(kFadeFrames);
        See("UIShopForm", "the coin bar's plus, while the real-money shop is on");
        return Leave(UIFormId::UIShopForm, "btn_Close");
    }
    if (!WaitOpen(UIFormId::UIGetCoinForm)) return false;
    See("UIGetCoinForm", "the coin bar's plus");
    return Leave(UIFormId::UIGetCoinForm, "CloseButton");
}

bool GalleryRoads::NoVideoTip()
{
    Note("claims coins by video from the coin bar's plus while no more videos load");
    // The script in force is kept whole and only a copy is changed, so the other settings of the
    // reward video hold during the road and come back after it.
    const android::AdScript kept = m_Game.Android().ScriptOf(android::AdType::RewardVideo);
    android::AdScript down = kept;
    down.FailAllLoads = true;
    m_Game.Android().SetAdScript(android::AdType::RewardVideo, down);
    // Tips are watched only during this road, so a tip from another one is not reported under this
    // road's text.
    m_WatchTips = true;
    // The video already loaded plays and pays, which closes the form; the next claim finds none.
    for (int claim = 0; claim < 2 && !m_TipSeen; ++claim) {
        // Failures leave the loop by break, not return, because the kept script must be put back
        // and the watching switched off below on every path.
        if (!m_Player.Tap(UIFormId::UITopCoinForm, "AddCoinButton") || !WaitOpen(UIFormId::UIGetCoinForm)) break;
        if (!m_Player.Tap(UIFormId::UIGetCoinForm, "AdButton")) break;
        // Either outcome ends the claim: the tip came, or the form closed. In the second case the
        // loop goes round and opens the form again from the coin bar.
        StepUntil([this] { return m_TipSeen || !RoadPlayer::IsOpen(UIFormId::UIGetCoinForm); }, 300);
    }
    m_Game.Android().SetAdScript(android::AdType::RewardVideo, kept);
    m_WatchTips = false;
    if (!m_TipSeen) Note("  no tip came");
    // The tip leaves the coin form standing if the claim did not go through, so it is closed here.
    // The road counts as done only if the tip was seen and the form is gone.
    if (RoadPlayer::IsOpen(UIFormId::UIGetCoinForm)) Leave(UIFormId::UIGetCoinForm, "CloseButton");
    return m_TipSeen && !RoadPlayer::IsOpen(UIFormId::UIGetCoinForm);
}

bool GalleryRoads::RangeAndRefit()
{
    Note("taps the menu's Test button");
    if (!m_Player.Tap(UIFormId::UIMainNewForm, "m_BtnFire") || !WaitOpen(UIFormId::UIFireForm)) return false;
    Step(30);
    // One shot at the range: a tap in the middle of the screen.
    const glm::vec2 middle = m_Game.App().UIRoot().ScreenSize() * 0.5f;
    m_Game.Tap(middle);
    Step(6);
    See("UIFireForm", "the main menu's Test button; a tap fires");
    Note("  fires once at the range and goes back");
    // Leaving the range leads to the refit form, not straight to the menu, so that form is waited
    // for here.
    if (!Leave(UIFormId::UIFireForm, "btn_Close") || !WaitOpen(UIFormId::UIRefitGunForm)) return false;
    Step(40);
    See("UIRefitGunForm", "the range's back button: the refit form over the gun");
    // The result is held back until the form has been left: a failure among the parts must not
    // keep the road from trying to get back to the menu.
    const bool parts = RefitParts();
    // Back out: the part list, then the form.
    for (int i = 0; i < 3 && RoadPlayer::IsOpen(UIFormId::UIRefitGunForm); ++i) {
        m_Player.Tap(UIFormId::UIRefitGunForm, "CloseButton");
        Step(kFadeFrames);
    }
    // The wait stands before the result of the parts, so the short-circuit cannot skip it.
    return StepUntil([this] { return InMenu(); }) && parts;
}

bool GalleryRoads::RefitParts()
{
    // The road buys parts while the coins last and stops at the first one that is too dear. With
    // 500 coins on the bar and parts at 300 each, the first is bought, the bar shows 200, and the
    // second brings the coin offer and ends both loops.
    bool bought = false, shortOfCoins = false;
    for (ui::Node* tab : CellsOf(UIFormId::UIRefitGunForm, "TabList")) {
        if (shortOfCoins) break;
        const std::string tabId = tab->Name();
        if (!TapNode(*tab)) continue;
        Step(30);
        for (ui::Node* cell : CellsOf(UIFormId::UIRefitGunForm, "ComponentList")) {
            if (!ChildShown(*cell, "LockMark")) continue;
            if (!TapNode(*cell)) continue;
            Step(20);
            // The state button tells the price by the coin on it.
            if (!RoadPlayer::Shown(UIFormId::UIRefitGunForm, "CoinIcon")) continue;
            const std::optional<int> price = Count(RoadPlayer::Text(UIFormId::UIRefitGunForm, "Bottom"));
            // Read anew for each part, since a purchase lowers what the bar shows.
            const std::optional<int> coins = m_Player.ShownCoins();
            if (!price) continue;
            // A bar that shows no number counts as not enough, so the road then expects a coin
            // offer and not a purchase. A price equal to the coins is affordable.
            const bool affords = coins && *coins >= *price;
            Note("  the part " + cell->Name() + " of tab " + tabId + " costs " + std::to_string(*price) +
                 ", the bar shows " + (coins ? std::to_string(*coins) : "none"));
            if (!m_Player.Tap(UIFormId::UIRefitGunForm, "StateButton")) continue;
            if (affords) {
                if (!WaitOpen(UIFormId::UIUnlockComForm)) return false;
                Step(30);
                See("UIUnlockComForm-refit", "the refit form: a part bought with the coins the bar shows");
                Note("  bought it; the part pop-up shows " + RoadPlayer::Text(UIFormId::UIUnlockComForm, "txt_Name"));
                if (!Leave(UIFormId::UIUnlockComForm, "button_close_Cpm")) return false;
                Step(30);
                bought = true;
                continue;
            }
            // Which offer comes depends on the real-money shop, so either ends the wait. The
            // branches below show and close the one found.
            StepUntil(
                [] {
                    return RoadPlayer::IsOpen(UIFormId::UIGetCoinForm) || RoadPlayer::IsOpen(UIFormId::UIBuyComForm);
                },
                120);
            Step(kFadeFrames);
            if (RoadPlayer::IsOpen(UIFormId::UIBuyComForm)) {
                See("UIBuyComForm",
                    "the refit form: a part dearer than the coins the bar shows, the real-money shop on");
                if (!Leave(UIFormId::UIBuyComForm, "btn_Close")) return false;
            } else if (RoadPlayer::IsOpen(UIFormId::UIGetCoinForm)) {
                See("UIGetCoinForm-refit", "the refit form: a part dearer than the coins the bar shows");
                if (!Leave(UIFormId::UIGetCoinForm, "CloseButton")) return false;
            } else {
                Note("  no coin offer came for it");
                return false;
            }
            // Set only after the offer has been closed. The break leaves the part loop, and the
            // test at the head of the tab loop then ends that one.
            shortOfCoins = true;
            break;
        }
    }
    if (!shortOfCoins) Note("  every part open to him was within the coins the bar showed");
    // Running out of affordable parts is no failure. Only when nothing was bought and no offer
    // came is the answer false.
    return bought || shortOfCoins;
}

bool GalleryRoads::MenuOffers(int frames)
{
    bool any = false;
    // The limit counts passes, not frames: a pass that answers a form steps many frames of its own
    // and then continues without the single step at the bottom. The waiting box takes several
    // passes: the offer is given up, the menu's box button is tapped, and the form then found open
    // is opened by video.
    for (int i = 0; i < frames; ++i) {
        if (RoadPlayer::IsOpen(UIFormId::UIOnlineBoxForm)) {
            Step(kFadeFrames);
            const ui::Node* openNow = RoadPlayer::Widget(UIFormId::UIOnlineBoxForm, "OpenNowButton");
            const ui::Node* giveUp = RoadPlayer::Widget(UIFormId::UIOnlineBoxForm, "GiveUpButton");
            // Both buttons may exist in the form at once, so the one that would really get the tap
            // tells which state it is in. Opening by video is tried first.
            if (openNow != nullptr && Lands(*openNow)) {
                See("UIOnlineBoxForm-waiting", "the main menu's box button while the box waits");
                Note("  the waiting box: opens it now by video");
                TapNode(*openNow);
                // Failed waits return what was done so far, so an offer answered in an earlier
                // pass still counts.
                if (!WaitOpen(UIFormId::UIGetBoxRewardForm)) return any;
                Step(30);
                See("UIGetBoxRewardForm", "the waiting box opened by video");
                Note("  the box's coins: " + RoadPlayer::Text(UIFormId::UIGetBoxRewardForm, "AwardButton"));
                if (!Leave(UIFormId::UIGetBoxRewardForm, "AwardButton")) return any;
                Step(60);
            } else if (giveUp != nullptr && Lands(*giveUp)) {
                See("UIOnlineBoxForm", "a won level, back in the menu: an online box offered");
                Note("  an online box offered: gives it up to wait for it");
                TapNode(*giveUp);
                if (!WaitClosed(UIFormId::UIOnlineBoxForm)) return any;
            } else {
                Note("  the online box form shows no button he can tap");
                return any;
            }
            any = true;
            continue;
        }
        // The rating prompt would lie over the menu and the plane: he answers it first.
        if (RoadPlayer::IsOpen(UIFormId::UICommentFrom) && RoadPlayer::Enabled(UIFormId::UICommentFrom, "btn_NotNow")) {
            Step(kFadeFrames);
            See("UICommentFrom", "a won level, back in the menu: the game asks for a rating");
            Note("  the rating form: not now");
            if (!Leave(UIFormId::UICommentFrom, "btn_NotNow")) return any;
            continue;
        }
        if (!RoadPlayer::IsOpen(UIFormId::UIOnlineBoxForm) &&
            RoadPlayer::Enabled(UIFormId::UIMainNewForm, "m_BtnOnlineBox") &&
            !RoadPlayer::IsOpen(UIFormId::UIGetBoxRewardForm) && RoadPlayer::IsOpen(UIFormId::UIMainNewForm)) {
            // The button is tapped only while its time is shown, which is the state with a box
            // waiting. The form is not handled here: the next pass finds it open and takes the
            // branch at the top.
            if (RoadPlayer::Shown(UIFormId::UIMainNewForm, "obj_boxTime")) {
                Note("  the menu's box button shows " + RoadPlayer::Text(UIFormId::UIMainNewForm, "m_TxtOnlineBox") +
                     "; taps it");
                m_Player.Tap(UIFormId::UIMainNewForm, "m_BtnOnlineBox");
                StepUntil([] { return RoadPlayer::IsOpen(UIFormId::UIOnlineBoxForm); }, 60);
                continue;
            }
        }
        if (RoadPlayer::Enabled(UIFormId::UIMainNewForm, "m_Btn_AirBox")) {
            const ui::Node* plane = RoadPlayer::Widget(UIFormId::UIMainNewForm, "m_Btn_AirBox");
            // It flies in from beside the screen: he taps it once it is over the menu.
            if (plane != nullptr && !Lands(*plane) && !m_PlaneNoted) {
                m_PlaneNoted = true;
                TapNode(*plane);  // notes what lies over it
            }
            if (plane != nullptr && Lands(*plane) && TapNode(*plane)) {
                Note("  taps the airdrop flying over the menu");
                if (!WaitOpen(UIFormId::UIAirDropForm)) return any;
                Step(200);  // the plain claim comes beside the video's after a while
                See("UIAirDropForm", "the main menu: the airdrop flying over it tapped");
                bool left = false;
                // The plain claim is one of two buttons, depending on the form's layout. The first
                // that is enabled and closes the form ends the search.
                for (const char* claim : {"LoneClaim", "SideClaim"})
                    if (!left && RoadPlayer::Enabled(UIFormId::UIAirDropForm, claim))
                        left = Leave(UIFormId::UIAirDropForm, claim);
                if (!left) return any;
                Step(90);
                any = true;
                continue;
            }
        }
        Step();
    }
    return any;
}

bool GalleryRoads::TryGunOffer()
{
    // Only from a clear menu: the forms that come up by themselves are the road player's to answer.
    const ui::Node* play = RoadPlayer::Widget(UIFormId::UIMainNewForm, "m_BtnStartGame");
    if (play == nullptr || !Lands(*play)) return false;
    Note("taps PLAY on the main menu, looking out for a try gun");
    if (!TapNode(*play)) return false;
    // True for any current procedure other than the menu's, so it ends the wait for a try gun even
    // if the level itself is not yet ready to play.
    const auto inLevel = [this] {
        auto* procedures = m_Game.App().Framework().Get<fw::ProcedureComponent>();
        return procedures != nullptr && procedures->CurrentProcedure() != nullptr &&
               dynamic_cast<game::ProcedureMenu*>(procedures->CurrentProcedure()) == nullptr;
    };
    // PLAY leads either to the offer or straight on, and this waits for whichever comes first.
    StepUntil([&] { return RoadPlayer::Shown(UIFormId::UITryUseForm, "btn_Close") || inLevel(); }, 600);
    bool offered = false;
    if (RoadPlayer::Shown(UIFormId::UITryUseForm, "btn_Close")) {
        Step(60);  // the gun on the showcase
        See("UITryUseForm", "PLAY on the main menu from level 3: a try gun offered before the level");
        Note("  a try gun offered: declines it");
        m_Player.Tap(UIFormId::UITryUseForm, "btn_Close");
        offered = true;
    }
    // In the level: he leaves it from the pause form.
    ScopePlayer scope{m_Game};
    // The level is played until the pause button is there, enabled and not covered, since a tap
    // before that would miss it.
    scope.Play(3000, [this] {
        const ui::Node* pause = RoadPlayer::Widget(UIFormId::UIBattleForm, "PauseButton");
        return pause != nullptr && RoadPlayer::Enabled(UIFormId::UIBattleForm, "PauseButton") && Lands(*pause);
    });
    if (!m_Player.Tap(UIFormId::UIBattleForm, "PauseButton") || !WaitOpen(UIFormId::UIPauseForm)) return false;
    Note("  leaves the level from the pause form");
    m_Player.Tap(UIFormId::UIPauseForm, "MenuButton");
    if (!StepUntil([this] { return InMenu(); }, 1200)) {
        Note("  never came back to the menu");
        return false;
    }
    Step(kFadeFrames);
    // The offer counts only once the menu is back. False can therefore also mean that the whole
    // way was walked and no gun was offered.
    return offered;
}

bool GalleryRoads::Tutorial()
{
    Note("taps PLAY on the main menu and waits at the hide point without a touch");
    if (!m_Player.Tap(UIFormId::UIMainNewForm, "m_BtnStartGame")) return false;
    // The road sends no input during this wait: the prompt is for a player who does nothing.
    if (!StepUntil([] { return RoadPlayer::Shown(UIFormId::UIGuidanceForm, "DragShootButton"); }, 3600)) {
        Note("  no tutorial prompt came");
        return false;
    }
    Step(kFadeFrames);
    See("UIGuidanceForm", "level 1: the player waits at his first hide point without a touch");
    Note("  the tutorial's prompt is up; he quits the game there and starts it again");
    // The level is left by restarting the game, not through a form, so the road ends with the wait
    // for a fresh menu.
    m_Game.Restart();
    return m_Player.WaitForMenu();
}

bool GalleryRoads::DebugForm()
{
    if (!RoadPlayer::Enabled(UIFormId::UIMainNewForm, "m_GM")) {
        Note("  no GM button on the menu");
        return false;
    }
    Note("taps the GM button");
    if (!m_Player.Tap(UIFormId::UIMainNewForm, "m_GM") || !WaitOpen(UIFormId::UIGMForm)) return false;
    See("UIGMForm", "a tester's build (--debug): the main menu's GM button");
    // A tap beside the panel closes it: near the top of the screen.
    const glm::vec2 size = m_Game.App().UIRoot().ScreenSize();
    // Screen y grows upwards here: on a screen 1000 high the tap lands at 970, centred across.
    m_Game.Tap({size.x * 0.5f, size.y * 0.97f});
    if (WaitClosed(UIFormId::UIGMForm)) return true;
    Note("  the debug form stays after a tap beside its panel");
    return false;
}

}  // namespace test
