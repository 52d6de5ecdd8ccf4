/*
 * Turns attribute numbers into display text through GameUtility::DefaultText and looks up
 * attribute names; it keeps no state.
 */
#include "game/models/AttrText.h"

#include <cfenv>
#include <cmath>

#include "game/core/GameManager.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/core/GameUtility.h"

namespace game {

std::string AttrText::Rounded(float value)
{
    // Infinities and NaN skip the rounding.
    if (!std::isfinite(value)) return GameUtility::DefaultText(value);
    // nearbyint follows the rounding mode, which is to-nearest-even unless someone changed it.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    // The product is taken in double: 0.015f lies just under 0.015 and gives 0.01, while a float
    // product would round up to 1.5 and give 0.02.
    const double rounded = std::nearbyint(static_cast<double>(value) * 100.0) / 100.0;
    if (mode != FE_TONEAREST) std::fesetround(mode);
    return GameUtility::DefaultText(static_cast<float>(rounded));
}

std::string AttrText::Magnification(float value) { return GameUtility::DefaultText(value) + "x"; }

std::string AttrText::Percent(float fraction) { return GameUtility::DefaultText(fraction * 100.0f) + "%"; }

std::string AttrText::Name(TextId id)
{
    const fw::LocalizationComponent* localization = GameManager::Localization();
    return localization != nullptr ? LocalizationExtension::GetString(*localization, id) : std::string();
}

}  // namespace game
