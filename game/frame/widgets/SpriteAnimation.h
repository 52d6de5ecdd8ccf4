#pragma once
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Image;
}

namespace game {

// Shows a sequence of sprites on the image of its node (the flying coins spin with it). Playing
// while enabled: it plays by itself in its first frame and steps every frame after; a one-shot
// run stops (disables itself) on its last frame, the next Play starts it over.
class SpriteAnimation : public ui::Component {
public:
    void Play();
    void Stop() { SetEnabled(false); }
    // One frame step; the component runs it every frame, an owner may drive it too.
    void StartAnimation();

    int FrameRate() const { return m_Framerate; }
    // Frames per second; negative runs backwards, 0 holds the frame.
    void SetFrameRate(int rate) { m_Framerate = rate; }
    bool IsPlaying() const { return Enabled(); }
    // Seconds one run takes; 0 for a rate of 0, which never gets through.
    float Length() const;

    int FrameIndex() const { return m_FrameIndex; }
    void SetFrameIndex(int index) { m_FrameIndex = index; }
    const std::vector<ui::Sprite>& Frames() const { return m_Frames; }
    void SetFrames(std::vector<ui::Sprite> frames) { m_Frames = std::move(frames); }
    bool IgnoreTimeScale() const { return m_IgnoreTimeScaleValue; }
    void SetIgnoreTimeScale(bool on) { m_IgnoreTimeScaleValue = on; }
    bool IsLoop() const { return m_Isloop; }
    void SetLoop(bool on) { m_Isloop = on; }

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnUpdate(float dt, float unscaledDt) override;
    void OnCloned(const ui::CloneMap& map) override;

private:
    double Now() const;
    int Step() const { return m_Framerate > 0 ? 1 : -1; }
    bool InRange(int index) const { return index >= 0 && index < static_cast<int>(m_Frames.size()); }
    void ShowCurrentFrame();

    int m_FrameIndex = 0;
    int m_Framerate = 20;
    bool m_IgnoreTimeScaleValue = true;
    bool m_Isloop = true;
    std::vector<ui::Sprite> m_Frames;
    ui::WeakRef<ui::Image> m_Renderer;
    double m_NextFrameTime = 0.0;
    bool m_Started = false;
};

}  // namespace game
