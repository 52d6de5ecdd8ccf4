#pragma once
// Name tables of the id enumerations: table cells and other rows name sounds, texts and forms by
// their member names, and logs name ids the same way.
#include <optional>
#include <span>
#include <string_view>

namespace game {

template <class E>
struct EnumName {
    E Value;
    std::string_view Name;
};

template <class E>
std::string_view NameOfMember(std::span<const EnumName<E>> members, E value)
{
    for (const auto& member : members) {
        if (member.Value == value) {
            return member.Name;
        }
    }
    return {};
}

template <class E>
std::optional<E> MemberOfName(std::span<const EnumName<E>> members, std::string_view name)
{
    for (const auto& member : members) {
        if (member.Name == name) {
            return member.Value;
        }
    }
    return std::nullopt;
}

}  // namespace game
