// The executable's window choices, run as a person would run it on a machine without a display.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <stb_image.h>

namespace {

// The status stays -1 when no pipe could be opened or the command did not exit normally, so no
// expected exit code matches it by accident.
struct Outcome {
    int status = -1;
    std::string output;
};

// Without SDL_VIDEODRIVER, as on a machine where SDL falls back to its offscreen driver by itself.
Outcome Longshot(const std::string& args)
{
    // The fallback is a relative path, so without the variable the tests must run from the
    // directory that holds build.
    const char* build = std::getenv("LONGSHOT_BUILD_DIR");
    const std::string exe = std::string(build ? build : "build") + "/app/longshot";
    // The shell splits args into options, and 2>&1 puts the error stream into the same output the
    // tests search and print.
    const std::string cmd = "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " + exe + " " + args + " 2>&1";
    Outcome run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    // The output is read to its end first, so the program never blocks on a full pipe. pclose then
    // waits for it and returns an encoded wait status, from which the exit code must be extracted.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class App : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        // A random suffix keeps test processes running side by side out of each other's
        // directories.
        dir = std::filesystem::temp_directory_path() / ("longshot-app-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        // The error_code form does not throw, so a failed cleanup cannot fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string DataDir() const { return "--data-dir " + (dir / "data").string(); }
    std::filesystem::path dir;
};

TEST_F(App, WithoutADisplayItRunsHeadlessAndSaysSo)
{
    const Outcome run = Longshot("--frames 3 " + DataDir());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("starting headless (no display"), std::string::npos) << run.output;
}

TEST_F(App, AScreenshotIsDrawnOffscreenAtTheDrawableSize)
{
    struct Case {
        const char* window;
        int w, h;
    };
    // The empty window option checks the default size of 540x960.
    for (const Case& c : {Case{"", 540, 960}, Case{"--window 270x480", 270, 480}}) {
        SCOPED_TRACE(c.window);
        const auto shot = dir / "shot.png";
        // Both cases write to the same path; a picture left by the first must not stand in for one
        // the second failed to write.
        std::filesystem::remove(shot);
        const Outcome run =
            Longshot(std::string(c.window) + " --frames 5 --screenshot " + shot.string() + " " + DataDir());
        ASSERT_EQ(run.status, 0) << run.output;
        int w = 0, h = 0, n = 0;
        // stbi_info reads the size from the header without decoding the pixels, and returns 1 on
        // success.
        ASSERT_EQ(stbi_info(shot.string().c_str(), &w, &h, &n), 1) << run.output;
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

TEST_F(App, AScreenshotIsRefusedWhenHeadlessIsAsked)
{
    const Outcome run = Longshot("--headless --frames 1 --screenshot " + (dir / "x.png").string() + " " + DataDir());
    // Refusal needs both the exit code 2 and no file left behind.
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
}

}  // namespace
