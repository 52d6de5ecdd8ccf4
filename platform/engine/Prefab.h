#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/SceneDocument.h"

namespace eng {

class ComponentRegistry;
class Engine;
class GameObject;
class Transform;

// A reusable object tree read from assets/prefabs/<name>.json, written in the scene format with
// exactly one root object. Instantiate makes a fresh copy each time.
class Prefab {
public:
    // Nothing and a message when the text is not a prefab.
    static std::optional<Prefab> Parse(std::string_view text, std::string_view assetName, std::string& error);
    static std::optional<Prefab> Load(const std::filesystem::path& assetRoot, std::string_view assetName,
                                      std::string& error);

    const std::string& AssetName() const { return m_AssetName; }
    const SceneNode& Root() const { return m_Root; }

    // A new copy of the tree, under `parent` when one is given, in `scene`; with no scene given it
    // joins the parent's scene, or the start scene ("") without a parent. Main thread.
    GameObject& Instantiate(Engine& engine, const ComponentRegistry& registry, Transform* parent = nullptr,
                            std::optional<std::string> scene = std::nullopt) const;

private:
    static std::optional<Prefab> FromDocument(std::optional<SceneDocument> document, std::string_view assetName,
                                              std::string& error);
    Prefab(std::string assetName, SceneNode root) : m_AssetName(std::move(assetName)), m_Root(std::move(root)) {}

    std::string m_AssetName;
    SceneNode m_Root;
};

}  // namespace eng
