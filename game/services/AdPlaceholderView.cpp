/*
 * Stands in for an ad network on the simulated Android side: it draws a full-screen card with a
 * countdown, or a banner strip, and reports back through the ad's own callbacks. Install sets the
 * presenters, which post each ad to the main thread; Present builds the view, OnUpdate counts
 * down, and End or OnDestroy sends the single close. The card and the strip are each tracked by a
 * weak reference, through which a newer ad finds the one still up.
 */
#include "game/services/AdPlaceholderView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/events/MainThreadDispatcher.h"
#include "game/services/ServiceRun.h"
#include "platform/android/AdType.h"
#include "platform/android/Bridge.h"
#include "platform/android/SimulatedBackend.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/WeakRef.h"

namespace game {

namespace {

// Main thread.
ui::WeakRef<AdPlaceholderView> g_Current;
ui::WeakRef<ui::Node> g_Banner;

const glm::vec4 kCard{0.06f, 0.07f, 0.09f, 1.0f};
const glm::vec4 kInk{0.91f, 0.93f, 0.97f, 1.0f};
const glm::vec4 kDim{0.62f, 0.67f, 0.75f, 1.0f};
const glm::vec4 kCloseFace{0.30f, 0.34f, 0.42f, 1.0f};
const glm::vec4 kBannerFace{0.85f, 0.87f, 0.90f, 1.0f};
const glm::vec4 kBannerInk{0.11f, 0.14f, 0.19f, 1.0f};

const char* FormatName(const std::string& adType)
{
    if (adType == android::AdType::RewardVideo) return "Rewarded video";
    if (adType == android::AdType::Interstitial) return "Interstitial";
    return "Banner";
}

// A line of text centred on the card, `y` reference pixels above its middle.
ui::Text& AddLine(ui::Node& parent, std::string_view name, float y, int size, const glm::vec4& colour)
{
    ui::Node& node = parent.AddChild(std::string(name));
    ui::RectTransform& t = node.Transform();
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The box is 1.6 times the font size high, so 88 gives 140.8 and leaves room around the line.
    t.SetSizeDelta({1000.0f, static_cast<float>(size) * 1.6f});
    t.SetAnchoredPosition({0.0f, y});
    auto& text = node.AddComponent<ui::Text>();
    text.SetFontSize(size);
    text.SetColor(colour);
    text.SetAlignment(ui::Text::Anchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

float ConfiguredSeconds(std::string_view key, float fallback)
{
    const fw::ConfigComponent* config = GameManager::Config();
    const float seconds = config != nullptr ? config->GetFloat(key, fallback) : fallback;
    // std::max would pass a NaN through and an infinite time would never count down, so both take
    // the fallback. A negative value becomes 0: -3 gives an ad that ends as watched on its first
    // update.
    return std::isfinite(seconds) ? std::max(seconds, 0.0f) : fallback;
}

}  // namespace

void AdPlaceholderView::Install(android::SimulatedBackend& android)
{
    // The Android side hands its ads over on its own thread; they go up in the run they came in.
    android.SetPresenter([](android::ShownAd ad) {
        // Read at hand-over; read inside the action it would always match, and an ad of an ended
        // run would still go up.
        const std::uint64_t run = ServiceRun::Current();
        // Mutable, so that the captured ad can be moved on into Present instead of copied.
        MainThreadDispatcher::TryPost([ad = std::move(ad), run]() mutable {
            if (ServiceRun::IsCurrent(run)) Present(std::move(ad));
        });
    });
    android.SetBannerPresenter([](const std::string& placement, bool shown) {
        const std::uint64_t run = ServiceRun::Current();
        // The placement is captured by value, since the reference may not outlive the presenter's
        // call.
        MainThreadDispatcher::TryPost([placement, shown, run] {
            if (!ServiceRun::IsCurrent(run)) return;
            if (shown) {
                ShowBanner(placement);
            } else {
                HideBanner();
            }
        });
    });
}

void AdPlaceholderView::Uninstall(android::SimulatedBackend& android)
{
    // Only stops new hand-overs: an ad already posted still goes up, and one on screen runs to its
    // end.
    android.SetPresenter({});
    android.SetBannerPresenter({});
}

bool AdPlaceholderView::InstallOnSimulatedSide()
{
    auto* simulated = dynamic_cast<android::SimulatedBackend*>(&android::Bridge::Get());
    if (simulated == nullptr) return false;
    Install(*simulated);
    return true;
}

ui::Node* AdPlaceholderView::InterfaceRoot()
{
    const fw::UIComponent* forms = GameManager::UI();
    ui::Node* instances = forms != nullptr ? forms->InstanceRoot() : nullptr;
    // Each step may be missing; the caller then gets null, which Present answers as a watched ad
    // and ShowBanner ignores.
    ui::UIRoot* root = instances != nullptr ? instances->Root() : nullptr;
    return root != nullptr ? &root->RootNode() : nullptr;
}

ui::Node& AdPlaceholderView::AddLayer(ui::Node& root, std::string_view name, int sortingOrder)
{
    ui::Node& layer = root.AddChild(std::string(name));
    layer.Transform().StretchToParent();
    auto& canvas = layer.AddComponent<ui::Canvas>();
    // Own sorting, so sortingOrder rather than the place in the tree decides what the layer
    // covers.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    return layer;
}

void AdPlaceholderView::Present(android::ShownAd ad)
{
    const bool rewarded = ad.AdType == android::AdType::RewardVideo;
    const float seconds = rewarded ? ConfiguredSeconds(REWARDED_SECONDS_KEY, REWARDED_SECONDS)
                                   : ConfiguredSeconds(INTERSTITIAL_SECONDS_KEY, INTERSTITIAL_SECONDS);
    GameLog::LogInfo("Ad placeholder: {} '{}' on screen for {} s (simulated on this machine, no ad network)",
                     FormatName(ad.AdType), ad.Placement, seconds);
    ui::Node* root = InterfaceRoot();
    if (root == nullptr) {
        GameLog::LogWarning("Ad placeholder: no interface to show it on; the ad counts as watched");
        // The asker still gets the full sequence, displayed then closed, so it is not left
        // waiting.
        if (ad.Displayed) ad.Displayed();
        if (ad.Closed) ad.Closed(true);
        return;
    }
    // One full-screen ad at a time: a newer one takes the screen from the one still up.
    if (AdPlaceholderView* showing = Current()) showing->End(false);
    ui::Node& layer = AddLayer(*root, FULL_SCREEN_NODE, SORTING_ORDER);
    // The ad moves into the view here, so the lines below read view.m_Ad and not `ad`.
    auto& view = layer.AddComponent<AdPlaceholderView>(std::move(ad), seconds);
    view.Build();
    // Set before Displayed runs, so a callback that asks for Current gets this view.
    g_Current = &view;
    if (view.m_Ad.Displayed) view.m_Ad.Displayed();
}

AdPlaceholderView* AdPlaceholderView::Current() { return g_Current.Get(); }

AdPlaceholderView::AdPlaceholderView(android::ShownAd ad, float seconds) : m_Ad(std::move(ad)), m_SecondsLeft(seconds)
{}

void AdPlaceholderView::Build()
{
    ui::Node& layer = GetNode();
    // Opaque, and a target for every pointer: nothing under the ad can be touched.
    auto& card = layer.AddComponent<ui::Image>();
    card.SetColor(kCard);
    AddLine(layer, "Title", 260.0f, 88, kInk).SetText("Ad placeholder");
    AddLine(layer, "Format", 120.0f, 64, kInk).SetText(FormatName(m_Ad.AdType));
    AddLine(layer, "Placement", 20.0f, 44, kDim).SetText(m_Ad.Placement);
    m_Countdown = &AddLine(layer, "SecondsLeft", -160.0f, 120, kInk);
    ShowSecondsLeft();

    ui::Node& close = layer.AddChild(std::string(CLOSE_BUTTON));
    ui::RectTransform& t = close.Transform();
    // Anchors and pivot share the top right corner, so the offset puts the button 40 in from the
    // right and 80 down.
    t.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    t.SetPivot({1.0f, 1.0f});
    t.SetSizeDelta({260.0f, 110.0f});
    t.SetAnchoredPosition({-40.0f, -80.0f});
    auto& face = close.AddComponent<ui::Image>();
    face.SetColor(kCloseFace);
    ui::Node& caption = close.AddChild("Label");
    caption.Transform().StretchToParent();
    auto& label = caption.AddComponent<ui::Text>();
    label.SetText("Close");
    label.SetFontSize(52);
    label.SetColor(kInk);
    label.SetAlignment(ui::Text::Anchor::MiddleCenter);
    label.SetRaycastTarget(false);
    auto& button = close.AddComponent<ui::Button>();
    button.SetTargetGraphic(&face);
    button.OnClick().AddListener([this] { CloseEarly(); });
}

void AdPlaceholderView::ShowSecondsLeft()
{
    if (m_Countdown == nullptr) return;
    // Rounds up: 4.2 shows 5 and 0.3 shows 1, so 0 is not shown while time remains.
    const int whole = static_cast<int>(std::ceil(std::max(m_SecondsLeft, 0.0f)));
    m_Countdown->SetText(std::to_string(whole) + " s");
}

void AdPlaceholderView::OnUpdate(float, float unscaledDt)
{
    if (m_Ended) return;
    // Unscaled time, so a slowed or stopped game clock does not hold up the ad.
    m_SecondsLeft -= unscaledDt;
    if (m_SecondsLeft <= 0.0f) {
        End(true);
        return;
    }
    ShowSecondsLeft();
}

void AdPlaceholderView::End(bool watched)
{
    if (m_Ended) return;
    // Set before Destroy, so OnDestroy does not report a second close with false.
    m_Ended = true;
    m_SecondsLeft = std::max(m_SecondsLeft, 0.0f);
    // Copied out because Destroy may take the view and m_Ad with it; the call comes last and uses
    // only locals.
    const std::function<void(bool)> closed = m_Ad.Closed;
    GetNode().Destroy();
    if (closed) closed(watched);
}

void AdPlaceholderView::OnDestroy()
{
    // Taken down with the interface (the game quits): the Android side still hears the close.
    if (!m_Ended) {
        m_Ended = true;
        if (m_Ad.Closed) m_Ad.Closed(false);
    }
}

void AdPlaceholderView::ShowBanner(const std::string& placement)
{
    ui::Node* root = InterfaceRoot();
    if (root == nullptr) return;
    ui::Node* strip = g_Banner.Get();
    if (strip == nullptr) {
        // Under the full-screen ads, over every form and the banner's backing.
        strip = &AddLayer(*root, BANNER_NODE, SORTING_ORDER - 1);
        // AddLayer stretched the layer over the whole parent; this shrinks it to a strip at the
        // bottom centre.
        ui::RectTransform& t = strip->Transform();
        t.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        t.SetPivot({0.5f, 0.0f});
        t.SetSizeDelta({BANNER_WIDTH, BANNER_HEIGHT});
        t.SetAnchoredPosition({0.0f, 0.0f});
        strip->AddComponent<ui::Image>().SetColor(kBannerFace);
        ui::Node& caption = strip->AddChild("Label");
        caption.Transform().StretchToParent();
        auto& label = caption.AddComponent<ui::Text>();
        label.SetFontSize(40);
        label.SetColor(kBannerInk);
        label.SetAlignment(ui::Text::Anchor::MiddleCenter);
        label.SetRaycastTarget(false);
        g_Banner = strip;
        GameLog::LogInfo("Ad placeholder: banner '{}' shown at the bottom (simulated on this machine, no ad network)",
                         placement);
    }
    // Looked up by the name given above; a strip already up only gets its text replaced.
    if (ui::Node* caption = strip->FindChild("Label")) {
        if (auto* label = caption->GetComponent<ui::Text>()) label->SetText("Ad placeholder - Banner - " + placement);
    }
}

void AdPlaceholderView::HideBanner()
{
    if (ui::Node* strip = g_Banner.Get()) strip->Destroy();
    // Reset at once, so a show right after builds a new strip and does not write on the one being
    // destroyed.
    g_Banner.Reset();
}

}  // namespace game
