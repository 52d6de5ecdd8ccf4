#pragma once
// Boots the whole game headless in a temporary data folder and steps it frame by frame with an
// explicit dt, as a player's device would run it.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "game/procedures/GameApp.h"
#include "platform/android/SimulatedBackend.h"
#include "platform/framework/base/LogCapture.h"

namespace test {

// A folder under the system's temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

class TestGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Starts in a fresh temporary data folder, or in `dataDir` when given (to start again on the
    // same saved data).
    explicit TestGame(game::LaunchOptions options = {});
    ~TestGame();

    game::GameApp& App() { return *m_App; }
    // The Android side this game talks to, for the test to script and read: the simulated one the
    // test installed, else a fresh one for this game, kept across its restarts.
    android::SimulatedBackend& Android() { return *m_Android; }
    const std::filesystem::path& DataDir() const { return m_Options.DataDir; }
    fw::LogCapture& Log() { return m_Log; }

    void Step(int frames = 1, float dt = kFrame);
    // One finger on the engine's input, a frame at a time, as the window back end feeds it (points
    // in the interface's screen pixels, y up): a tap is its touch-down and lift in one frame; a
    // drag presses at `from`, moves in equal steps to `to` over `frames` frames (each move with
    // the look axes it gives) and lifts there.
    void Tap(glm::vec2 point);
    void Press(glm::vec2 point);
    void Release(glm::vec2 point);
    // The pressed finger moves from one point to another during one frame.
    void Move(glm::vec2 from, glm::vec2 to);
    void Drag(glm::vec2 from, glm::vec2 to, int frames);
    // Steps until the predicate holds or `maxFrames` have run; true when it held.
    template <class Pred>
    bool StepUntil(Pred&& pred, int maxFrames = 600, float dt = kFrame)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step(1, dt);
        }
        return pred();
    }
    // Ends the run as a quit does and starts a new one on the same data folder; `betweenRuns`
    // runs while no game is up (to move the clock, say).
    void Restart(const std::function<void()>& betweenRuns = {});

private:
    std::shared_ptr<android::SimulatedBackend> m_Android;
    bool m_PreviousInstalled = false;
    std::shared_ptr<android::Backend> m_PreviousAndroid;
    std::unique_ptr<TempDir> m_OwnDir;
    game::LaunchOptions m_Options;
    fw::LogCapture m_Log;
    std::unique_ptr<game::GameApp> m_App;
};

}  // namespace test
