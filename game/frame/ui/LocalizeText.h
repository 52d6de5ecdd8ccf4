#pragma once
#include "game/data/tables/TextId.h"
#include "platform/ui/Component.h"

namespace ui {
class Text;
}

namespace game {

// On a text label: shows the text of a fixed key each time it is enabled, so a label hidden and
// shown again reads the dictionary afresh. The key None leaves the label as it is.
class LocalizeText : public ui::Component {
public:
    explicit LocalizeText(TextId localizationKey = TextId::None, int enumIndex = 0)
        : m_localizationKey(localizationKey), m_EnumIndex(enumIndex)
    {}

    TextId LocalizationKey() const { return m_localizationKey; }
    void SetLocalizationKey(TextId key) { m_localizationKey = key; }
    // Kept for the designers; nothing reads it at run time.
    int EnumIndex() const { return m_EnumIndex; }
    void SetEnumIndex(int index) { m_EnumIndex = index; }
    ui::Text* Label() const { return m_Label; }

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnAwake() override;
    void OnEnable() override;

private:
    ui::Text* m_Label = nullptr;
    TextId m_localizationKey;
    int m_EnumIndex;
};

}  // namespace game
