/*
 * Adds up one gun attribute and gives it as text. The base value comes from the gun's table row,
 * and the parts sum from the components previewed on the gun's loadout. The base class does the
 * summing and rounding, while each kind supplies its row column, type and name.
 */
#include "game/models/GunAttrInfo.h"

#include "game/models/AttrText.h"
#include "game/models/ComponentInfo.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"

namespace game {

float GunAttrInfo::GetPartsValue() const
{
    // Fetched anew at each call, so the value follows the current preview; the kept list is
    // mutable because this method is const.
    m_PreviewComponents = m_Gun.GetRefitGunInfo().GetPreviewComponents();
    float sum = 0.0f;
    // The virtual GetAttrType decides which attribute each component is asked for. An empty
    // preview sums to 0.
    for (const ComponentInfo* component : m_PreviewComponents) sum += component->GetAttrValue(GetAttrType());
    return sum;
}

std::string GunAttrInfo::GetValueText() const { return AttrText::Rounded(GetValue()); }

float GunRecoilAttr::GetBaseValue() const { return m_Gun.GetDRGun().Recoil(); }
std::string GunRecoilAttr::GetAttrName() const { return AttrText::Name(TextId::RecoilControl); }

float GunLensAttr::GetBaseValue() const { return m_Gun.GetDRGun().LensFov(); }
std::string GunLensAttr::GetValueText() const { return AttrText::Magnification(GetValue()); }
std::string GunLensAttr::GetAttrName() const { return AttrText::Name(TextId::ScopeMul); }

float GunReloadTimeAttr::GetBaseValue() const { return m_Gun.GetDRGun().ReloadTime(); }
std::string GunReloadTimeAttr::GetAttrName() const { return AttrText::Name(TextId::ReloadTime); }

float GunMassAttr::GetBaseValue() const { return m_Gun.GetDRGun().MASS(); }
std::string GunMassAttr::GetAttrName() const { return AttrText::Name(TextId::MASS); }

float GunRangeAttr::GetBaseValue() const { return m_Gun.GetDRGun().FieldOfFire(); }
std::string GunRangeAttr::GetAttrName() const { return AttrText::Name(TextId::EffectiveRange); }

}  // namespace game
