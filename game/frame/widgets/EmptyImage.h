#pragma once
#include "platform/ui/Graphic.h"

namespace game {

// An invisible touch area: a graphic that hands the renderer no mesh but still takes pointer hits
// over its rectangle.
class EmptyImage : public ui::Graphic {
public:
    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnPopulateMesh(ui::MeshBuilder& mesh) override { mesh.Clear(); }
};

}  // namespace game
