#pragma once
// The rating pop-up: one to five stars, a submit and a not-now button. The stars only change what
// the form shows: submit marks the player as having rated (kept with the next progress save)
// whatever the stars say, and not now stores nothing, so the pop-up may come again.
#include <any>
#include <array>

#include "game/frame/ui/UGuiForm.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Image;
}  // namespace ui

namespace game {

class DataUIRemark;

class UICommentFrom : public UGuiForm {
public:
    static constexpr int STAR_COUNT = 5;

    // The star index 0 to 4; 4 when the form is made.
    int Rating() const { return m_Rating; }
    ui::Image* StarImage(int index) const;

    // Lights the stars 0 to the index.
    void OnClickStar(int index);
    void OnClickClose() { Close(); }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void OnClickSubmit();

    int m_Rating = STAR_COUNT - 1;
    DataUIRemark* m_DataRemark = nullptr;
    std::array<ui::WeakRef<ui::Image>, STAR_COUNT> m_StarImages;
    std::array<ui::WeakRef<ui::Button>, STAR_COUNT> m_StarButtons;
    ui::WeakRef<ui::Button> btn_Submit;
    ui::WeakRef<ui::Button> btn_NotNow;
};

}  // namespace game
