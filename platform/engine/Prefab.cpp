/*
 * Reads a scene document, accepts it as a prefab if it has one root, and builds copies of that
 * root on request. Parse and Load differ only in where the document comes from; both end in
 * FromDocument.
 */
#include "platform/engine/Prefab.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"

namespace eng {

std::optional<Prefab> Prefab::FromDocument(std::optional<SceneDocument> document, std::string_view assetName,
                                           std::string& error)
{
    // The reader that returned nothing was given the same error string, so its message is left
    // alone.
    if (!document) return std::nullopt;
    if (document->Objects.size() != 1) {
        error = std::string(assetName) + ": a prefab holds exactly one root object, this one has " +
                std::to_string(document->Objects.size());
        return std::nullopt;
    }
    return Prefab(std::string(assetName), std::move(document->Objects.front()));
}

std::optional<Prefab> Prefab::Parse(std::string_view text, std::string_view assetName, std::string& error)
{
    return FromDocument(SceneLoader::Parse(text, assetName, error), assetName, error);
}

std::optional<Prefab> Prefab::Load(const std::filesystem::path& assetRoot, std::string_view assetName,
                                   std::string& error)
{
    return FromDocument(SceneLoader::ReadAsset(assetRoot, assetName, error), assetName, error);
}

GameObject& Prefab::Instantiate(Engine& engine, const ComponentRegistry& registry, Transform* parent,
                                std::optional<std::string> scene) const
{
    // An unset scene differs from an empty one: a caller who passes "" gets the start scene even
    // under a parent in another scene.
    if (!scene) scene = parent ? parent->gameObject().SceneName() : std::string();
    // Build takes a list of roots, so the single root is passed as a span of one and the first
    // result is its object. The stored tree stays const and can be built from again.
    return *SceneLoader::Build(std::span(&m_Root, 1), m_AssetName, engine, registry, *scene, parent).front();
}

}  // namespace eng
