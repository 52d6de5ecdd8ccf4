#pragma once
#include <cstdint>
#include <optional>

#include "platform/engine/Engine.h"

namespace ui {
enum class EditKey;
}
namespace game {
class GameApp;
}
namespace desk {
class DesktopPlatform;
class MixerAudioOutput;
}  // namespace desk

// The game in a window: each frame takes SDL's events into the game's input, ticks the game and
// shows the picture. The window's close button quits the game (the hub saves). Losing focus or
// being minimised is a phone's pause: the held touch is Canceled, the game hears Pause(true) and
// the interface loses focus, the sound holds, and no game frame runs until focus returns; then the
// reverse, and the first frame after takes 1/60 s, not the time away.
class DesktopSession {
public:
    static constexpr float kResumeFrame = 1.0f / 60.0f;

    DesktopSession(game::GameApp& app, desk::DesktopPlatform& platform);
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;
    ~DesktopSession();

    // One frame of dt seconds (real time). False once the window was closed (the game has quit).
    bool Frame(float dt);
    bool Paused() const { return m_Paused; }
    // The field-editing key an SDL key code stands for, if any.
    static std::optional<ui::EditKey> EditKeyOf(int sdlKey);

private:
    void SyncScreenSize();
    void SetFocus(bool focused);
    void SyncTextInput();
    desk::MixerAudioOutput* Mixer() const;

    game::GameApp& m_App;
    desk::DesktopPlatform& m_Platform;
    eng::HookId m_RenderHook = 0;
    bool m_Paused = false;
    bool m_Resumed = false;
    bool m_Closed = false;
    bool m_TextInputOn = false;
};
