/*
 * Looks up the object's MeshFilter on each call, answering null without one or when it holds no
 * mesh.
 */
#include "platform/engine/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"

namespace eng {

const Mesh* MeshRenderer::DrawnMesh() const
{
    const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().get() : nullptr;
}

}  // namespace eng
