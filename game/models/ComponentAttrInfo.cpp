/*
 * Supplies the name and number of each attribute line of a gun component. Names come from
 * AttrText::Name, and values are read from the component's table row at each call, so nothing here
 * can go stale.
 */
#include "game/models/ComponentAttrInfo.h"

#include "game/core/GameUtility.h"
#include "game/models/AttrText.h"
#include "game/models/ComponentInfo.h"

namespace game {

// The number is shown unrounded, in its default text.
std::string ComponentAttrInfo::GetValueText() const { return GameUtility::DefaultText(GetValue()); }

std::string ComponentRecoilAttr::GetAttrName() const { return AttrText::Name(TextId::RecoilControl); }
float ComponentRecoilAttr::GetValue() const { return m_Component.Row().Recoil(); }

std::string ComponentReloadTimeAttr::GetAttrName() const { return AttrText::Name(TextId::ReloadTime); }
float ComponentReloadTimeAttr::GetValue() const { return m_Component.Row().ReloadTime(); }

std::string ComponentLensAttr::GetAttrName() const { return AttrText::Name(TextId::ScopeMul); }
float ComponentLensAttr::GetValue() const { return m_Component.Row().LensFov(); }

std::string ComponentMassAttr::GetAttrName() const { return AttrText::Name(TextId::MASS); }
float ComponentMassAttr::GetValue() const { return m_Component.Row().MASS(); }

// The row calls this quantity FieldOfFire, while the line's name is EffectiveRange.
std::string ComponentRangeAttr::GetAttrName() const { return AttrText::Name(TextId::EffectiveRange); }
float ComponentRangeAttr::GetValue() const { return m_Component.Row().FieldOfFire(); }

}  // namespace game
