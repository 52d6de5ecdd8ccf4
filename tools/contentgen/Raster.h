#pragma once
// The generator's own small rasteriser: flat-lit orthographic views of a model for the shop and
// part pictures, with no GL.
#include "tools/contentgen/Canvas.h"
#include "tools/contentgen/Gltf.h"

namespace contentgen {

struct View {
    glm::vec3 eye{1.0f, 0.0f, 0.0f};  // direction from the model towards the viewer
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    float margin = 0.08f;  // of the picture's size, on every side
    bool outline = true;
};

// Draws every mesh node of the model in its rest pose, fitted into the canvas.
void RenderModel(Canvas& canvas, const Model& model, const View& view);

}  // namespace contentgen
