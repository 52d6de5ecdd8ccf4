/*
 * Edits one line of text held in two forms: m_Chars as code points, which the caret and the filter
 * index, and m_Text as UTF-8, which the label and the listeners get. Text set from code and typed
 * text both run through Insert, which asks Accepts about one character at a time and then encodes
 * m_Chars into m_Text again. A change ends in Changed, which redraws through Refresh before it
 * tells the listeners. Typing and edit keys count while m_Editing is set, from ActivateInputField
 * until OnTextFocusLost.
 */
#include "platform/ui/InputField.h"

#include <utility>

#include "platform/ui/CloneMap.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"

namespace ui {

namespace {

// Malformed bytes become U+FFFD, one per byte, so every byte of the input is accounted for.
std::u32string Decode(std::string_view s)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int more = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            more = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            more = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            more = 3;
            c = b & 0x07;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The last byte of the sequence is at i + more and must exist before the loop reads it. A
        // lone 0xE2 at the end wants two more bytes, fails here and becomes U+FFFD.
        bool ok = i + static_cast<std::size_t>(more) < s.size();
        for (int k = 1; ok && k <= more; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + k]);
            if ((cont & 0xC0) != 0x80) {
                ok = false;
            } else {
                c = (c << 6) | (cont & 0x3F);
            }
        }
        // Well-formed bits can still be no valid character: an overlong form, a surrogate or a
        // value past U+10FFFF. 0xC0 0x80 decodes to 0 in two bytes, so it is refused and gives two
        // U+FFFD.
        if (!ok || (more == 1 && c < 0x80) || (more == 2 && c < 0x800) || (more == 3 && c < 0x10000) || c > 0x10FFFF ||
            (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(more) + 1;
    }
    return out;
}

