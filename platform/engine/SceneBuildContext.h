#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

// What a component factory may ask while a scene or prefab is being built. Every object of the file
// exists by the time the first component is added, so fields can refer to any of them by path.
class SceneBuildContext {
public:
    SceneBuildContext(std::string sceneName, std::string source, std::vector<GameObject*> roots);

    // The scene the new objects belong to.
    const std::string& SceneName() const { return m_SceneName; }
    // The asset name of the file, for messages.
    const std::string& Source() const { return m_Source; }
    std::span<GameObject* const> Roots() const { return m_Roots; }

    // An object of this file by its path from a root, names joined by '/': "Level/Area1/HidePoint".
    // The first match in file order wins; nullptr when none matches or the path is empty.
    GameObject* FindObject(std::string_view path) const;

private:
    std::string m_SceneName;
    std::string m_Source;
    std::vector<GameObject*> m_Roots;
};

}  // namespace eng
