#pragma once
#include "game/frame/ui/UGuiForm.h"

namespace game {

// The backing drawn under a banner ad, placed on the tip layer like the toast form.
class BannerBgForm : public UGuiForm {
public:
    static constexpr float BACKING_HEIGHT = 170.0f;

protected:
    void OnBuild(ui::Node& root) override;
    void OnOpen(const std::any& userData) override;
};

}  // namespace game
