#pragma once
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

union SDL_Event;

namespace eng {
class Input;
}

namespace desk {

// SDL's events as the game hears them. The left mouse button is the single touch (finger 0):
// Began on press, Moved while held, Ended on release; the mouse is captured while held, so a
// release outside the window still ends it. Positions are drawable pixels from the lower-left
// corner, as the interface counts them. Held motion also feeds the look axes (eng::Input's
// kLookAxisPerPixel). The window's close button asks to quit; focus loss or minimising is a
// phone's pause, and any held touch is Canceled then.
class SdlInput {
public:
    struct Notices {
        bool Quit = false;
        std::optional<bool> Focus;  // set when focus was lost (false) or came back (true)
        bool Resized = false;
    };
    // Where typed text and editing keys go (the focused text field), when someone listens.
    using TextSink = std::function<void(const std::string& utf8)>;
    using KeySink = std::function<void(int sdlKey)>;

    // Drains SDL's queue into the input. Window points become drawable pixels by the two sizes.
    Notices Poll(eng::Input& input, glm::ivec2 windowSize, glm::ivec2 drawableSize);
    // One event, for callers that pump SDL themselves.
    void Handle(const SDL_Event& e, eng::Input& input, glm::ivec2 windowSize, glm::ivec2 drawableSize,
                Notices& notices);

    bool TouchHeld() const { return m_Held; }
    bool Focused() const { return m_Focused; }
    // Ends a held touch as Canceled (the pause does this when focus goes).
    void CancelTouch(eng::Input& input);

    void SetTextSink(TextSink sink) { m_Text = std::move(sink); }
    void SetKeySink(KeySink sink) { m_Key = std::move(sink); }

private:
    glm::vec2 ToDrawable(int x, int y, glm::ivec2 windowSize, glm::ivec2 drawableSize) const;
    void SetFocus(bool focused, eng::Input& input, Notices& notices);

    bool m_Held = false;
    bool m_Focused = true;
    glm::vec2 m_Last{0.0f};
    TextSink m_Text;
    KeySink m_Key;
};

}  // namespace desk
