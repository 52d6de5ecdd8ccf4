/*
 * Drives two covers over the interface, the splash and the loading layer. Setup, called by the
 * scene or by Start with a layout built here, has to come first, since it supplies the nodes the
 * other methods act on. A load runs from ShowLoading, which empties the bars and moves them to
 * 0.9, to FinishLoading, which fills them and hides the layer on arrival; HideSplash fades the
 * splash and then destroys it. Nodes are held by weak reference and checked at each use, and
 * without tweening the end values are set at once and the callbacks still run.
 */
#include "game/frame/ui/SplashComponent.h"

#include <utility>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/ui/UIScreenFit.h"
#include "platform/engine/Engine.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace game {

namespace {

// Above every UI group (whose forms sort from depth x 10000 upward).
constexpr int kCoverSortingOrder = 1000000;
constexpr float kBarHeight = 24.0f;

// Logs an error when there is no manager, for the callers that need a tween; DestroySplash asks
// for the manager directly, as having none is no problem there.
tween::TweenManager* Tweens()
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) GameLog::LogError("the splash has no tweening to move its covers with");
    return tweens;
}

ui::Node& AddCover(ui::UIRoot& root, const char* name)
{
    ui::Node& cover = root.RootNode().AddChild(name);
    cover.Transform().StretchToParent();
    ui::Canvas& canvas = cover.AddComponent<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kCoverSortingOrder);
    return cover;
}

// Gives the backdrop no size: Setup does that for the nodes listed in Layout::Backdrops.
ui::Node& AddBackdrop(ui::Node& cover, const char* sprite)
{
    ui::Node& backdrop = cover.AddChild("Backdrop");
    backdrop.AddComponent<ui::Image>().SetSpriteName(sprite);
    return backdrop;
}

}  // namespace

void SplashComponent::Setup(const Layout& layout)
{
    // Start reads this flag, so a Setup made before it keeps Start from building a second pair of
    // covers.
    m_IsSetUp = true;
    m_SplashRoot = layout.SplashRoot;
    m_SplashFader = layout.SplashFader;
    m_ProgressBars.assign(layout.ProgressBars.begin(), layout.ProgressBars.end());
    m_BarStartWidth = layout.BarStartWidth;
    m_BarEndWidth = layout.BarEndWidth;
    m_MainScaler = layout.MainScaler;
    m_Backdrops.assign(layout.Backdrops.begin(), layout.Backdrops.end());
    m_LoadingLayer = layout.LoadingLayer;

    if (ui::CanvasScaler* scaler = m_MainScaler.Get()) {
        UIScreenFit::MatchScalerToScreen(*scaler);
        if (const ui::UIRoot* root = scaler->GetNode().Root()) {
            // Worked out once, from the screen size at this moment; a later change of the screen
            // is picked up by another Setup.
            const glm::vec2 size = UIScreenFit::BackdropSize(scaler->ReferenceResolution(), root->ScreenSize());
            for (const auto& backdrop : m_Backdrops) {
                if (ui::Node* node = backdrop.Get()) node->Transform().SetSize(size);
            }
        }
    }
    // A new Setup may bring a new splash, so HideSplash is allowed to act again.
    m_HideStarted = false;
    ResetBars();
}

// Builds the nodes without touching any component; they come under its control when the layout is
// passed to Setup.
SplashComponent::Layout SplashComponent::CreateLayout(ui::UIRoot& root)
{
    Layout layout;
    ui::Node& splash = AddCover(root, "Splash");
    layout.SplashRoot = &splash;
    layout.SplashFader = &splash.AddComponent<ui::CanvasGroup>();
    layout.Backdrops.push_back(&AddBackdrop(splash, "splash_bg"));

    ui::Node& loading = AddCover(root, "LoadingLayer");
    layout.LoadingLayer = &loading;
    layout.Backdrops.push_back(&AddBackdrop(loading, "loading_bg"));
    ui::Node& track = loading.AddChild("ProgressTrack");
    track.Transform().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    track.Transform().SetAnchoredPosition({0.0f, 200.0f});
    // As wide as a full bar, 616 by default, so progress 1 fills the track exactly.
    track.Transform().SetSizeDelta({layout.BarEndWidth, kBarHeight});
    track.AddComponent<ui::Image>().SetSpriteName("loading_track");
    ui::Node& bar = track.AddChild("ProgressBar");
    bar.Transform().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    // With the pivot on the left edge a growing width extends the bar to the right; a centred
    // pivot would grow it both ways.
    bar.Transform().SetPivot({0.0f, 0.5f});
    bar.Transform().SetSizeDelta({layout.BarStartWidth, kBarHeight});
    bar.AddComponent<ui::Image>().SetSpriteName("loading_bar");
    layout.ProgressBars.push_back(&bar);
    loading.SetActive(false);

    layout.MainScaler = &root.Scaler();
    return layout;
}

void SplashComponent::Start()
{
    if (m_IsSetUp) return;
    const fw::UIComponent* uiComponent = GameManager::UI();
    ui::Node* instances = uiComponent != nullptr ? uiComponent->InstanceRoot() : nullptr;
    ui::UIRoot* root = instances != nullptr ? instances->Root() : nullptr;
    // Leaves m_IsSetUp false; with no nodes stored, the other methods then find nothing to move or
    // hide.
    if (root == nullptr) return;
    Setup(CreateLayout(*root));
}

