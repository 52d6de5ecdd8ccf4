#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class CanvasGroup;
class CanvasScaler;
class Node;
class UIRoot;
}  // namespace ui

namespace game {

// The two full-screen covers: the splash, shown from the launch until the main menu is up and then
// destroyed, and the loading layer with its progress bars, shown while a level scene loads and
// while the gun shop opens. A bar's width is its progress: start + (end - start) x p, p unclamped.
// The bars move on real time with the tweening library's default ease; the splash fades on game
// time.
class SplashComponent : public eng::Behaviour {
public:
    // What the scene sets on the component. Empty entries are skipped.
    struct Layout {
        ui::Node* SplashRoot = nullptr;
        ui::CanvasGroup* SplashFader = nullptr;
        std::vector<ui::Node*> ProgressBars;
        float BarStartWidth = 0.0f;
        float BarEndWidth = 616.0f;
        ui::CanvasScaler* MainScaler = nullptr;
        std::vector<ui::Node*> Backdrops;
        ui::Node* LoadingLayer = nullptr;
    };

    static constexpr float SPLASH_FADE_DURATION = 0.2f;
    static constexpr float LOADING_PROGRESS = 0.9f;
    static constexpr float LOADING_DURATION = 0.5f;

    using eng::Behaviour::Behaviour;

    // The scene's values, then what the component does when it is created: the screen fitting of
    // the main scaler and the backdrops, and empty bars.
    void Setup(const Layout& layout);
    // The start scene's covers, drawn above every form: the splash (a backdrop) and the loading
    // layer (a backdrop and one bar), made on the UI root; the loading layer starts hidden.
    static Layout CreateLayout(ui::UIRoot& root);

    void ResetBars();
    // Moves every bar towards progress p; a bar already at or past it completes the call at once
    // and leaves the rest as they are. onDone runs once for each bar that moved, when it arrives.
    void SetLoadingProgress(float p, float duration, std::function<void()> onDone);
    void ShowLoading();
    void FinishLoading(float duration);
    void HideLoadingLayer();
    void ShowSplash();
    // Only the first call acts: fades the splash out, then destroys it.
    void HideSplash();
    void DestroySplash();

    float BarWidthFor(float p) const { return m_BarStartWidth + (m_BarEndWidth - m_BarStartWidth) * p; }
    bool HideStarted() const { return m_HideStarted; }
    ui::Node* SplashRoot() const { return m_SplashRoot.Get(); }
    ui::Node* LoadingLayer() const { return m_LoadingLayer.Get(); }

    // Without a Setup, the start scene's covers are made on the UI of the UI component.
    void Start() override;

private:
    void FadeSplash(float alpha, std::function<void()> onDone);

    ui::WeakRef<ui::Node> m_SplashRoot;
    ui::WeakRef<ui::CanvasGroup> m_SplashFader;
    std::vector<ui::WeakRef<ui::Node>> m_ProgressBars;
    float m_BarStartWidth = 0.0f;
    float m_BarEndWidth = 616.0f;
    ui::WeakRef<ui::CanvasScaler> m_MainScaler;
    std::vector<ui::WeakRef<ui::Node>> m_Backdrops;
    bool m_HideStarted = false;
    ui::WeakRef<ui::Node> m_LoadingLayer;
    bool m_IsSetUp = false;
    // Tween callbacks watch this, so a callback that outlives the component does nothing.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace game
