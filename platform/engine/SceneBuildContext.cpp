/*
 * Resolves object paths for component factories by matching the first name against the roots and
 * passing the rest to that root's transform.
 */
#include "platform/engine/SceneBuildContext.h"

#include <utility>

#include "platform/engine/GameObject.h"

namespace eng {

SceneBuildContext::SceneBuildContext(std::string sceneName, std::string source, std::vector<GameObject*> roots)
    : m_SceneName(std::move(sceneName)), m_Source(std::move(source)), m_Roots(std::move(roots))
{}

GameObject* SceneBuildContext::FindObject(std::string_view path) const
{
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* root : m_Roots) {
        if (root->Name() != head) continue;
        if (slash == std::string_view::npos) return root;
        // A miss does not end the search: a later root of the same name may still hold the path.
        if (Transform* hit = root->transform().Find(path.substr(slash + 1))) return &hit->gameObject();
    }
    return nullptr;
}

}  // namespace eng
