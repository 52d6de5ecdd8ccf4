#pragma once
// The second chance of a lost level. The level opens it in Gameover when a revive is allowed: a
// countdown of TOTAL_TIME game seconds, stepped every m_Duration, offers a revive by rewarded
// video; after GIVE_UP_DELAY the give-up button fades in, and at 0 the form gives up by itself.
//
// Each opening ends in exactly one outcome: a revive (the video rewarded: the level revives and
// the form closes) or a failure (closed first, then the failure event). While a video is showing
// the countdown holds and the revive button takes no taps, so a watched video never ends in a
// failure; a video answer that comes after the form has closed is dropped with a log line.
#include <any>
#include <string>

#include <glm/glm.hpp>

#include "game/frame/ui/UGuiForm.h"
#include "game/ui/menu/ClaimLatch.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace ui

namespace game {

class UIContinueForm : public UGuiForm {
public:
    // Game seconds of the countdown and before the give-up button shows; real seconds of its fade.
    static constexpr float TOTAL_TIME = 8.0f;
    static constexpr float GIVE_UP_DELAY = 3.0f;
    static constexpr float GIVE_UP_FADE_TIME = 1.0f;
    static constexpr const char* REVIVE_CAPTION_PREFIX = "Revive +";

    UIContinueForm();
    ~UIContinueForm() override;

    void ReviveByAd();
    void GiveUp();

    // Game seconds between two steps of the countdown (a layout value).
    float TickInterval() const { return m_Duration; }
    void SetTickInterval(float seconds) { m_Duration = seconds; }
    double Remaining() const { return m_Remaining; }
    bool IsGiveUpShown() const { return m_GiveUpShown; }
    bool IsVideoPending() const { return m_Claim.IsVideoPending(); }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void ShowCountdown(double remaining);
    void ShowGiveUp();
    void OnReviveAdDone(bool rewarded);
    void StopFade();

    float m_Duration = 1.0f;
    double m_Remaining = TOTAL_TIME;
    float m_TickAccumulator = 0.0f;
    bool m_GiveUpShown = false;
    // The opening's one outcome, and its video: a revive or a give-up latches it.
    ClaimLatch m_Claim{"UIContinueForm"};

    ui::WeakRef<ui::Text> m_CountdownText;
    ui::WeakRef<ui::Image> m_CountdownRing;
    ui::WeakRef<ui::Node> m_ReviveButton;
    ui::WeakRef<ui::Text> m_ReviveCaption;
    ui::WeakRef<ui::Node> m_GiveUpObject;
    ui::WeakRef<ui::CanvasGroup> m_GiveUpGroup;
    glm::vec4 m_NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 m_GiveUpColor{1.0f, 0.3f, 0.25f, 1.0f};
};

}  // namespace game