void SplashComponent::ResetBars()
{
    // Sets the width alone and ends no tween: one still running would write its own width again.
    for (const auto& bar : m_ProgressBars) {
        if (ui::Node* node = bar.Get()) node->Transform().SetSize({m_BarStartWidth, node->Transform().Size().y});
    }
}

void SplashComponent::SetLoadingProgress(float p, float duration, std::function<void()> onDone)
{
    const float target = BarWidthFor(p);
    // With no live bar the loop does nothing and onDone is not called.
    for (const auto& bar : m_ProgressBars) {
        ui::Node* node = bar.Get();
        if (node == nullptr) continue;
        const glm::vec2 size = node->Transform().Size();
        // Bars do not shrink here: with the default widths, a bar at 554.4 asked for progress 0.5
        // (308) ends the call. The return comes before KillTarget, so a tween already moving that
        // bar runs on.
        if (size.x >= target) {
            UIExtension::InvokeSafe(onDone);
            return;
        }
        tween::TweenManager* tweens = Tweens();
        if (tweens == nullptr) {
            node->Transform().SetSize({target, size.y});
            UIExtension::InvokeSafe(onDone);
            continue;
        }
        // Ends the bar's earlier tween, or two would write the same size with different targets.
        tweens->KillTarget(node);
        const ui::WeakRef<ui::Node> ref(node);
        tweens
            ->ToVec2([ref] { return ref ? ref->Transform().Size() : glm::vec2(0.0f); },
                     [ref](glm::vec2 v) {
                         if (ui::Node* n = ref.Get()) n->Transform().SetSize(v);
                     },
                     {target, size.y}, duration)
            .SetUnscaled()
            .SetTarget(node)
            .OnComplete([alive = std::weak_ptr<bool>(m_Alive), onDone] {
                // onDone may hold a raw this, as the one from FinishLoading does, so it must not
                // run once the component is gone. It is copied into the callback, not moved,
                // because the next bar needs it too.
                if (!alive.expired()) UIExtension::InvokeSafe(onDone);
            });
    }
}

void SplashComponent::ShowLoading()
{
    // Has to come before the move: a bar left full at 616 is already past the target of 616 x 0.9
    // = 554.4, so SetLoadingProgress would return at once and the bar would stay full.
    ResetBars();
    if (ui::Node* layer = m_LoadingLayer.Get(); layer != nullptr && !layer->ActiveSelf()) layer->SetActive(true);
    SetLoadingProgress(LOADING_PROGRESS, LOADING_DURATION, nullptr);
}

void SplashComponent::FinishLoading(float duration)
{
    // With several bars this may run once for each; the first arrival hides the layer and the
    // check of ActiveSelf makes the later calls harmless. Bars that are already full hide it
    // within this call.
    SetLoadingProgress(1.0f, duration, [this] { HideLoadingLayer(); });
}

void SplashComponent::HideLoadingLayer()
{
    if (ui::Node* layer = m_LoadingLayer.Get(); layer != nullptr && layer->ActiveSelf()) layer->SetActive(false);
}

void SplashComponent::ShowSplash()
{
    FadeSplash(1.0f, nullptr);
    FinishLoading(0.0f);
}

void SplashComponent::HideSplash()
{
    if (m_HideStarted) return;
    // Set before the fade, because FadeSplash runs the callback within this call when there is no
    // fader or no tweening.
    m_HideStarted = true;
    FadeSplash(0.0f, [this] { DestroySplash(); });
}

void SplashComponent::DestroySplash()
{
    ui::Node* root = m_SplashRoot.Get();
    if (root == nullptr) return;
    // Done before the node is destroyed, so no fade is left running for a fader that is gone.
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->KillTarget(m_SplashFader.Get());
    root->Destroy();
    // The splash's pictures and whatever the start loaded for itself are not needed again.
    if (eng::Engine* engine = eng::Engine::Current()) {
        // Asked for after Destroy, since assets that a standing splash still uses would not count
        // as unused.
        const std::size_t released = engine->Assets().UnloadUnused();
        if (released > 0) GameLog::LogInfo("splash gone: {} unused assets released", released);
    }
}

void SplashComponent::FadeSplash(float alpha, std::function<void()> onDone)
{
    ui::CanvasGroup* fader = m_SplashFader.Get();
    if (fader == nullptr) {
        // A missing fader still completes the call, so HideSplash goes on to destroy the splash.
        UIExtension::InvokeSafe(onDone);
        return;
    }
    tween::TweenManager* tweens = Tweens();
    if (tweens == nullptr) {
        fader->SetAlpha(alpha);
        UIExtension::InvokeSafe(onDone);
        return;
    }
    // Showing and hiding share this fader, so the latest request takes over. The new fade starts
    // from the current alpha without a jump and lasts 0.2 s, however short the way.
    tweens->KillTarget(fader);
    const ui::WeakRef<ui::CanvasGroup> ref(fader);
    tweens
        ->ToFloat([ref] { return ref ? ref->Alpha() : 0.0f; },
                  [ref](float a) {
                      if (ui::CanvasGroup* g = ref.Get()) g->SetAlpha(a);
                  },
                  alpha, SPLASH_FADE_DURATION)
        .SetTarget(fader)
        .OnComplete([alive = std::weak_ptr<bool>(m_Alive), onDone = std::move(onDone)] {
            if (!alive.expired()) UIExtension::InvokeSafe(onDone);
        });
}

}  // namespace game
