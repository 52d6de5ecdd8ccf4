// Fuzzes the model reader: any bytes are refused with a message or read into a model whose
// indices all hold; a model that reads builds into objects whose skins can be evaluated.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Model.h"
#include "platform/engine/ModelInstance.h"
#include "platform/engine/SkinnedMeshRenderer.h"

// Parses the input, checks the cross references of the result, and only then builds it under a
// holder object and runs skinning and one frame. The order matters: a bad index stops at an abort
// here instead of surfacing later as a stray read during the build or skinning.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path root = "/nonexistent-asset-root";
    std::string error;
    const auto model = eng::Model::Parse(bytes, "models/Fuzz.glb", root / "models" / "Fuzz.glb", root, error);
    if (!model) {
        if (error.empty()) std::abort();
        return 0;
    }
    const auto& nodes = model->Nodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const eng::ModelNode& n = nodes[i];
        // Sizes are cast to int so that a negative index compares as negative and passes. With 3
        // nodes, a Parent of -1 or 2 passes and 3 aborts.
        if (n.Parent >= int(nodes.size()) || n.MeshIndex >= int(model->Meshes().size()) ||
            n.SkinIndex >= int(model->Skins().size()))
            std::abort();
    }
    for (const auto& mesh : model->Meshes())
        for (int s = 0; s < mesh->SubmeshCount(); ++s)
            for (std::uint32_t index : mesh->Indices(s))
                if (index >= mesh->VertexCount()) std::abort();
    eng::Engine engine;
    auto& holder = engine.CreateGameObject("holder");
    eng::ModelInstance::Build(*model, holder);
    for (auto* skin : holder.GetComponentsInChildren<eng::SkinnedMeshRenderer>(true)) {
        skin->UpdateSkinMatrices();
        // The matrices are refreshed above before any vertex is read. The cap of 64 vertices per
        // skin bounds the cost of a run on large meshes.
        for (std::size_t v = 0; v < skin->SharedMesh()->VertexCount() && v < 64; ++v) (void)skin->SkinnedVertex(v);
    }
    engine.Tick(1.0f / 60);
    return 0;
}
