#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// One node of the data-node tree: a name, a text value or none, and children kept in the order
// they were added. Paths join names with '.', so names never contain one. Main thread only.
class DataNode {
public:
    static constexpr char kPathSeparator = '.';

    explicit DataNode(std::string name, DataNode* parent = nullptr);
    DataNode(const DataNode&) = delete;
    DataNode& operator=(const DataNode&) = delete;
    ~DataNode();

    const std::string& Name() const { return m_Name; }
    // Path from below the root, e.g. "Player.Coin"; empty for the root.
    std::string FullName() const;
    DataNode* Parent() const { return m_Parent; }

    bool HasValue() const { return m_Value.has_value(); }
    // The text; empty when there is none.
    const std::string& GetString() const;
    std::string GetString(std::string_view defaultValue) const;
    void SetString(std::string value) { m_Value = std::move(value); }
    // Typed helpers over the text. A missing or unparsable text gives the default. Booleans are
    // written True/False and read case-insensitively (1 and 0 too); floats round-trip exactly.
    int GetInt(int defaultValue = 0) const;
    void SetInt(int value);
    bool GetBool(bool defaultValue = false) const;
    void SetBool(bool value);
    float GetFloat(float defaultValue = 0.0f) const;
    void SetFloat(float value);
    void ClearValue() { m_Value.reset(); }

    std::size_t ChildCount() const { return m_Children.size(); }
    DataNode* GetChild(std::size_t index) const;
    DataNode* GetChild(std::string_view name) const;
    // Finds the child or appends it; nullptr (and logged) for a name that is empty or holds '.'.
    DataNode* GetOrAddChild(std::string_view name);
    std::vector<DataNode*> GetAllChildren() const;
    // Pointers into the removed subtree dangle afterwards.
    bool RemoveChild(std::string_view name);
    // Drops the value and every child.
    void Clear();

    static bool IsValidName(std::string_view name);

private:
    std::string m_Name;
    DataNode* m_Parent;
    std::optional<std::string> m_Value;
    std::vector<std::unique_ptr<DataNode>> m_Children;
};

}  // namespace fw
