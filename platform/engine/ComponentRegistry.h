#pragma once
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneBuildContext.h"

namespace eng {

// Adds one component to an object from the fields of its scene-file entry and returns it, or
// returns nullptr to refuse fields it cannot use. A factory may throw (nlohmann's type errors,
// say): the component is then skipped with a warning, never the whole file.
using ComponentFactory =
    std::function<Component*(GameObject& owner, const nlohmann::json& fields, const SceneBuildContext& context)>;

// Maps the component type names that scene and prefab files write to the factories that make them.
// Layers and game code register their own types at start-up; a file's entry of an unregistered
// type is skipped with a warning. Main thread only.
class ComponentRegistry {
public:
    using WarningSink = std::function<void(std::string_view)>;

    ComponentRegistry();

    // Keeps an earlier factory of the same name, warns and returns false.
    bool Register(std::string typeName, ComponentFactory factory);
    // For a component that reads its own fields: T(GameObject&, const nlohmann::json& fields) or
    // T(GameObject&, const nlohmann::json& fields, const SceneBuildContext&). The fields are read in
    // the constructor, so they are in place before Awake.
    template <class T>
    bool Register(std::string typeName)
    {
        return Register(
            std::move(typeName),
            [](GameObject& owner, const nlohmann::json& fields, const SceneBuildContext& context) -> Component* {
                if constexpr (std::is_constructible_v<T, GameObject&, const nlohmann::json&, const SceneBuildContext&>)
                    return &owner.AddComponent<T>(fields, context);
                else
                    return &owner.AddComponent<T>(fields);
            });
    }
    void Unregister(std::string_view typeName);
    bool Has(std::string_view typeName) const;
    // nullptr when the type is not registered.
    const ComponentFactory* Find(std::string_view typeName) const;

    // Where build warnings go (unknown types, refused fields). The default writes to stderr; the
    // framework routes them to its log.
    void SetWarningSink(WarningSink sink);
    void Warn(std::string_view message) const;

private:
    std::map<std::string, ComponentFactory, std::less<>> m_Factories;
    WarningSink m_Warn;
};

}  // namespace eng
