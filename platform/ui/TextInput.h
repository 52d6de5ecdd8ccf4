#pragma once
#include <string_view>

namespace ui {

// The keys that edit typed text, as the window back end reports them.
enum class EditKey {
    Backspace,  // removes the character before the caret
    Delete,     // removes the character after the caret
    Left,
    Right,
    Home,
    End,
    Submit,  // Enter: the field ends its edit and reports it
    Cancel,  // Escape: the field ends its edit without reporting a submit
};

// A component that takes the keyboard while it has the UI root's text focus (UIRoot::SetTextFocus).
class ITextInputHandler {
public:
    // Typed text, UTF-8; one call may carry several characters (an input method's commit).
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnEditKey(EditKey key) = 0;
    // The focus moved elsewhere (another field, a tap outside, the app losing focus).
    virtual void OnTextFocusLost() = 0;

protected:
    ~ITextInputHandler() = default;
};

}  // namespace ui
