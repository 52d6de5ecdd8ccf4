/*
 * Keeps the tree: a node owns its children and components, and a child points back at its parent
 * without owning it. Changes of place or activity set the links and flags first and then call
 * RefreshLiveStates, so that components judge their state by the finished tree. Destroying a node
 * under a UIRoot marks it at once and leaves the deletion to the root's queue. Cloning builds the
 * whole copy first and runs the component hooks on it afterwards.
 */
#include "platform/ui/Node.h"

#include <algorithm>

#include "platform/ui/CloneMap.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/WeakRef.h"

namespace ui {

Node::Node(std::string name) : m_Name(std::move(name)), m_Transform(*this) {}

Node::~Node()
{
    // The hooks run while the children and components still exist; after that the children are
    // freed before the node's own components.
    NotifyDestroy();
    ExpireToken();
    m_Children.clear();
    m_Components.clear();
}

std::unique_ptr<Node> Node::Create(std::string name) { return std::make_unique<Node>(std::move(name)); }

Node* Node::Child(std::size_t index) const { return index < m_Children.size() ? m_Children[index].get() : nullptr; }

Node& Node::AddChild(std::string name) { return Adopt(Create(std::move(name))); }

Node& Node::Adopt(std::unique_ptr<Node> child)
{
    Node& ref = *child;
    ref.m_Parent = this;
    m_Children.push_back(std::move(child));
    // Needs m_Parent set, since whether a component is live depends on the nodes above it.
    ref.RefreshLiveStates();
    return ref;
}

std::unique_ptr<Node> Node::TakeChild(const Node& child)
{
    const auto it = std::find_if(m_Children.begin(), m_Children.end(),
                                 [&](const std::unique_ptr<Node>& c) { return c.get() == &child; });
    if (it == m_Children.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> owned = std::move(*it);
    m_Children.erase(it);
    owned->m_Parent = nullptr;
    return owned;
}

std::unique_ptr<Node> Node::Detach()
{
    if (m_Parent == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Node> self = m_Parent->TakeChild(*this);
    // The link to the parent is cut by now, and `self` keeps the node alive while the components
    // hear of it.
    RefreshLiveStates();
    return self;
}

bool Node::SetParent(Node& newParent, bool keepWorldPosition)
{
    // Refuses a move under itself or its own subtree, which would close a loop, and a node without
    // a parent, whose owner is not in the tree and cannot hand it over.
    if (&newParent == this || newParent.IsChildOf(*this) || m_Parent == nullptr) {
        return false;
    }
    // Read before the move, while they still follow from the old parent.
    const glm::vec3 worldPosition = m_Transform.WorldPosition();
    const float worldTurn = m_Transform.WorldEulerZ();
    const glm::vec3 worldScale = m_Transform.LossyScale();

    std::unique_ptr<Node> self = m_Parent->TakeChild(*this);
    m_Parent = &newParent;
    newParent.m_Children.push_back(std::move(self));

    if (keepWorldPosition) {
        const RectTransform& parent = newParent.Transform();
        const glm::vec3 parentScale = parent.LossyScale();
        // A world scale of 2 under a parent scaled by 4 needs a local scale of 0.5; under a zero
        // scale no quotient exists and the world value is taken as it is.
        const auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        m_Transform.SetLocalEulerZ(worldTurn - parent.WorldEulerZ());
        m_Transform.SetLocalScale(glm::vec3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                            divide(worldScale.z, parentScale.z)));
        m_Transform.SetWorldPosition(worldPosition);
    }
    RefreshLiveStates();
    return true;
}

int Node::SiblingIndex() const
{
    if (m_Parent == nullptr) {
        return 0;
    }
    const auto& siblings = m_Parent->m_Children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Node::SetSiblingIndex(int index)
{
    if (m_Parent == nullptr) {
        return;
    }
    auto& siblings = m_Parent->m_Children;
    const int last = static_cast<int>(siblings.size()) - 1;
    // The list holds at least this node, so `last` is not negative and the range is valid.
    const int target = std::clamp(index, 0, last);
    const int current = SiblingIndex();
    if (target == current) {
        return;
    }
    std::unique_ptr<Node> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // The index is the place in the finished list, as the node is already out: moving A to 2 in A,
    // B, C leaves B, C and then puts A at the end.
    siblings.insert(siblings.begin() + target, std::move(self));
}

void Node::SetAsLastSibling()
{
    if (m_Parent != nullptr) {
        SetSiblingIndex(static_cast<int>(m_Parent->m_Children.size()) - 1);
    }
}

Node* Node::FindChild(std::string_view name) const
{
    for (const auto& child : m_Children) {
        if (child->m_Name == name) {
            return child.get();
        }
    }
    return nullptr;
}

Node* Node::Find(std::string_view path) const
{
    const Node* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty segments are passed over, so "a//b" and "/a/b/" both mean "a/b", and an empty path
        // gives this node itself.
        if (segment.empty()) {
            continue;
        }
        current = current->FindChild(segment);
        if (current == nullptr) {
            return nullptr;
        }
    }
    return const_cast<Node*>(current);
}

// A node counts as a child of itself, as the walk starts here.
bool Node::IsChildOf(const Node& ancestor) const
{
    for (const Node* n = this; n != nullptr; n = n->m_Parent) {
        if (n == &ancestor) {
            return true;
        }
    }
    return false;
}

std::string Node::Path() const
{
    if (m_Parent == nullptr) {
        return m_Name;
    }
    return m_Parent->Path() + "/" + m_Name;
}

Node& Node::Top()
{
    Node* n = this;
    while (n->m_Parent != nullptr) {
        n = n->m_Parent;
    }
    return *n;
}

const Node& Node::Top() const
{
    const Node* n = this;
    while (n->m_Parent != nullptr) {
        n = n->m_Parent;
    }
    return *n;
}

// The top node's pointer answers for the whole tree, so a subtree that moves to another tree needs
// no update.
UIRoot* Node::Root() const { return Top().m_UIRoot; }

// One inactive or dying node on the way up is enough, which is how marking a single node switches
// off its subtree.
bool Node::ActiveInHierarchy() const
{
    for (const Node* n = this; n != nullptr; n = n->m_Parent) {
        if (!n->m_Active || n->m_Destroying) {
            return false;
        }
    }
    return true;
}

void Node::SetActive(bool active)
{
    if (m_Active == active) {
        return;
    }
    m_Active = active;
    RefreshLiveStates();
}

void Node::Attach(std::unique_ptr<Component> component)
{
    Component& ref = *component;
    ref.m_Node = this;
    m_Components.push_back(std::move(component));
    // OnAwake may remove the component it runs on, so it is reached through a weak reference
    // afterwards.
    const WeakRef<Component> guard(&ref);
    ref.OnAwake();
    if (Component* alive = guard.Get()) {
        alive->RefreshLiveState();
    }
}

void Node::CollectComponents(std::vector<Component*>& out) const
{
    for (const auto& c : m_Components) {
        out.push_back(c.get());
    }
    for (const auto& child : m_Children) {
        child->CollectComponents(out);
    }
}

void Node::RefreshLiveStates()
{
    std::vector<Component*> found;
    CollectComponents(found);
    // A callback may add, move or delete nodes and components, so the walk goes over a list taken
    // beforehand. Those deleted meanwhile read null and are skipped; those added are not part of
    // this pass.
    std::vector<WeakRef<Component>> refs(found.begin(), found.end());
    for (const auto& ref : refs) {
        if (Component* c = ref.Get()) {
            c->RefreshLiveState();
        }
    }
}

void Node::Destroy()
{
    if (m_Destroying) {
        return;
    }
    if (UIRoot* root = Root()) {
        if (&root->RootNode() == this) {
            return;  // the root node lives as long as its UIRoot
        }
        // Set before the refresh, so the components go inactive now and not when the queue is
        // worked off. It also keeps a second call from queueing the node again.
        m_Destroying = true;
        RefreshLiveStates();
        root->QueueDestroy(*this);
        return;
    }
    if (m_Parent != nullptr) {
        std::unique_ptr<Node> self = m_Parent->TakeChild(*this);
        return;  // deleted here, with its subtree
    }
    // A top node without a UIRoot belongs to whoever holds its pointer, so it is switched off but
    // not deleted.
    m_Destroying = true;
    RefreshLiveStates();
}

void Node::NotifyDestroy()
{
    // The destructor calls this again for nodes already told through their parent; the flag keeps
    // the hooks to one run.
    if (m_DestroyNotified) {
        return;
    }
    m_DestroyNotified = true;
    m_Destroying = true;
    // Index loops: a hook may add nodes or components while we walk.
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
        m_Children[i]->NotifyDestroy();
    }
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        m_Components[i]->NotifyDestroy();
    }
}

