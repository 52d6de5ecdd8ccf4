#include "app/DesktopSession.h"

#include <SDL2/SDL.h>

#include "game/frame/procedures/GameApp.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/MixerAudioOutput.h"
#include "platform/desktop/SdlInput.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

DesktopSession::DesktopSession(game::GameApp& app, desk::DesktopPlatform& platform) : m_App(app), m_Platform(platform)
{
    SyncScreenSize();
    // Step 7 of the frame: the engine's cameras through the renderer, then the interface.
    platform.Attach(app.Engine());
    platform.SetInterface(&app.UIRoot());
    m_RenderHook = app.Engine().AddHook(eng::FrameStage::Render,
                                        [this](const eng::Time&) { m_Platform.DrawInterface(m_App.UIRoot()); });
}

DesktopSession::~DesktopSession()
{
    m_App.Engine().RemoveHook(m_RenderHook);
    m_Platform.Detach(m_App.Engine());
    m_Platform.SetInterface(nullptr);
}

desk::MixerAudioOutput* DesktopSession::Mixer() const
{
    auto* sound = m_App.Framework().Get<fw::SoundComponent>();
    return sound != nullptr ? dynamic_cast<desk::MixerAudioOutput*>(&sound->Output()) : nullptr;
}

void DesktopSession::SyncScreenSize()
{
    const glm::vec2 size(m_Platform.DrawableSize());
    // A minimised window has no drawable; the interface keeps its last screen meanwhile.
    if (size.x > 0 && size.y > 0 && size != m_App.UIRoot().ScreenSize()) m_App.UIRoot().SetScreenSize(size);
}

void DesktopSession::SetFocus(bool focused)
{
    if (focused == !m_Paused) return;
    if (!focused) {
        m_Paused = true;
        m_App.Pause(true);
        m_App.Focus(false);
        if (auto* mixer = Mixer()) mixer->PauseAll();
    } else {
        m_Paused = false;
        m_Resumed = true;
        if (auto* mixer = Mixer()) mixer->ResumeAll();
        m_App.Focus(true);
        m_App.Pause(false);
    }
}

bool DesktopSession::Frame(float dt)
{
    if (m_Closed) return false;
    eng::Input& input = m_App.Engine().GetInput();
    const desk::SdlInput::Notices notices =
        m_Platform.Input().Poll(input, m_Platform.WindowSize(), m_Platform.DrawableSize());
    if (notices.Quit) {
        m_Closed = true;
        m_App.Quit();
        return false;
    }
    SyncScreenSize();
    if (notices.Focus) SetFocus(*notices.Focus);
    if (m_Paused) return true;
    if (m_Resumed) {
        m_Resumed = false;
        dt = kResumeFrame;
    }
    m_Platform.Prepare(m_App.Engine());
    m_App.Tick(dt);
    m_Platform.Present();
    return !m_App.Engine().QuitRequested();
}
