#pragma once
// Tells at which level a gun the player cannot have yet becomes available. The main menu opens it
// through the navigator with [gun id, MainUIController*] for a gun whose activation level is not
// reached; closing it forgets it in the navigator, so the next tap opens it again. A gun without
// an unlock level (no rule, or level -1), or user data of another shape, is logged and the form
// closes at once.
#include <any>

#include "game/frame/ui/UGuiForm.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace game {

class MainUIController;

class UIPassLevelTipForm : public UGuiForm {
public:
    ui::Text* PassLevelText() const { return txt_PassLevel.Get(); }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    MainUIController* m_MainUI = nullptr;
    ui::WeakRef<ui::Text> txt_PassLevel;
    ui::WeakRef<ui::Button> btn_Close;
};

}  // namespace game
