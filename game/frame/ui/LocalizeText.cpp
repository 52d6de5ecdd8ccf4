/*
 * Looks up the node's text label on awake and, at each enable, writes the dictionary text of the
 * key into it; a key changed while the label is shown appears at the next enable.
 */
#include "game/frame/ui/LocalizeText.h"

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

void LocalizeText::OnAwake() { m_Label = GetNode().GetComponent<ui::Text>(); }

void LocalizeText::OnEnable()
{
    // Checked before the label, so a component without a key logs nothing even where the label is
    // missing.
    if (m_localizationKey == TextId::None) return;
    if (m_Label == nullptr) {
        GameLog::LogWarning("LocalizeText on '{}' has no text label", GetNode().Path());
        return;
    }
    const fw::LocalizationComponent* localization = GameManager::Localization();
    if (localization == nullptr) {
        GameLog::LogWarning("LocalizeText on '{}': no localization component", GetNode().Path());
        return;
    }
    m_Label->SetText(LocalizationExtension::GetString(*localization, m_localizationKey));
}

}  // namespace game
