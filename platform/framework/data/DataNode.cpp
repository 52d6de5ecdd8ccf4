#include "platform/framework/data/DataNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cctype>

#include "platform/framework/base/Log.h"

namespace fw {
namespace {

const std::string kEmpty;

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

template <class T>
bool ParseNumber(std::string_view text, T& out)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

DataNode::DataNode(std::string name, DataNode* parent) : m_Name(std::move(name)), m_Parent(parent) {}

DataNode::~DataNode() = default;

std::string DataNode::FullName() const
{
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
    return m_Value && ParseNumber(*m_Value, value) ? value : defaultValue;
}

void DataNode::SetInt(int value) { m_Value = std::to_string(value); }

bool DataNode::GetBool(bool defaultValue) const
{
    if (!m_Value) return defaultValue;
    const std::string_view text = Trim(*m_Value);
    if (EqualsNoCase(text, "true") || text == "1") return true;
    if (EqualsNoCase(text, "false") || text == "0") return false;
    return defaultValue;
}

void DataNode::SetBool(bool value) { m_Value = value ? "True" : "False"; }

float DataNode::GetFloat(float defaultValue) const
{
    float value = 0.0f;
    return m_Value && ParseNumber(*m_Value, value) ? value : defaultValue;
}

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
    m_Children.erase(it);
    return true;
}

void DataNode::Clear()
{
    m_Value.reset();
    m_Children.clear();
}

bool DataNode::IsValidName(std::string_view name)
{
    return !name.empty() && name.find(kPathSeparator) == std::string_view::npos;
}

}  // namespace fw
