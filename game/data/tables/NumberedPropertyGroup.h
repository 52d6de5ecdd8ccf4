#pragma once
// The (number, value) pairs of the columns whose names share a prefix and end in a number, such as
// IsMp3 under IsMp, in column order. Looking up a number that is absent, or a position outside the
// pairs, throws std::out_of_range naming it: a caller asking for a column the row does not have is a
// programming error, not a data fault.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

template <class T>
class NumberedPropertyGroup {
public:
    explicit NumberedPropertyGroup(std::string_view prefix) : m_Prefix(prefix) {}

    void Clear() { m_Pairs.clear(); }
    void Add(int number, T value) { m_Pairs.emplace_back(number, std::move(value)); }

    const T& Get(int number) const
    {
        for (const auto& [n, value] : m_Pairs) {
            if (n == number) {
                return value;
            }
        }
        throw std::out_of_range("no property " + m_Prefix + std::to_string(number));
    }

    const T& GetAt(int index) const
    {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range("no property of " + m_Prefix + " at index " + std::to_string(index));
        }
        return m_Pairs[static_cast<std::size_t>(index)].second;
    }

    int Count() const { return static_cast<int>(m_Pairs.size()); }

private:
    std::string m_Prefix;
    std::vector<std::pair<int, T>> m_Pairs;
};

}  // namespace game
