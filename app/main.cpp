// longshot: the game's executable. Boots the engine and the framework and runs frames.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "game/frame/procedures/GameApp.h"
#include "game/frame/procedures/GameLog.h"
#include "platform/engine/Engine.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

// Ctrl-C or a termination request ends the run like a quit, so the progress is saved.
std::atomic<bool> g_Stop{false};
extern "C" void OnStopSignal(int) { g_Stop = true; }

void PrintHelp()
{
    std::puts(
        "usage: longshot [options]\n"
        "  --headless              run without a window (the only mode so far)\n"
        "  --frames N              stop after N frames (default: run until quit)\n"
        "  --data-dir DIR          where progress and settings are kept\n"
        "                          (default: $XDG_DATA_HOME/longshot or ~/.local/share/longshot)\n"
        "  --resource-mode MODE    editor | package | updatable (default: editor)\n"
        "  --assets DIR            asset root (default: the source tree's assets)\n"
        "  --debug                 turn the debug form on\n"
        "  --level N               start level N once the menu is up (it becomes the\n"
        "                          current level, as the debug form would set it)\n"
        "  --help                  this text\n"
        "  --version               the version");
}

std::filesystem::path DefaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "longshot";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "longshot";
    return std::filesystem::current_path() / "longshot-data";
}

std::optional<long> ParseCount(std::string_view text)
{
    try {
        size_t used = 0;
        const long n = std::stol(std::string(text), &used);
        if (used != text.size() || n < 0) return std::nullopt;
        return n;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    game::LaunchOptions options;
    options.dataDir = DefaultDataDir();
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "longshot: %s needs a value\n", argv[i]);
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--version") {
            std::puts("longshot " LONGSHOT_VERSION);
            return 0;
        } else if (arg == "--headless") {
            // No window back end yet: every run is headless.
        } else if (arg == "--debug") {
            options.debug = true;
        } else if (arg == "--frames") {
            auto v = value();
            auto n = v ? ParseCount(*v) : std::nullopt;
            if (!n) {
                std::fprintf(stderr, "longshot: --frames takes a count\n");
                return 2;
            }
            frames = *n;
        } else if (arg == "--level") {
            auto v = value();
            auto n = v ? ParseCount(*v) : std::nullopt;
            if (!n || *n < 1 || *n > std::numeric_limits<int>::max()) {
                std::fprintf(stderr, "longshot: --level takes a level number from 1\n");
                return 2;
            }
            options.startLevel = static_cast<int>(*n);
        } else if (arg == "--data-dir") {
            auto v = value();
            if (!v) return 2;
            options.dataDir = std::string(*v);
        } else if (arg == "--assets") {
            auto v = value();
            if (!v) return 2;
            options.assetRoot = std::string(*v);
        } else if (arg == "--resource-mode") {
            auto v = value();
            if (!v || (*v != "editor" && *v != "package" && *v != "updatable")) {
                std::fprintf(stderr, "longshot: --resource-mode is editor, package or updatable\n");
                return 2;
            }
            options.resourceMode = std::string(*v);
        } else {
            std::fprintf(stderr, "longshot: unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
    }

    game::GameLog::LogInfo("longshot {} starting headless (no window back end yet); data in {}", LONGSHOT_VERSION,
                           options.dataDir.string());
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    game::GameApp app(options);
    // A counted run goes as fast as it can; an open-ended one keeps real time. A quit asked for in
    // the game (e.g. from the update dialogs) ends the run after its frame.
    const auto frameTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<float>(kHeadlessFrame));
    auto next = std::chrono::steady_clock::now();
    for (long frame = 0; (frames < 0 || frame < frames) && !app.Engine().QuitRequested() && !g_Stop; ++frame) {
        app.Tick(kHeadlessFrame);
        if (frames < 0) {
            next += frameTime;
            std::this_thread::sleep_until(next);
        }
    }
    app.Quit();
    game::GameLog::LogInfo("longshot stopped");
    return 0;
}
