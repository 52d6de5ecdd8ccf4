/*
 * Checks formatting, level filtering and capturing of log lines. The level and the sink are shared
 * by the whole process, so the fixture restores the level after each test and each capture gives
 * the sink back when it goes out of scope. The last case logs from several threads at once.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/framework/base/Log.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using fw::Log;
using fw::LogLevel;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { m_Level = Log::GetLevel(); }
    void TearDown() override { Log::SetLevel(m_Level); }
    LogLevel m_Level{};
};

TEST_F(LogTest, FormatsAndCapturesEachLevel)
{
    fw::LogCapture capture;
    // The lowest level used here, so that all four lines pass the filter.
    Log::SetLevel(LogLevel::Debug);
    Log::Debug("d {}", 1);
    Log::Info("i {}", "two");
    Log::Warning("w {:.1f}", 3.0);
    Log::Error("e {}", 'x');
    ASSERT_EQ(capture.Lines().size(), 4u);
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "d 1"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "i two"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "w 3.0"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "e x"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "d 1"));
}

TEST_F(LogTest, LinesBelowTheLevelAreDropped)
{
    fw::LogCapture capture;
    Log::SetLevel(LogLevel::Warning);
    Log::Debug("hidden");
    Log::Info("hidden");
    Log::Warning("shown");
    Log::Error("shown");
    EXPECT_EQ(capture.Count(LogLevel::Debug) + capture.Count(LogLevel::Info), 0u);
    // One line from each of the two levels that pass, which makes two.
    EXPECT_EQ(capture.Count(LogLevel::Warning, "shown") + capture.Count(LogLevel::Error, "shown"), 2u);
}

TEST_F(LogTest, NestedCapturesRestoreTheOuterSink)
{
    fw::LogCapture outer;
    {
        fw::LogCapture inner;
        Log::Error("inner only");
        EXPECT_TRUE(inner.Contains(LogLevel::Error, "inner only"));
    }
    // The inner capture is gone by now, so this line reaches the outer one, which never saw the
    // inner message.
    Log::Error("outer again");
    EXPECT_FALSE(outer.Contains(LogLevel::Error, "inner only"));
    EXPECT_TRUE(outer.Contains(LogLevel::Error, "outer again"));
}

TEST_F(LogTest, LinesFromManyThreadsAllArrive)
{
    fw::LogCapture capture;
    // Keeps the 800 lines off the console, while the capture still receives them.
    Log::SetConsoleEnabled(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) Log::Info("thread {} line {}", t, i);
        });
    }
    // All threads must finish before counting: 4 threads with 200 lines each give 800.
    for (auto& thread : threads) thread.join();
    Log::SetConsoleEnabled(true);
    EXPECT_EQ(capture.Count(LogLevel::Info, "thread "), 800u);
}

}  // namespace
