// Downloads to files from a loopback server: a file appears at its path only when whole, a
// download that breaks off or is refused by its finishing step leaves nothing behind, and the
// speed is the bytes of the last second of real time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/framework/net/DownloadComponent.h"
#include "tests/framework/WebRequestTestServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Record of one download's callbacks. Either a success or a failure sets ended, which is what
// RunUntil waits for.
struct Outcome {
    std::vector<std::string> calls;  // in order: start, update <n>, success <n>, failure <message>
    bool ended = false;
};

class DownloadComponentTest : public ::testing::Test {
protected:
    DownloadComponentTest()
    {
        // The process id and the fixture's address together keep simultaneous runs apart.
        m_Dir = fs::temp_directory_path() / ("longshot-download-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(m_Dir);
        // Short limits let the download that gets no answer fail well within the ten seconds that
        // RunUntil waits.
        m_Download.SetTimeout(2000ms, 300ms);
    }
    ~DownloadComponentTest() override
    {
        // Downloads are stopped before their directory is removed, so none can still write into
        // it.
        m_Download.Shutdown();
        std::error_code ec;
        fs::remove_all(m_Dir, ec);
    }

    // Builds a download whose callbacks record into outcome. They hold it by reference, so it must
    // outlive the download; the target path is copied.
    fw::DownloadInfo Info(const std::string& path, const fs::path& target, Outcome& outcome)
    {
        fw::DownloadInfo info;
        info.DownloadUri = m_Server.Url(path);
        info.DownloadPath = target;
        info.Callbacks.start = [&outcome](int) { outcome.calls.push_back("start"); };
        info.Callbacks.update = [&outcome](int, std::int64_t n) {
            outcome.calls.push_back("update " + std::to_string(n));
        };
        info.Callbacks.success = [&outcome, target](int, const fs::path& path, std::int64_t n) {
            EXPECT_EQ(path, target);
            outcome.calls.push_back("success " + std::to_string(n));
            outcome.ended = true;
        };
        info.Callbacks.failure = [&outcome](int, const std::string& message) {
            outcome.calls.push_back("failure " + message);
            outcome.ended = true;
        };
        return info;
    }

    void RunUntil(const Outcome& outcome)
    {
        // The deadline is real time, so a download that never ends fails the check below instead
        // of blocking the run.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!outcome.ended && std::chrono::steady_clock::now() < deadline) {
            m_Download.Update(1.0f / 60, 1.0f / 60);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(outcome.ended);
    }

    static std::string Read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Declared before the download component, so the server is still there when that is destroyed.
    test::WebRequestTestServer m_Server;
    fw::DownloadComponent m_Download;
    fs::path m_Dir;
};

TEST_F(DownloadComponentTest, FileAppearsWholeAfterStartAndUpdates)
{
    const std::string body(200000, 'r');
    m_Server.Put("/res/a.z", body);
    Outcome outcome;
    // The test does not create "sub"; the download has to make the directory itself.
    const fs::path target = m_Dir / "sub" / "a.bin";
    m_Download.AddDownload(Info("/res/a.z", target, outcome));
    // Adding a download calls nothing back; the callbacks come from Update.
    EXPECT_TRUE(outcome.calls.empty());
    RunUntil(outcome);

    ASSERT_GE(outcome.calls.size(), 3u);
    EXPECT_EQ(outcome.calls.front(), "start");
    EXPECT_EQ(outcome.calls.back(), "success 200000");
    // The last update reports the full size directly before the success, so progress shown to a
    // user reaches its end.
    EXPECT_EQ(outcome.calls[outcome.calls.size() - 2], "update 200000");
    EXPECT_EQ(Read(target), body);
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
    EXPECT_EQ(m_Download.TotalCount(), 0);
}

TEST_F(DownloadComponentTest, BrokenOrRefusedDownloadsLeaveNothingWhereTheyWouldBeUsed)
{
    m_Server.Put("/broken", std::string(100000, 'b'));
    m_Server.BreakOff("/broken", 5000);
    m_Server.Put("/long", std::string(1000, 'l'));
    m_Server.Put("/refused", "payload");
    m_Server.Put("/silent", "x");
    m_Server.NeverAnswer("/silent");

    struct Case {
        const char* path;
        std::int64_t maxLength;
        bool refuseInFinish;
    };
    // /long is one byte over its limit, 1000 against 999, while -1 sets no limit. /refused arrives
    // whole and fails only in its finishing step. /missing was never put on the server.
    const Case cases[] = {{"/broken", -1, false},
                          {"/long", 999, false},
                          {"/refused", -1, true},
                          {"/silent", -1, false},
                          {"/missing", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Outcome outcome;
        // The + 1 drops the leading slash, so "/broken" becomes "broken.bin"; with the slash the
        // name would be an absolute path.
        const fs::path target = m_Dir / (std::string(c.path + 1) + ".bin");
        fw::DownloadInfo info = Info(c.path, target, outcome);
        info.PartPath = m_Dir / "staging" / (std::string(c.path + 1) + ".part");
        info.MaxLength = c.maxLength;
        if (c.refuseInFinish) {
            // Runs while the data is still at its part path. The returned text refuses the file
            // and becomes the failure message unchanged.
            info.Finish = [](const fs::path& part, const fs::path&) {
                EXPECT_TRUE(fs::exists(part));
                return std::string("hash mismatch");
            };
        }
        m_Download.AddDownload(std::move(info));
        RunUntil(outcome);
        EXPECT_EQ(outcome.calls.back().rfind("failure ", 0), 0u) << outcome.calls.back();
        if (c.refuseInFinish) {
            EXPECT_EQ(outcome.calls.back(), "failure hash mismatch");
        }
        EXPECT_FALSE(fs::exists(target));
        // The part file must be gone as well, not only the target.
        EXPECT_FALSE(fs::exists(m_Dir / "staging" / (std::string(c.path + 1) + ".part")));
    }
}

TEST_F(DownloadComponentTest, RemovedDownloadIsNeverReported)
{
    m_Server.Put("/silent", "x");
    m_Server.NeverAnswer("/silent");
    // The second limit is raised from 300 ms to 30 s, so the unanswered download is still pending
    // when it is removed and does not end by itself.
    m_Download.SetTimeout(2000ms, 30000ms);
    Outcome outcome;
    const int id = m_Download.AddDownload(Info("/silent", m_Dir / "s.bin", outcome));
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(m_Download.RemoveDownload(id));
    // The id is gone after the first removal, so removing it again reports false.
    EXPECT_FALSE(m_Download.RemoveDownload(id));
    for (int i = 0; i < 20; ++i) {
        m_Download.Update(1.0f / 60, 1.0f / 60);
        std::this_thread::sleep_for(5ms);
    }
    // A start call is tolerated; an update, a success or a failure is not.
    for (const std::string& call : outcome.calls) EXPECT_EQ(call, "start");
    EXPECT_FALSE(outcome.ended);
    EXPECT_FALSE(fs::exists(m_Dir / "s.bin"));
}

TEST_F(DownloadComponentTest, SpeedIsTheBytesOfTheLastSecondOfRealTime)
{
    m_Server.Put("/a", std::string(30000, 'a'));
    Outcome outcome;
    const fs::path target = m_Dir / "a.bin";
    // The file is put in place without any call to Update, so the test can wait for it on disk and
    // then choose the length of every frame itself.
    m_Download.AddDownload(Info("/a", target, outcome));
    // No frame runs while the bytes arrive, so they all count in the next one.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!fs::exists(target) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(20ms);

    // The second argument is the real time and the only one that counts here: 30000 bytes in 0.5 s
    // give 60000 per second, although the first argument is zero.
    m_Download.Update(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(m_Download.CurrentSpeed(), 30000.0f / 0.5f);
    m_Download.Update(0.0f, 0.25f);
    EXPECT_FLOAT_EQ(m_Download.CurrentSpeed(), 30000.0f / 0.75f);
    // The window reaches back at least a second, so the bytes' frame still counts...
    m_Download.Update(0.0f, 0.5f);
    // The two newer frames cover only 0.25 + 0.5 = 0.75 s, so the oldest is still needed, and the
    // speed is 30000 / 1.25 = 24000.
    EXPECT_FLOAT_EQ(m_Download.CurrentSpeed(), 30000.0f / 1.25f);
    // ...until the frames after it alone cover a second.
    m_Download.Update(0.0f, 0.25f);
    // Now 0.25 + 0.5 + 0.25 reach one second without the first frame, and it drops out with all
    // its bytes. These fractions are exact as floats, so the sum meets the limit exactly.
    EXPECT_FLOAT_EQ(m_Download.CurrentSpeed(), 0.0f);
}

}  // namespace
