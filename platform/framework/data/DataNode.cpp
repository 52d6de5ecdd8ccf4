/*
 * Implements a tree node that owns its children and stores its value as optional text. Typed
 * setters write text and typed getters parse it again, so a value set as one type can be read as
 * another if the text fits. Each child holds a plain pointer to its parent, which FullName follows
 * upwards and which stays valid because the parent owns the child.
 */
#include "platform/framework/data/DataNode.h"

#include <fmt/format.h>

#include "platform/framework/base/Log.h"
#include "platform/framework/data/ValueText.h"

namespace fw {
namespace {

// Lets GetString() return a reference even when the node has no value.
const std::string kEmpty;

}  // namespace

DataNode::DataNode(std::string name, DataNode* parent) : m_Name(std::move(name)), m_Parent(parent) {}

DataNode::~DataNode() = default;

std::string DataNode::FullName() const
{
    // A node without a parent contributes nothing, so its name never appears in paths: "Coin"
    // under "Player" under the root builds "", "Player", then "Player.Coin".
    if (!m_Parent) return {};
    std::string parent = m_Parent->FullName();
    return parent.empty() ? m_Name : parent + kPathSeparator + m_Name;
}

const std::string& DataNode::GetString() const { return m_Value ? *m_Value : kEmpty; }

std::string DataNode::GetString(std::string_view defaultValue) const
{
    return m_Value ? *m_Value : std::string(defaultValue);
}

int DataNode::GetInt(int defaultValue) const
{
    int value = 0;
    // SetString keeps the text as given, so blanks are trimmed only on reading: " 42 " gives 42.
    return m_Value && ValueText::ParseNumber(ValueText::Trim(*m_Value), value) ? value : defaultValue;
}

void DataNode::SetInt(int value) { m_Value = std::to_string(value); }

bool DataNode::GetBool(bool defaultValue) const
{
    if (!m_Value) return defaultValue;
    const std::string_view text = ValueText::Trim(*m_Value);
    if (ValueText::EqualsNoCase(text, "true") || text == "1") return true;
    if (ValueText::EqualsNoCase(text, "false") || text == "0") return false;
    return defaultValue;
}

void DataNode::SetBool(bool value) { m_Value = value ? "True" : "False"; }

float DataNode::GetFloat(float defaultValue) const
{
    float value = 0.0f;
    return m_Value && ValueText::ParseNumber(ValueText::Trim(*m_Value), value) ? value : defaultValue;
}

// The "{}" format writes the shortest text that parses back to the same float, so 0.1f is stored
// as "0.1".
void DataNode::SetFloat(float value) { m_Value = fmt::format("{}", value); }

DataNode* DataNode::GetChild(std::size_t index) const
{
    return index < m_Children.size() ? m_Children[index].get() : nullptr;
}

DataNode* DataNode::GetChild(std::string_view name) const
{
    for (const auto& child : m_Children) {
        if (child->m_Name == name) return child.get();
    }
    return nullptr;
}

DataNode* DataNode::GetOrAddChild(std::string_view name)
{
    if (DataNode* existing = GetChild(name)) return existing;
    if (!IsValidName(name)) {
        Log::Error("data node name '{}' is not valid", name);
        return nullptr;
    }
    // Children live on the heap, so their addresses, and the parent pointers their own children
    // hold, stay the same when the vector grows.
    m_Children.push_back(std::make_unique<DataNode>(std::string(name), this));
    return m_Children.back().get();
}

std::vector<DataNode*> DataNode::GetAllChildren() const
{
    std::vector<DataNode*> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) children.push_back(child.get());
    return children;
}

bool DataNode::RemoveChild(std::string_view name)
{
    auto it = std::find_if(m_Children.begin(), m_Children.end(), [&](const auto& c) { return c->m_Name == name; });
    if (it == m_Children.end()) return false;
    // Destroys the whole subtree. `name` may be a view of the removed child's own name, as when
    // RemoveNode calls this, so it must not be read after the erase.
    m_Children.erase(it);
    return true;
}

void DataNode::Clear()
{
    // Name and parent are kept, so the node stays in its place in the tree.
    m_Value.reset();
    m_Children.clear();
}

bool DataNode::IsValidName(std::string_view name)
{
    return !name.empty() && name.find(kPathSeparator) == std::string_view::npos;
}

}  // namespace fw
