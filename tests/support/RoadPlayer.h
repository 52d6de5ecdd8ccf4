#pragma once
// A player on the whole road, working only what the screen shows: he waits out the splash until
// the menu is up, starts a battle, plays the level through the scope (the ScopePlayer's part), and
// answers each form the level puts up by the buttons it shows enabled and the numbers it shows: the
// tutorial's prompt, the revive offer, the result's claims, the unlock boxes (free, by video, or by
// coins he can see he has), their pop-ups and the tips, until he is back in the menu. Widgets are
// found by name in the open forms and tapped at their centre on the screen, through the same touches
// a finger gives. What he saw and did is written down, one line a step, for the test's log.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/tables/UIFormId.h"
#include "game/models/LevelResult.h"
#include "tests/support/ScopePlayer.h"
#include "tests/support/TestGame.h"

namespace ui {
class Node;
}

namespace test {

class RoadPlayer {
public:
    explicit RoadPlayer(TestGame& game);

    // How he means to play a level.
    struct Plan {
        // Kills, then every bullet thrown at the sky (to lose with most targets down); -1 to win.
        int killsThenWaste = -1;
        // The crosshair on a hostage, and fire.
        bool hitHostage = false;
        // A revive offered is taken by video; else he waits the offer out.
        bool revive = true;
        // A lost level is played again from its result form, to its win; else he leaves it.
        bool againAfterLoss = true;
        // After this many frames in the scope he pauses the level, looks at the pause form and
        // resumes; -1 never.
        int pauseAfterFrames = -1;
    };

    struct LevelRun {
        int level = 0;                           // as the result form's strip shows it
        std::string gun;                         // the gun the menu showed in hand at PLAY
        std::vector<game::LevelResult> results;  // one per try
        bool reviveOffered = false;
        bool revived = false;
        int rewardShown = 0;             // the won result's total
        bool doubled = false;            // claimed by video
        std::optional<int> coinsBefore;  // the coin bar when the level ended, before the claim
        std::optional<int> coinsAfter;   // the coin bar back in the menu (or last seen)
        std::vector<std::string> boxes;  // what each unlock box offered and what he did
        bool backInMenu = false;
        std::vector<ScopePlayer::Report> tries;
        bool Won() const { return !results.empty() && results.back() == game::LevelResult::Success; }
        std::string Describe() const;
    };

    // From a fresh start: steps until the splash is gone and the menu is up.
    bool WaitForMenu(int maxFrames = 1800);
    // From the menu: the battle, the level, its ending forms, back to the menu.
    LevelRun PlayLevel(const Plan& plan, int maxFrames = 60000);
    LevelRun PlayLevel() { return PlayLevel(Plan{}); }

    // From the menu into the battle, played for that many frames and left standing there (for a
    // quit in the middle of a level); false when the level was not reached.
    bool PlayFor(int frames);

    // Called at each sight worth a picture: a form ready for his answer (keyed by its name) and
    // each step of a level (keyed "level<N>-<step>"), with the road that led there.
    using Sight = std::function<void(const std::string& key, const std::string& road)>;
    void OnSight(Sight sight) { m_Sight = std::move(sight); }

    // The coin bar's number where one is shown; none where none is.
    std::optional<int> ShownCoins() const;
    // The day's claims he made in the menu.
    int SignInsClaimed() const { return m_SignIns; }
    int TasksClaimed() const { return m_Tasks; }
    // Between levels he looks into the refit form and the gun shop and buys a part or a hero the
    // forms show better than his and within the coins on the bar (on unless turned off).
    void Shopping(bool on) { m_Shopping = on; }
    // The next `count` gun boxes that ask coins he declines ("No, thanks"), to buy each gun in the
    // menu instead once the carousel offers it, its attribute panel shows it better than the gun in
    // hand and the coin bar covers the price the offer shows; until then he saves his coins for it
    // rather than buy parts.
    void DeclineGunBoxes(int count) { m_GunBoxesToDecline = count; }
    // A gun bought in the menu: its name and price as the offer showed them, the coin bar before
    // and after, and whether the menu then showed it as the gun in hand.
    struct GunBought {
        std::string gun;
        int price = 0;
        std::optional<int> coinsBefore;
        std::optional<int> coinsAfter;
        bool inHand = false;
    };
    const std::vector<GunBought>& GunsBought() const { return m_GunsBought; }
    // The gun the main menu names as the one in hand; empty away from the menu.
    static std::string GunInHand();
    // From the menu: the gun's carousel cell shows no lock.
    bool MenuShowsGunOwned(const std::string& gun);
    // From the menu: the main menu names that gun as the one in hand and its carousel cell shows
    // it owned and in use.
    bool MenuShowsGunInHand(const std::string& gun);
    // The names of what he bought, as the forms showed them.
    const std::vector<std::string>& PartsBought() const { return m_PartsBought; }
    const std::vector<std::string>& HeroesBought() const { return m_HeroesBought; }
    // From the menu: the refit form shows the part of that name as his (to fit, or fitted) on the
    // gun in hand; the form is left again.
    bool RefitShowsOwned(const std::string& part);
    // Online boxes whose coins on the bar were not what their reward form showed.
    int BoxRewardsShort() const { return m_BoxRewardsShort; }
    // Every step he took, in order.
    const std::vector<std::string>& Log() const { return m_Log; }
    void Note(std::string line);
    // Forgets all but the last steps, for a long run.
    void TrimLog(std::size_t keep);