void Node::RemoveComponent(Component& component)
{
    const auto it = std::find_if(m_Components.begin(), m_Components.end(),
                                 [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (it == m_Components.end()) {
        return;
    }
    (*it)->NotifyDestroy();
    // The hooks may have changed the list; find it again before erasing.
    const auto again = std::find_if(m_Components.begin(), m_Components.end(),
                                    [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (again != m_Components.end()) {
        // Taken out of the list before it is deleted, at the end of this block, so its destructor
        // does not run in the middle of the erase.
        std::unique_ptr<Component> owned = std::move(*again);
        m_Components.erase(again);
    }
}

std::unique_ptr<Node> Node::CloneStructure(CloneMap& map) const
{
    auto copy = Create(m_Name);
    copy->m_Active = m_Active;
    copy->m_Transform.CopyLayoutFrom(m_Transform);
    map.Add(*this, *copy);
    for (const auto& c : m_Components) {
        if (c->IsDestroying()) {
            continue;
        }
        if (std::unique_ptr<Component> cc = c->Clone()) {
            cc->m_Node = copy.get();
            map.Add(*c, *cc);
            copy->m_Components.push_back(std::move(cc));
        }
    }
    for (const auto& child : m_Children) {
        if (child->m_Destroying) {
            continue;
        }
        std::unique_ptr<Node> childCopy = child->CloneStructure(map);
        // Linked directly, without Adopt, because no component may be refreshed before the copy is
        // complete.
        childCopy->m_Parent = copy.get();
        copy->m_Children.push_back(std::move(childCopy));
    }
    return copy;
}

// Three full passes: references are remapped on the whole copy before any OnAwake runs, and the
// components are awake before the first goes live. A hook can therefore use its neighbours in the
// copy.
void Node::FinishClone(const CloneMap& map)
{
    std::vector<Component*> found;
    CollectComponents(found);
    std::vector<WeakRef<Component>> refs(found.begin(), found.end());
    for (const auto& ref : refs) {
        if (Component* c = ref.Get()) {
            c->OnCloned(map);
        }
    }
    for (const auto& ref : refs) {
        if (Component* c = ref.Get()) {
            c->OnAwake();
        }
    }
    for (const auto& ref : refs) {
        if (Component* c = ref.Get()) {
            c->RefreshLiveState();
        }
    }
}

std::unique_ptr<Node> Node::Clone() const
{
    CloneMap map;
    std::unique_ptr<Node> copy = CloneStructure(map);
    copy->FinishClone(map);
    return copy;
}

Node& Node::CloneInto(Node& parent) const
{
    CloneMap map;
    std::unique_ptr<Node> copy = CloneStructure(map);
    Node& ref = *copy;
    // Linked to the parent before the hooks run, so they already see the tree and root the copy
    // will live in; in Clone they run on a copy without a parent.
    ref.m_Parent = &parent;
    parent.m_Children.push_back(std::move(copy));
    ref.FinishClone(map);
    return ref;
}

}  // namespace ui
