/*
 * Runs the game without a device for tests: a TestGame puts a simulated Android side behind the
 * Bridge, picks a data folder, builds the app on both and then advances it only when a test calls
 * Step or one of the touch helpers. The helpers queue input first and step afterwards, so a touch
 * is seen by the very frame they run. The Android side and the folder outlive the app, which lets
 * Restart bring up a second run on the same state.
 */
#include "tests/support/TestGame.h"

#include <algorithm>
#include <atomic>
#include <random>
#include <system_error>

#include "platform/android/Bridge.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

namespace test {

TempDir::TempDir()
{
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        // A random part and a process-wide counter make up the name, so two folders made in one
        // run differ even if the random device repeats itself.
        m_Path = base / ("longshot-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
        std::error_code ec;
        // True only when the call itself made the folder; a name already taken leads to another
        // try, so the destructor never deletes a folder that was there before.
        if (std::filesystem::create_directory(m_Path, ec)) break;
    }
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}

namespace {

// The simulated Android sides the harness made; any other one was installed by the test itself.
std::vector<std::weak_ptr<android::SimulatedBackend>>& HarnessMade()
{
    static std::vector<std::weak_ptr<android::SimulatedBackend>> made;
    return made;
}

// The test's own simulated Android side when it installed one, else a fresh one for this game.
std::shared_ptr<android::SimulatedBackend> AndroidFor()
{
    auto current = std::dynamic_pointer_cast<android::SimulatedBackend>(android::Bridge::Current());
    auto& made = HarnessMade();
    std::erase_if(made, [](const auto& weak) { return weak.expired(); });
    const bool ours = std::any_of(made.begin(), made.end(), [&](const auto& weak) { return weak.lock() == current; });
    // A back end another TestGame put in counts as ours and is not reused, so two games alive at
    // once don't share one; only a simulated side the test installed itself is handed on.
    if (current && !ours && android::Bridge::IsInstalled()) return current;
    auto fresh = std::make_shared<android::SimulatedBackend>();
    made.push_back(fresh);
    return fresh;
}

}  // namespace

// Members initialise in the order they are declared, and the steps depend on it: AndroidFor looks
// at the back end in place and IsInstalled is read before Install replaces it.
TestGame::TestGame(game::LaunchOptions options)
    : m_Android(AndroidFor()),
      m_PreviousInstalled(android::Bridge::IsInstalled()),
      m_PreviousAndroid(android::Bridge::Install(m_Android)),
      m_Options(std::move(options))
{
    // The chosen folder is written back into the options, so Restart, which builds from them
    // again, finds the same data.
    if (m_Options.DataDir.empty()) {
        m_OwnDir = std::make_unique<TempDir>();
        m_Options.DataDir = m_OwnDir->Path();
    }
    m_App = std::make_unique<game::GameApp>(m_Options);
}

TestGame::~TestGame()
{
    // The game goes while its own Android side is still installed, so whatever its shutdown asks
    // of the Bridge doesn't land on the previous back end.
    m_App.reset();
    // A test's own back end goes back in; the one made when none was installed stays made.
    android::Bridge::Install(m_PreviousInstalled ? m_PreviousAndroid : nullptr);
}

void TestGame::Step(int frames, float dt)
{
    for (int i = 0; i < frames; ++i) m_App->Tick(dt);
}

void TestGame::Tap(glm::vec2 point)
{
    eng::Input& input = m_App->Engine().GetInput();
    input.QueueTouch({0, point, glm::vec2(0.0f), eng::TouchPhase::Began});
    input.QueueTouch({0, point, glm::vec2(0.0f), eng::TouchPhase::Ended});
    Step();
}

void TestGame::Press(glm::vec2 point)
{
    m_App->Engine().GetInput().QueueTouch({0, point, glm::vec2(0.0f), eng::TouchPhase::Began});
    Step();
}

void TestGame::Release(glm::vec2 point)
{
    m_App->Engine().GetInput().QueueTouch({0, point, glm::vec2(0.0f), eng::TouchPhase::Ended});
    Step();
}

void TestGame::Move(glm::vec2 from, glm::vec2 to)
{
    m_App->Engine().GetInput().QueueMove(0, to, to - from);
    Step();
}

void TestGame::Drag(glm::vec2 from, glm::vec2 to, int frames)
{
    Press(from);
    glm::vec2 last = from;
    for (int i = 1; i <= frames; ++i) {
        // Worked out from the start point each time, so rounding doesn't build up: 0 to 100 over 4
        // frames gives 25, 50, 75, 100. With the press and the lift that drag takes 6 frames; with
        // 0 frames it is a press and a lift alone.
        const glm::vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        Move(last, p);
        last = p;
    }
    Release(to);
}

void TestGame::Restart(const std::function<void()>& betweenRuns)
{
    // The old run is shut down and destroyed before the hook and before the new app opens the
    // folder, so two apps never hold the same data at once.
    m_App->Quit();
    m_App.reset();
    if (betweenRuns) betweenRuns();
    m_App = std::make_unique<game::GameApp>(m_Options);
}

}  // namespace test
