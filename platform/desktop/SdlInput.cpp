/*
 * Turns SDL's event queue into the single touch the game input reads, plus a few notices for the
 * caller. Poll drains the queue through Handle, which queues touches and moves on the input and
 * gathers quit, focus and resize in one Notices. Handle and CancelTouch share m_Held and m_Last: a
 * press opens the touch, and whichever of release or focus loss comes first closes it, so a press
 * gets one ending. Typed text and keys bypass the input and go to the sinks when set.
 */
#include "platform/desktop/SdlInput.h"

#include <SDL2/SDL.h>

#include "platform/engine/Input.h"

namespace desk {

// Flips y in window points first, then scales to pixels. With an 800 x 600 window on a 1600 x 1200
// drawable, (100, 150) becomes (200, 900).
glm::vec2 SdlInput::ToDrawable(int x, int y, glm::ivec2 windowSize, glm::ivec2 drawableSize) const
{
    // A window with no area would divide by zero below.
    if (windowSize.x <= 0 || windowSize.y <= 0) return glm::vec2(0.0f);
    const glm::vec2 scale = glm::vec2(drawableSize) / glm::vec2(windowSize);
    return {static_cast<float>(x) * scale.x, static_cast<float>(windowSize.y - y) * scale.y};
}

SdlInput::Notices SdlInput::Poll(eng::Input& input, glm::ivec2 windowSize, glm::ivec2 drawableSize)
{
    Notices notices;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, input, windowSize, drawableSize, notices);
    return notices;
}

void SdlInput::CancelTouch(eng::Input& input)
{
    // With m_Held cleared, the button release that follows finds no touch and queues nothing.
    if (!m_Held) return;
    m_Held = false;
    SDL_CaptureMouse(SDL_FALSE);
    input.QueueTouch({0, m_Last, glm::vec2(0.0f), eng::TouchPhase::Canceled});
}

void SdlInput::SetFocus(bool focused, eng::Input& input, Notices& notices)
{
    // Losing focus and being minimised can both arrive for one change; just the first reaches the
    // notices.
    if (focused == m_Focused) return;
    m_Focused = focused;
    if (!focused) CancelTouch(input);
    notices.Focus = focused;
}

void SdlInput::Handle(const SDL_Event& e, eng::Input& input, glm::ivec2 windowSize, glm::ivec2 drawableSize,
                      Notices& notices)
{
    switch (e.type) {
    case SDL_QUIT: notices.Quit = true; break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: notices.Quit = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: SetFocus(false, input, notices); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: SetFocus(true, input, notices); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: notices.Resized = true; break;
        default: break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT || m_Held || !m_Focused) break;
        m_Held = true;
        m_Last = ToDrawable(e.button.x, e.button.y, windowSize, drawableSize);
        SDL_CaptureMouse(SDL_TRUE);
        input.QueueTouch({0, m_Last, glm::vec2(0.0f), eng::TouchPhase::Began});
        break;
    case SDL_MOUSEMOTION:
        if (m_Held) {
            const glm::vec2 p = ToDrawable(e.motion.x, e.motion.y, windowSize, drawableSize);
            // Taken before m_Last moves on, so the deltas of a drag add up to its whole path.
            const glm::vec2 delta = p - m_Last;
            m_Last = p;
            input.QueueMove(0, p, delta);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !m_Held) break;
        {
            const glm::vec2 p = ToDrawable(e.button.x, e.button.y, windowSize, drawableSize);
            m_Held = false;
            SDL_CaptureMouse(SDL_FALSE);
            input.QueueTouch({0, p, p - m_Last, eng::TouchPhase::Ended});
            m_Last = p;
        }
        break;
    case SDL_TEXTINPUT:
        if (m_Text) m_Text(e.text.text);
        break;
    case SDL_KEYDOWN:
        if (m_Key) m_Key(e.key.keysym.sym);
        break;
    default: break;
    }
}

}  // namespace desk