void Append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Covers [from, to) in characters, cut at the end of the text; Refresh uses it to split the text
// at the caret.
std::string Encode(const std::u32string& chars, std::size_t from = 0, std::size_t to = std::u32string::npos)
{
    std::string out;
    for (std::size_t i = from; i < chars.size() && i < to; ++i) {
        Append(out, chars[i]);
    }
    return out;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

bool InputField::IsFocused() const
{
    const UIRoot* root = IsAttached() ? GetNode().Root() : nullptr;
    return root != nullptr && root->TextFocus() == this;
}

void InputField::SetContentType(ContentType type)
{
    m_ContentType = type;
    // Running the present text through the insert again drops what the new type refuses: "a-5"
    // becomes "-5" in an integer field.
    Set(m_Text, true);
}

void InputField::SetCharacterLimit(std::size_t limit)
{
    m_CharacterLimit = limit;
    Set(m_Text, true);
}

void InputField::SetTextComponent(Text* label)
{
    m_TextComponent = label;
    Refresh();
}

void InputField::SetPlaceholder(Text* placeholder)
{
    m_Placeholder = placeholder;
    Refresh();
}

void InputField::ActivateInputField()
{
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    UIRoot* root = GetNode().Root();
    if (root == nullptr) {
        return;
    }
    root->SetTextFocus(this);
    // Read back from the root, so the edit starts only if this field really got the focus.
    m_Editing = root->TextFocus() == this;
    m_Caret = m_Chars.size();
    Refresh();
}

// Ends the edit through the root, so that its focus goes too. When that has already cleared
// m_Editing, the direct call returns early and OnEndEdit is not invoked twice.
void InputField::DeactivateInputField()
{
    UIRoot* root = IsAttached() ? GetNode().Root() : nullptr;
    if (root != nullptr) {
        root->ReleaseTextFocus(*this);  // OnTextFocusLost ends the edit
    }
    OnTextFocusLost();  // a field that lost its root ends its edit all the same
}

void InputField::OnPointerClick(PointerEventData& e)
{
    (void)e;
    ActivateInputField();
}

void InputField::OnTextInput(std::string_view utf8)
{
    if (!m_Editing) {
        return;
    }
    if (Insert(utf8)) {
        Changed(true);
    } else {
        Refresh();
    }
}

void InputField::OnEditKey(EditKey key)
{
    if (!m_Editing) {
        return;
    }
    switch (key) {
    case EditKey::Backspace:
        // The caret stands between characters, so Backspace removes the one before it: "abc" with
        // the caret at 2 becomes "ac" with the caret at 1.
        if (m_Caret > 0) {
            m_Chars.erase(--m_Caret, 1);
            m_Text = Encode(m_Chars);
            Changed(true);
        }
        break;
    case EditKey::Delete:
        if (m_Caret < m_Chars.size()) {
            m_Chars.erase(m_Caret, 1);
            m_Text = Encode(m_Chars);
            Changed(true);
        }
        break;
    case EditKey::Left:
        m_Caret = m_Caret > 0 ? m_Caret - 1 : 0;
        Refresh();
        break;
    case EditKey::Right:
        m_Caret = m_Caret < m_Chars.size() ? m_Caret + 1 : m_Chars.size();
        Refresh();
        break;
    case EditKey::Home:
        m_Caret = 0;
        Refresh();
        break;
    case EditKey::End:
        m_Caret = m_Chars.size();
        Refresh();
        break;
    case EditKey::Submit: {
        // The listeners may close the form the field is on; they hear the text as it was.
        const std::string text = m_Text;
        DeactivateInputField();
        m_OnSubmit.Invoke(text);
        break;
    }
    case EditKey::Cancel: DeactivateInputField(); break;
    }
}

void InputField::OnTextFocusLost()
{
    if (!m_Editing) {
        return;
    }
    // Cleared first, so the label loses its caret mark and a listener that ends the edit again
    // finds nothing to end.
    m_Editing = false;
    Refresh();
    const std::string text = m_Text;
    m_OnEndEdit.Invoke(text);
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    if (IsDestroying()) {
        // Nothing is told while the tree goes: the listeners' owners may be gone already. The
        // root's reference to the field reads null once it is deleted.
        m_Editing = false;
        return;
    }
    DeactivateInputField();
}

void InputField::OnCloned(const CloneMap& map)
{
    Selectable::OnCloned(map);
    m_TextComponent = map.Remap(m_TextComponent);
    m_Placeholder = map.Remap(m_Placeholder);
    // A copy made in mid-edit does not hold the root's text focus, so it must not take itself for
    // the edited field.
    m_Editing = false;
}

void InputField::Set(std::string_view text, bool notify)
{
    const std::string before = m_Text;
    const std::string source(text);  // the text may be our own, which the insert rewrites
    m_Chars.clear();
    m_Caret = 0;
    Insert(source);
    m_Caret = m_Chars.size();
    m_Text = Encode(m_Chars);
    if (m_Text != before) {
        Changed(notify);
    } else {
        Refresh();
    }
}

bool InputField::Insert(std::string_view typed)
{
    bool changed = false;
    for (const char32_t c : Decode(typed)) {
        // Tested before each character: with a limit of 3, "345" typed after "12" gives "123".
        if (m_CharacterLimit != 0 && m_Chars.size() >= m_CharacterLimit) {
            break;
        }
        // A refused character is skipped and the rest still tried, so "1a2" typed into an empty
        // integer field gives "12". Each one is judged against the text with the earlier ones
        // already in it.
        if (!Accepts(c, m_Chars.substr(0, m_Caret), m_Chars.substr(m_Caret))) {
            continue;
        }
        m_Chars.insert(m_Caret++, 1, c);
        changed = true;
    }
    if (changed) {
        m_Text = Encode(m_Chars);
    }
    return changed;
}

// `before` and `after` are the text on either side of the caret.
bool InputField::Accepts(char32_t c, const std::u32string& before, const std::u32string& after) const
{
    // A one-line field: line breaks and other control characters are never text.
    if (c < 0x20 || c == 0x7F) {
        return false;
    }
    if (m_ContentType == ContentType::Standard) {
        return true;
    }
    if (IsDigit(c)) {
        // Nothing goes in front of the minus sign.
        return before.empty() ? (after.empty() || after.front() != U'-') : true;
    }
    if (c == U'-') {
        return before.empty() && (after.empty() || after.front() != U'-');
    }
    // A point may open the number, as in ".5", but may not stand in front of the minus sign.
    if (c == U'.' && m_ContentType == ContentType::DecimalNumber) {
        const bool hasPoint = before.find(U'.') != std::u32string::npos || after.find(U'.') != std::u32string::npos;
        return !hasPoint && (!before.empty() || after.empty() || after.front() != U'-');
    }
    return false;
}

void InputField::Changed(bool notify)
{
    Refresh();
    if (notify) {
        // A copy, so a listener that sets the text again does not alter the string being passed
        // round.
        const std::string text = m_Text;
        m_OnValueChanged.Invoke(text);
    }
}

void InputField::Refresh()
{
    if (Text* label = m_TextComponent.Get()) {
        if (m_Editing) {
            // The mark goes into the label's string and not into m_Text: "ab" with the caret at 1
            // shows as "a|b".
            std::string shown = Encode(m_Chars, 0, m_Caret);
            shown.push_back(kCaretMark);
            shown += Encode(m_Chars, m_Caret);
            label->SetText(std::move(shown));
        } else {
            label->SetText(m_Text);
        }
    }
    if (Text* placeholder = m_Placeholder.Get()) {
        placeholder->GetNode().SetActive(m_Text.empty() && !m_Editing);
    }
}

}  // namespace ui
