#pragma once
// The roads to the menu's own forms, walked as a player walks them between levels: the settings,
// the hero shop, the locked guns of the carousel, the coin bar's plus, the test-fire range and the
// refit form behind it (a part bought, one he cannot afford), the online box and the airdrop as they
// come up, the try-gun offer before a level, and the debug form of a tester's build. Each starts
// in the main menu and ends there; every form on the way is looked at once it is up (a sight, as
// the road player's) and left by the button it shows. He chooses by what is drawn: the locks, the
// prices and the coin bar, never by the tables.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "game/data/tables/UIFormId.h"
#include "tests/support/RoadPlayer.h"
#include "tests/support/TestGame.h"

namespace ui {
class Node;
}

namespace test {

class GalleryRoads {
public:
    GalleryRoads(TestGame& game, RoadPlayer& player) : m_Game(game), m_Player(player) {}

    void OnSight(RoadPlayer::Sight sight) { m_Sight = std::move(sight); }

    // Each from the main menu back to it; false (noted in the player's log) where the road broke.
    bool Settings();
    bool HeroShop();
    // Taps the locked guns of the carousel: the pass-level tip and the new-gun offer.
    bool LockedGuns();
    // The coin bar's plus: the coins-for-a-video form, or the coin shop when it is on.
    bool CoinBar();
    // The coin bar's plus, and videos for coins while the network loads no more: the tip that no
    // video is ready.
    bool NoVideoTip();
    // The menu's Test button: the range, a shot, its back button into the refit form; there a part
    // bought while the coin bar affords it, then one it does not.
    bool RangeAndRefit();
    // Waits in the menu for the forms that come by themselves or fly by (the online box offer, its
    // waiting box and its reward, the airdrop) and answers them; false when none came.
    bool MenuOffers(int frames = 900);
    // PLAY: when a try gun is offered before the level he looks at it, declines it, and leaves the
    // level from its pause form; false (and the level left the same way) when none was offered.
    bool TryGunOffer();
    // Level 1 from the menu, waited out at the hide point until the tutorial's prompt comes; he
    // quits the game there and starts it again, back in the menu.
    bool Tutorial();
    // A tester's build shows the GM button: the debug form.
    bool DebugForm();

private:
    void See(const std::string& key, const std::string& road);
    void Note(const std::string& line) { m_Player.Note(line); }
    // Steps while the Android side answers.
    void Step(int frames = 1);
    bool StepUntil(const std::function<bool()>& pred, int frames = 600);
    // Steps until the form is up and its fade has run.
    bool WaitOpen(game::UIFormId form, int frames = 600);
    bool WaitClosed(game::UIFormId form, int frames = 600);
    // Taps the button by name and waits for its form to go.
    bool Leave(game::UIFormId form, std::string_view button);
    // The node's centre on the screen, when a finger there lands on it.
    std::optional<glm::vec2> Lands(const ui::Node& node) const;
    // A finger on the node's centre, when nothing lies over it.
    bool TapNode(const ui::Node& node);
    bool InMenu() const;
    // The refit form's tabs and parts: he buys the parts open to him while the coin bar affords
    // them, and at the first dearer one meets the coin offer; false when neither happened.
    bool RefitParts();

    TestGame& m_Game;
    RoadPlayer& m_Player;
    RoadPlayer::Sight m_Sight;
    int m_TipFrames = 0;
    bool m_WatchTips = false;  // while a road looks out for a tip
    bool m_TipSeen = false;
    bool m_PlaneNoted = false;
};

}  // namespace test