    // What the screen shows, by form and widget name.
    static ui::Node* Widget(game::UIFormId form, std::string_view name);
    static bool IsOpen(game::UIFormId form);
    // Active, and its middle on the screen: drawn where a finger can reach it.
    static bool OnScreen(const ui::Node* node);
    static bool Shown(game::UIFormId form, std::string_view name);
    // Shown, and its button takes taps.
    static bool Enabled(game::UIFormId form, std::string_view name);
    static std::string Text(game::UIFormId form, std::string_view name);
    // A finger on the widget's centre, one frame; false (noted) when it is not there or another
    // widget lies over it.
    bool Tap(game::UIFormId form, std::string_view name);
    bool TapNode(const ui::Node& node);
    // The widget's middle on the screen, where it is drawn.
    std::optional<glm::vec2> ScreenPoint(const ui::Node& node) const;
    // Every widget of that name the form draws on the screen (a list's cells share a name).
    static std::vector<ui::Node*> AllShown(game::UIFormId form, std::string_view name);
    // The cells a scrolling list of the form shows on the screen, in order.
    static std::vector<ui::Node*> Cells(game::UIFormId form, std::string_view list);
    // The first text shown under the node's child of that name.
    static std::string TextIn(const ui::Node& node, std::string_view name);
    // The form's attribute panel draws a gain and no more losses than gains; strictly, more gains
    // than losses.
    static bool PanelShowsGain(game::UIFormId form, bool strictly);

private:
    bool StartBattle();
    // The menu's own forms (the day's sign-in, the tasks, the offers that pop up), answered until
    // the main menu is clear: a claim offered he takes, an offer he declines.
    void AnswerMenu();
    // Closes the form by the close button it shows; false when it stays.
    bool CloseForm(game::UIFormId form);
    // Plays one try of the level to its result; false when it came to none.
    bool PlayTry(const Plan& plan, LevelRun& run, int maxFrames);
    // Answers the forms after a result until he is in the menu again, or a lost level starts
    // again (`again`).
    void AnswerEnd(const Plan& plan, LevelRun& run, bool& again);
    bool AnswerBox(LevelRun& run);
    // The unlock pop-up that a purchase puts up, closed by its OK.
    void AnswerUnlockPopup(const std::string& road = "an item bought in the menu");
    void ShopParts();
    void ShopHeroes();
    // The guns he passed over in their boxes, looked for in the carousel and bought when the
    // offer's price is within the coin bar; true while one still waits for more coins.
    bool ShopGuns();
    // The main menu's carousel cell that shows the gun of that name, dragging the carousel along
    // to it; none when no cell shows it.
    ui::Node* GunCell(const std::string& gun);
    // The online box's offer or wait, answered by what it shows; false when it cannot be left.
    bool AnswerOnlineBox();
    // The opened box's coins collected, checked against the coin bar.
    bool CollectBoxReward();
    bool AnswerTutorial();
    // Steps a frame while the Android side's answers come in.
    void StepWithAnswers(int frames = 1);
    void SeeCoins();
    void See(const std::string& key, const std::string& road);
    // The level's steps as they come, for the sights: each the first time it has held a moment.
    void WatchLevel(int level);

    TestGame& m_Game;
    std::vector<std::string> m_Log;
    std::optional<int> m_LastCoins;
    Sight m_Sight;
    // The road so far, for the sights: the last few steps.
    std::string m_Road = "a new install";
    int m_Level = 0;  // the level being played, as he counts them from the menu
    std::string m_Step;
    int m_StepFrames = 0;
    std::map<std::string, bool> m_StepsSeen;
    int m_ShotFrames = -1;  // frames since the try's first shot, -1 before it
    int m_SignIns = 0;
    int m_Tasks = 0;
    bool m_Shopping = true;
    std::vector<std::string> m_PartsBought;
    std::vector<std::string> m_HeroesBought;
    int m_GunBoxesToDecline = 0;
    std::vector<std::string> m_GunsWanted;  // declined in their boxes, not yet bought
    std::vector<GunBought> m_GunsBought;
    std::string m_GunPlayed;  // in hand at the last PLAY
    int m_OnlineBoxes = 0;    // offers of the online box he has answered
    int m_BoxRewardsShort = 0;
};

}  // namespace test
