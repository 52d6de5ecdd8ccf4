#pragma once
// An effect on the camera of its own object: the camera draws into a screen-size picture taken from
// the render pool, and the effect brings that picture to the screen its own way; the picture goes
// back to the pool every frame, also when the effect is switched off between the two hooks.
#include <memory>

#include "platform/engine/Component.h"

namespace eng {
class RenderTarget;
class RenderWorld;
}  // namespace eng

namespace game {

class CameraFrameEffect : public eng::Behaviour {
public:
    explicit CameraFrameEffect(eng::GameObject& owner) : eng::Behaviour(owner) {}
    ~CameraFrameEffect() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeRender(eng::Camera& camera) override;
    void OnAfterRender(eng::Camera& camera) override;

protected:
    // Draws the camera's picture to the screen; the picture returns to the pool after.
    virtual void Present(eng::RenderWorld& render, eng::RenderTarget& frame) = 0;

private:
    eng::Camera* m_Camera = nullptr;
    std::shared_ptr<eng::RenderTarget> m_Frame;
};

}  // namespace game
