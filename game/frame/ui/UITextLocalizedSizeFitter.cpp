/*
 * Fits a label to the current language in two stages. OnAwake picks one size entry and applies its
 * font size; OnEnable uses that same entry to turn the marker character in the label's text into
 * line breaks. The entry is not chosen again, so a later change of language leaves the label as it
 * is.
 */
#include "game/frame/ui/UITextLocalizedSizeFitter.h"

#include <string>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// The UTF-8 form of one 16-bit character; empty for a lone surrogate half, which no text holds.
std::string Utf8(char16_t c)
{
    // The code point's range decides the byte count: 0x7C stays one byte, 0xE9 becomes C3 A9, and
    // 0x3001 becomes E3 80 81.
    const auto v = static_cast<unsigned>(c);
    std::string out;
    if (v < 0x80) {
        out += static_cast<char>(v);
    } else if (v < 0x800) {
        out += static_cast<char>(0xC0 | (v >> 6));
        out += static_cast<char>(0x80 | (v & 0x3F));
    } else if (v < 0xD800 || v > 0xDFFF) {
        out += static_cast<char>(0xE0 | (v >> 12));
        out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (v & 0x3F));
    }
    return out;
}

}  // namespace

void UITextLocalizedSizeFitter::OnAwake()
{
    if (m_localizedFontSize.empty()) {
        GameLog::LogError("UITextLocalizedSizeFitter on '{}' has no font size entries", GetNode().Path());
        return;
    }
    const fw::LocalizationComponent* localization = GameManager::Localization();
    const fw::Language language = localization ? localization->GetLanguage() : fw::Language::Unspecified;
    // The first entry is the fallback, so its place in the list matters; among several entries of
    // one language the first wins.
    m_Chosen = m_localizedFontSize.front();
    for (const LocalizedFontSize& entry : m_localizedFontSize) {
        if (entry.Language == language) {
            m_Chosen = entry;
            break;
        }
    }
    if (ui::Text* text = GetNode().GetComponent<ui::Text>()) text->SetFontSize(m_Chosen->FontSize);
}

void UITextLocalizedSizeFitter::OnEnable()
{
    if (!m_Chosen || !m_Chosen->IsNeedLineFeed) return;
    ui::Text* text = GetNode().GetComponent<ui::Text>();
    if (text == nullptr) return;
    const std::string marker = Utf8(m_Chosen->LineFeedChar);
    if (marker.empty()) return;
    const std::string& content = text->GetText();
    std::string shown;
    shown.reserve(content.size());
    std::size_t from = 0;
    // The search resumes behind each replaced marker, which may be several bytes long. With the
    // marker '|', "a|b" becomes two lines; enabling the label again finds no marker and leaves the
    // text as it is.
    for (std::size_t at = content.find(marker); at != std::string::npos; at = content.find(marker, from)) {
        shown.append(content, from, at - from);
        shown += '\n';
        from = at + marker.size();
    }
    shown.append(content, from, std::string::npos);
    text->SetText(std::move(shown));
}

}  // namespace game
