#pragma once
#include "platform/ui/StencilMaterial.h"

namespace game {

// The interface's material with its stencil step; the game's masked widgets speak it.
using StencilMaterial = ui::StencilMaterial;

}  // namespace game
