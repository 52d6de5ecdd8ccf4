/*
 * Runs the windowed game one frame at a time: SDL's events go into the game's input, the app
 * ticks, and the picture is presented. The constructor ties the app and the platform together
 * through callbacks and a render hook that capture this object, and the destructor unties them, so
 * both must outlive the session. Paused, resumed, closed and text-input flags carry state from one
 * frame to the next.
 */
#include "app/DesktopSession.h"

#include <SDL2/SDL.h>

#include "game/procedures/GameApp.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/MixerAudioOutput.h"
#include "platform/desktop/SdlInput.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/ui/Node.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIRoot.h"

std::optional<ui::EditKey> DesktopSession::EditKeyOf(int sdlKey)
{
    switch (sdlKey) {
    case SDLK_BACKSPACE: return ui::EditKey::Backspace;
    case SDLK_DELETE: return ui::EditKey::Delete;
    case SDLK_LEFT: return ui::EditKey::Left;
    case SDLK_RIGHT: return ui::EditKey::Right;
    case SDLK_HOME: return ui::EditKey::Home;
    case SDLK_END: return ui::EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return ui::EditKey::Submit;
    case SDLK_ESCAPE: return ui::EditKey::Cancel;
    default: return std::nullopt;
    }
}

DesktopSession::DesktopSession(game::GameApp& app, desk::DesktopPlatform& platform) : m_App(app), m_Platform(platform)
{
    // Sets the size before the first tick, so the interface does not lay out that frame on an
    // outdated screen.
    SyncScreenSize();
    // Step 7 of the frame: the engine's cameras through the renderer, then the interface.
    platform.Attach(app.Engine());
    platform.SetInterface(&app.UIRoot());
    // Typed text and editing keys go to the focused text field. SDL starts with text input on;
    // it is turned on only while a field edits.
    SDL_StopTextInput();
    platform.Input().SetTextSink([this](const std::string& utf8) { m_App.UIRoot().SendTextInput(utf8); });
    platform.Input().SetKeySink([this](int sdlKey) {
        if (const auto key = EditKeyOf(sdlKey)) m_App.UIRoot().SendEditKey(*key);
    });
    m_RenderHook = app.Engine().AddHook(eng::FrameStage::Render,
                                        [this](const eng::Time&) { m_Platform.DrawInterface(m_App.UIRoot()); });
}

DesktopSession::~DesktopSession()
{
    // The hook and both sinks hold `this`; left in place, they would call into a destroyed
    // session.
    m_App.Engine().RemoveHook(m_RenderHook);
    m_Platform.Input().SetTextSink({});
    m_Platform.Input().SetKeySink({});
    if (m_TextInputOn) SDL_StopTextInput();
    m_Platform.Detach(m_App.Engine());
    m_Platform.SetInterface(nullptr);
}

// Null when the framework has no sound component or its output is another kind, so callers test
// the result before use.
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
    // Repeated notices are dropped here: focus gained while running, or lost while already paused,
    // changes nothing, so each Pause(true) is matched by one Pause(false).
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

void DesktopSession::SyncTextInput()
{
    // SDL sends text events (and may show an input method) only while a field is editing.
    const bool wanted = m_App.UIRoot().WantsTextInput();
    if (wanted == m_TextInputOn) return;
    // The flag mirrors SDL's state. It starts false because the constructor stopped text input.
    m_TextInputOn = wanted;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool DesktopSession::Frame(float dt)
{
    if (m_Closed) return false;
    eng::Input& input = m_App.Engine().GetInput();
    // Polling comes before the pause check; otherwise a paused session would never see its focus
    // return or its window close.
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
    // Prepare precedes the tick because the render hook draws inside Tick; Present follows it,
    // once the picture is complete.
    m_Platform.Prepare(m_App.Engine());
    m_App.Tick(dt);
    // After the tick, so a field focused during this frame receives typed text from the next poll.
    SyncTextInput();
    m_Platform.Present();
    return !m_App.Engine().QuitRequested();
}
