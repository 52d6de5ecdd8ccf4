#pragma once

namespace game {

// Base of every game-wide service: exactly one instance of T, made on first use and kept for the
// whole run. The first use is thread-safe, so two threads racing for it still get one instance.
// T may keep its constructor private by befriending GameSingleton<T>:
//
//     class AdManager : public GameSingleton<AdManager> {
//         friend class GameSingleton<AdManager>;
//         AdManager() = default;
//     };
template <class T>
class GameSingleton {
public:
    GameSingleton(const GameSingleton&) = delete;
    GameSingleton& operator=(const GameSingleton&) = delete;

    static T& Instance()
    {
        static T instance;
        return instance;
    }

protected:
    GameSingleton() = default;
    ~GameSingleton() = default;
};

}  // namespace game
