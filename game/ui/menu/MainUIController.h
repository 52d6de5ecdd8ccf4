#pragma once
// The menu's form navigator: opens each menu form at most once and remembers its serial id,
// switches the music for the forms that have their own, starts battles (offering a try gun first
// when one is due) and opens the coin shop. It keeps no history: what a form's close leads to is
// that form's choice. The forms it opens get the navigator as their data (alone or in an array),
// so that they open further forms through it.
#include <any>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/tables/UIFormId.h"

namespace game {

class MainUIController {
public:
    // Only while inactive: marks it active and opens the main menu, with this navigator as its
    // data, unless it is open.
    void Activate();
    // Forgets every remembered form and marks it inactive; the forms stay on screen.
    void Deactivate();
    bool IsActive() const { return m_IsActive; }

    // Opened through this navigator and still open in the UI component.
    bool IsFormOpen(UIFormId id) const;
    // Opens the form unless it is open. The music rule of the overload runs whenever an open was
    // attempted, also when it was refused.
    void OpenForm(UIFormId id, std::any userData);
    void OpenForm(UIFormId id, std::vector<std::any> userData);
    void CloseForm(UIFormId id);
    // Forms call this from their own close so that the next open opens them again.
    void ForgetForm(UIFormId id) { m_Forms.erase(id); }

    // Marks the battle start for the menu procedure; then, unless the remote battle switch stops
    // it, opens the try-gun offer when one is due, else loads the current level at once.
    void StartBattle(std::string_view source);
    // The same road as if no offer were due: straight into the current level. For tools and
    // checks that play a given level.
    void StartBattleWithoutOffer(std::string_view source);
    // The purchase shop when there is one, else the coins-for-an-ad form.
    void OpenCoinShop(std::string_view source);
    void HideSplash();

    // The navigator a menu form was given: its data, or the entry of an array that holds it.
    static MainUIController* FromUserData(const std::any& userData);

private:
    void StartBattle(std::string_view source, bool offerTryGun);

    std::map<UIFormId, std::optional<int>> m_Forms;
    bool m_IsActive = false;
};

}  // namespace game
