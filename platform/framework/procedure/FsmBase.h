#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>

namespace fw {

// What every state machine shows without knowing its owner type: name, state, time in state and
// the named values states hand each other.
class FsmBase {
public:
    explicit FsmBase(std::string name) : m_Name(std::move(name)) {}
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;
    virtual ~FsmBase();

    const std::string& Name() const { return m_Name; }
    virtual std::type_index OwnerType() const = 0;
    virtual std::size_t StateCount() const = 0;
    virtual bool IsRunning() const = 0;
    bool IsDestroyed() const { return m_IsDestroyed; }
    // Type name of the current state; empty before Start and after destruction.
    virtual std::string CurrentStateName() const = 0;
    // Game time since the current state was entered.
    float CurrentStateTime() const { return m_CurrentStateTime; }

    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    // Leaves the current state as a shutdown, then destroys every state. Runs once.
    virtual void Shutdown() = 0;

    // Named int and int64 values, kept across state changes. Reading a value of the other width
    // converts when it fits; otherwise the default comes back.
    template <class T>
    void SetData(std::string_view name, T value)
    {
        static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>, "named values are int or int64");
        m_Data.insert_or_assign(std::string(name), Value(value));
    }
    template <class T>
    T GetData(std::string_view name, T defaultValue = T{}) const
    {
        static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>, "named values are int or int64");
        std::int64_t wide = 0;
        if (!Read(name, wide)) return defaultValue;
        if constexpr (std::is_same_v<T, int>) {
            if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return defaultValue;
        }
        return static_cast<T>(wide);
    }
    bool HasData(std::string_view name) const { return m_Data.find(name) != m_Data.end(); }
    bool RemoveData(std::string_view name);
    void RemoveAllData() { m_Data.clear(); }

protected:
    float m_CurrentStateTime = 0.0f;
    bool m_IsDestroyed = false;

private:
    using Value = std::variant<int, std::int64_t>;
    bool Read(std::string_view name, std::int64_t& out) const;

    std::string m_Name;
    std::map<std::string, Value, std::less<>> m_Data;
};

}  // namespace fw
