#include "tests/support/TestGame.h"

#include <atomic>
#include <random>
#include <system_error>

namespace test {

TempDir::TempDir()
{
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        m_Path = base / ("longshot-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
        std::error_code ec;
        if (std::filesystem::create_directory(m_Path, ec)) break;
    }
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
}

TestGame::TestGame(game::LaunchOptions options) : m_Options(std::move(options))
{
    if (m_Options.DataDir.empty()) {
        m_OwnDir = std::make_unique<TempDir>();
        m_Options.DataDir = m_OwnDir->Path();
    }
    m_App = std::make_unique<game::GameApp>(m_Options);
}

TestGame::~TestGame() { m_App.reset(); }

void TestGame::Step(int frames, float dt)
{
    for (int i = 0; i < frames; ++i) m_App->Tick(dt);
}

void TestGame::Restart(const std::function<void()>& betweenRuns)
{
    m_App->Quit();
    m_App.reset();
    if (betweenRuns) betweenRuns();
    m_App = std::make_unique<game::GameApp>(m_Options);
}

}  // namespace test
