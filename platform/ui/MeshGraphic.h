#pragma once
#include "platform/ui/Graphic.h"

namespace ui {

// Base of custom-shaped graphics: the derived class fills the mesh itself (in the rectangle of
// GetPixelAdjustedRect) and may also filter touches by implementing IRaycastFilter.
class MeshGraphic : public Graphic {
protected:
    void OnPopulateMesh(MeshBuilder& mesh) override = 0;
};

}  // namespace ui
