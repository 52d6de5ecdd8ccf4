#pragma once
// A game on a fake clock, started in a chosen zone at a chosen local moment and stepped into the
// menu; the managers of the daily features and the progress store at hand.
#include <string>

#include "game/procedures/ProcedureMenu.h"
#include "game/data/progress/DataManagers.h"
#include "tests/game/frame/ProcedureTestSupport.h"
#include "tests/support/FakeClock.h"

namespace test {

struct LocalMoment {
    int year, month, day, hour, minute = 0, second = 0;
};

class DailyGame {
public:
    explicit DailyGame(const std::string& zone = FakeClock::kCentralEurope, LocalMoment start = {2026, 1, 10, 12})
        : clock(zone), m_Start(clock, start)
    {
        Enter();
    }

    // Quits (the progress is saved), moves the clock to `at` and starts again on the same data.
    void RestartAt(LocalMoment at)
    {
        game.Restart([&] { SetLocal(clock, at); });
        Enter();
    }
    void Restart()
    {
        game.Restart();
        Enter();
    }

    template <class T>
    T& Get()
    {
        return *game::GetDataManager<T>();
    }
    game::PlayerDataCenter& Store() { return *game::GetPlayerData(); }

    FakeClock clock;

private:
    static void SetLocal(FakeClock& clock, LocalMoment at)
    {
        clock.SetLocal(at.year, at.month, at.day, at.hour, at.minute, at.second);
    }
    // Sets the clock before the game below is made.
    struct Start {
        Start(FakeClock& clock, LocalMoment at) { SetLocal(clock, at); }
    } m_Start;

public:
    TestGame game;
    bool inMenu = false;

private:
    void Enter()
    {
        ReadAssetsInUpdate(game);
        inMenu = StepUntilProcedure<game::ProcedureMenu>(game);
    }
};

}  // namespace test
