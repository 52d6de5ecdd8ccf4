#pragma once
// The table of the game's event classes: for each, how to make one, how to read it back as text,
// and what a fresh, a created and a cleared instance read.
#include <any>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/progress/LevelData.h"
#include "game/models/TargetSerializableData.h"
#include "platform/engine/Math.h"
#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/events/EventArgs.h"

namespace event_args_test {

using namespace game;

// Values the cases hand to Create, recognisable in the descriptions.
inline const DRLevel kLevelRow;
inline const LevelData kLevel(kLevelRow, nullptr);
inline const TargetSerializableData kPoint;
struct ShownLogic {};
struct OtherLogic {};

// One readable text per payload value, so each case states its three states as plain strings.
inline std::string Text(const void* p)
{
    if (p == nullptr) return "none";
    if (p == &kLevel) return "level";
    if (p == &kPoint) return "point";
    return "other";
}
inline std::string Text(const std::any& a)
{
    if (!a.has_value()) return "none";
    if (const int* i = std::any_cast<int>(&a)) return "int " + std::to_string(*i);
    return "value";
}
template <class F>
std::string Set(const F& f)
{
    return f ? "set" : "empty";
}
inline std::string Text(const eng::Vec3& v)
{
    std::ostringstream out;
    out << "(" << v.x << "," << v.y << "," << v.z << ")";
    return out.str();
}
template <class E>
int Num(E e)
{
    return static_cast<int>(e);
}

struct Case {
    std::string name;
    // Empties the class's pool, so the next Acquire makes a fresh instance.
    std::function<void()> dropPool;
    std::function<fw::PoolPtr<fw::EventArgs>()> acquire;
    std::function<fw::PoolPtr<fw::EventArgs>()> create;
    std::function<std::string(const fw::EventArgs&)> describe;
    int eventId;
    std::string fresh;    // a new instance
    std::string created;  // after Create with the case's arguments
    std::string cleared;  // after Clear of that instance
};

template <class T>
Case Make(std::string name, std::function<fw::PoolPtr<T>()> create, std::function<std::string(const T&)> describe,
          std::string fresh, std::string created, std::string cleared)
{
    return Case{std::move(name),
                [] { fw::ReferencePool::RemoveAll<T>(); },
                [] { return fw::PoolPtr<fw::EventArgs>(fw::ReferencePool::Acquire<T>()); },
                [create] { return fw::PoolPtr<fw::EventArgs>(create()); },
                [describe](const fw::EventArgs& e) { return describe(dynamic_cast<const T&>(e)); },
                T::EventId(),
                std::move(fresh),
                std::move(created),
                std::move(cleared)};
}

// The level and battle events, and those of the menus, the economy and the daily features.
std::vector<Case> BattleCases();
std::vector<Case> MenuCases();

inline std::vector<Case> Cases()
{
    std::vector<Case> cases = BattleCases();
    for (Case& c : MenuCases()) cases.push_back(std::move(c));
    return cases;
}

}  // namespace event_args_test
