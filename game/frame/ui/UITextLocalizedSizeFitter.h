#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "game/frame/ui/LocalizedFontSize.h"
#include "platform/ui/Component.h"

namespace game {

// On a text label: the label's font size per language, chosen once when the component is
// created (the entry of the current language, else the first entry), and, when that entry asks
// for it, its marker character turned into line breaks each time the label is enabled. The list
// must hold at least one entry; an empty one is logged as a configuration error and changes nothing.
class UITextLocalizedSizeFitter : public ui::Component {
public:
    explicit UITextLocalizedSizeFitter(std::vector<LocalizedFontSize> localizedFontSize = {})
        : m_localizedFontSize(std::move(localizedFontSize))
    {}

    const std::vector<LocalizedFontSize>& Entries() const { return m_localizedFontSize; }
    // The entry chosen when the component was created; empty for an empty list.
    const std::optional<LocalizedFontSize>& Chosen() const { return m_Chosen; }

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnAwake() override;
    void OnEnable() override;

private:
    std::optional<LocalizedFontSize> m_Chosen;
    std::vector<LocalizedFontSize> m_localizedFontSize;
};

}  // namespace game
