#pragma once
// The menu's form navigator: opens each menu form at most once and remembers its serial id,
// switches the music for the forms that have their own, and starts battles.
#include <any>
#include <map>
#include <optional>
#include <string_view>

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
    // Opens the form unless it is open; the form's music rule runs whenever an open was attempted.
    void OpenForm(UIFormId id, std::any userData);
    void CloseForm(UIFormId id);
    // Forms call this from their own close so that the next open opens them again.
    void ForgetForm(UIFormId id) { m_Forms.erase(id); }

    // Marks the battle start for the menu procedure, then loads the current level.
    void StartBattle(std::string_view source);

private:
    std::map<UIFormId, std::optional<int>> m_Forms;
    bool m_IsActive = false;
};

}  // namespace game
