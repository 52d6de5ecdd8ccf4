#pragma once
// Object references of the target components' scene-file fields. The components of other objects
// are looked up when used: a file adds the components of an object's children after its own.
#include <string>
#include <vector>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/engine/WeakRef.h"

namespace game {

// The object a field names by its path; none for an empty or missing field. A path that names no
// object of the file throws, so the component is skipped with a warning naming the field.
inline eng::GameObject* FieldObject(const eng::ComponentFields& f, const char* key,
                                    const eng::SceneBuildContext& context)
{
    const std::string path = f.Text(key);
    if (path.empty()) return nullptr;
    eng::GameObject* object = context.FindObject(path);
    if (object == nullptr) eng::ComponentFields::Fail(key, "names no object \"" + path + "\" of the file");
    return object;
}

inline std::vector<eng::WeakRef<eng::GameObject>> FieldObjects(const eng::ComponentFields& f, const char* key,
                                                               const eng::SceneBuildContext& context)
{
    std::vector<eng::WeakRef<eng::GameObject>> objects;
    for (const std::string& path : f.Texts(key)) {
        eng::GameObject* object = context.FindObject(path);
        if (object == nullptr) eng::ComponentFields::Fail(key, "names no object \"" + path + "\" of the file");
        objects.emplace_back(object);
    }
    return objects;
}

template <class T>
std::vector<T*> ComponentsOf(const std::vector<eng::WeakRef<eng::GameObject>>& objects)
{
    std::vector<T*> out;
    for (const auto& object : objects) {
        if (eng::GameObject* go = object.Get())
            if (T* component = go->GetComponent<T>()) out.push_back(component);
    }
    return out;
}

}  // namespace game
