#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/WeakRef.h"

namespace ui {

class Text;

// A one-line text entry. A tap on it gives it the UI root's text focus and puts the caret at the
// end; typed text (UIRoot::SendTextInput) goes in at the caret, the edit keys move the caret and
// delete, Enter submits. The edit ends with Enter, Escape, a press anywhere else, the app losing
// focus or the field going inactive; each end is reported once by OnEndEdit, and Enter also by
// OnSubmit first.
//
// The content type filters what can be typed: an integer field takes digits and a leading minus,
// a decimal field also one decimal point. The limit counts characters (code points); 0 is none.
// The label shows the text, with a caret mark '|' at the caret while editing; the placeholder
// shows while the text is empty and the field is not being edited.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };
    static constexpr char kCaretMark = '|';

    const std::string& GetText() const { return m_Text; }
    // Filtered like typing (so a number field never holds a letter); the caret goes to the end.
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }

    ContentType GetContentType() const { return m_ContentType; }
    // Refilters the present text.
    void SetContentType(ContentType type);
    std::size_t CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(std::size_t limit);

    Text* TextComponent() const { return m_TextComponent.Get(); }
    void SetTextComponent(Text* label);
    Text* Placeholder() const { return m_Placeholder.Get(); }
    void SetPlaceholder(Text* placeholder);

    bool IsFocused() const;
    // In characters from the start.
    std::size_t CaretPosition() const { return m_Caret; }
    // Starts or ends the edit from code, as a tap or a press elsewhere would.
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&>& OnValueChanged() { return m_OnValueChanged; }
    Event<const std::string&>& OnSubmit() { return m_OnSubmit; }
    Event<const std::string&>& OnEndEdit() { return m_OnEndEdit; }

    void OnPointerClick(PointerEventData& e) override;
    void OnTextInput(std::string_view utf8) override;
    void OnEditKey(EditKey key) override;
    void OnTextFocusLost() override;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(std::string_view text, bool notify);
    // The accepted part of `typed` inserted at the caret; whether anything changed.
    bool Insert(std::string_view typed);
    bool Accepts(char32_t c, const std::u32string& before, const std::u32string& after) const;
    void Changed(bool notify);
    void Refresh();

    std::string m_Text;
    std::u32string m_Chars;  // the text as code points, for the caret and the filter
    std::size_t m_Caret = 0;
    ContentType m_ContentType = ContentType::Standard;
    std::size_t m_CharacterLimit = 0;
    WeakRef<Text> m_TextComponent;
    WeakRef<Text> m_Placeholder;
    bool m_Editing = false;
    Event<const std::string&> m_OnValueChanged;
    Event<const std::string&> m_OnSubmit;
    Event<const std::string&> m_OnEndEdit;
};

}  // namespace ui
