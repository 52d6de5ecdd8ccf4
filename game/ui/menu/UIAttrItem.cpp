/*
 * Fills one row in a single call and moves its two bars to their new lengths. ShowValues writes
 * the texts and colours, then hands each bar to SetFill, which sets the x scale at once or tweens
 * it. Tweens are registered on the bar's node, so a new value or OnDestroy can stop them by that
 * target. The widgets are weak references that a clone must remap to its own nodes.
 */
#include "game/ui/menu/UIAttrItem.h"

#include "game/models/AttrText.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

void UIAttrItem::SetWidgets(const Widgets& widgets)
{
    m_Icon = widgets.Icon;
    m_NameText = widgets.NameText;
    m_ValueText = widgets.ValueText;
    m_DifferenceText = widgets.DifferenceText;
    m_TopBar = widgets.TopBar;
    m_BottomBar = widgets.BottomBar;
}

// The copied references still point at the source row's widgets; without the remap a clone would
// write into the row it was copied from.
void UIAttrItem::OnCloned(const ui::CloneMap& map)
{
    m_Icon = map.Remap(m_Icon);
    m_NameText = map.Remap(m_NameText);
    m_ValueText = map.Remap(m_ValueText);
    m_DifferenceText = map.Remap(m_DifferenceText);
    m_TopBar = map.Remap(m_TopBar);
    m_BottomBar = map.Remap(m_BottomBar);
}

void UIAttrItem::OnDestroy()
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) return;
    if (m_TopBar) tweens->KillTarget(&m_TopBar->GetNode());
    if (m_BottomBar) tweens->KillTarget(&m_BottomBar->GetNode());
}

std::string UIAttrItem::DifferenceLabel(float difference)
{
    if (difference == 0.0f) return {};
    const std::string text = AttrText::Rounded(difference);
    return difference > 0.0f ? std::string(PLUS_PREFIX) + text : text;
}

void UIAttrItem::ShowValues(const std::string& name, const std::string& iconSprite, const std::string& valueText,
                            float difference, float topFill, float bottomFill, bool gain, float duration)
{
    if (ui::Text* text = m_NameText.Get()) text->SetText(name);
    if (ui::Image* icon = m_Icon.Get(); icon != nullptr && !iconSprite.empty()) icon->SetSpriteName(iconSprite);
    if (ui::Text* value = m_ValueText.Get()) {
        value->SetText(valueText);
        if (ui::Text* diff = m_DifferenceText.Get()) {
            // The colour follows gain, not the sign: a difference of -3 with gain true is shown in
            // the plus colour, without a plus prefix.
            diff->SetColor(gain ? PlusTextColor : MinusTextColor);
            diff->SetText(DifferenceLabel(difference));
        }
    }
    if (ui::Image* top = m_TopBar.Get()) {
        top->SetColor(TopBarColor);
        SetFill(*top, topFill, duration * 0.5f);
    }
    if (ui::Image* bottom = m_BottomBar.Get()) {
        bottom->SetColor(gain ? PlusBarColor : MinusBarColor);
        SetFill(*bottom, bottomFill, duration);
    }
}

void UIAttrItem::SetFill(ui::Image& bar, float fill, float duration)
{
    ui::Node& node = bar.GetNode();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    // An older tween left running would keep writing x against the new fill, even after an instant
    // set.
    if (tweens != nullptr) tweens->KillTarget(&node);
    if (duration == 0.0f || tweens == nullptr) {
        glm::vec3 s = node.Transform().LocalScale();
        s.x = fill;
        node.Transform().SetLocalScale(s);
        return;
    }
    // The tween outlives this call, so it holds a weak reference and skips the write once the node
    // is gone.
    const ui::WeakRef<ui::Node> ref(&node);
    tweens
        ->ToFloat([ref] { return ref ? ref->Transform().LocalScale().x : 0.0f; },
                  [ref](float v) {
                      if (ui::Node* n = ref.Get()) {
                          glm::vec3 s = n->Transform().LocalScale();
                          s.x = v;
                          n->Transform().SetLocalScale(s);
                      }
                  },
                  fill, duration)
        .SetUnscaled()
        .SetTarget(&node);
}

}  // namespace game
