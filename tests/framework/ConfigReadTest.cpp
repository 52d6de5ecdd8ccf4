// The configuration read from an asset and the dictionary parse, each reported once as a load event
// carrying the asset name and the caller's user data.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/framework/base/LogCapture.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/LoadConfigFailureEventArgs.h"
#include "platform/framework/data/LoadConfigSuccessEventArgs.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/localization/LoadDictionaryFailureEventArgs.h"
#include "platform/framework/localization/LoadDictionarySuccessEventArgs.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace {

namespace fs = std::filesystem;

// Runs reads against real event and resource components and logs each load event twice over: as
// text in m_Reports and as the user data pointer in m_UserData. The same index in both lists
// belongs to the same event.
class ConfigReadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        m_Root = fs::temp_directory_path() / ("longshot-configread-" + std::to_string(::getpid()));
        fs::create_directories(m_Root);
        std::ofstream(m_Root / "Good.txt") << "A=1\nB = two\n";
        std::ofstream(m_Root / "Bad.txt") << "D=1\nno equals\nC=3\n";
        m_Resources.AddAssetRoot(m_Root);
        m_Events.Subscribe<fw::LoadConfigSuccessEventArgs>(
            [this](const void*, const fw::LoadConfigSuccessEventArgs& e) {
                m_Reports.push_back("ok " + e.ConfigAssetName());
                m_UserData.push_back(e.UserData());
            });
        m_Events.Subscribe<fw::LoadConfigFailureEventArgs>(
            [this](const void*, const fw::LoadConfigFailureEventArgs& e) {
                m_Reports.push_back("failed " + e.ConfigAssetName() + ": " + e.ErrorMessage());
                m_UserData.push_back(e.UserData());
            });
    }
    void TearDown() override
    {
        // Loading stops before the directory it reads from is deleted.
        m_Resources.Shutdown();
        std::error_code ec;
        fs::remove_all(m_Root, ec);
    }
    // Pumps frames until the given total number of reports has arrived, counted from the start of
    // the test and not from this call.
    void RunUntilReported(std::size_t reports)
    {
        // The bound of 2000 turns with a 1 ms sleep gives up after two seconds or more, so a read
        // that is never reported fails the test instead of hanging it.
        for (int i = 0; i < 2000 && m_Reports.size() < reports; ++i) {
            m_Events.Update(0.016f, 0.016f);
            m_Resources.Update(0.016f, 0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more event pass lets a surplus report land, so the size checks can notice a read
        // that was reported twice.
        m_Events.Update(0.016f, 0.016f);
    }

    fs::path m_Root;
    fw::EventComponent m_Events;
    fw::ResourceComponent m_Resources;
    std::vector<std::string> m_Reports;
    std::vector<void*> m_UserData;
};

TEST_F(ConfigReadTest, EachReadReportsOnceWithItsUserData)
{
    // Takes in the log output that the bad and missing files are expected to cause.
    fw::LogCapture log;
    fw::ConfigComponent config(m_Events, m_Resources);
    // Only the addresses of these three matter. Being distinct, they show that each report carries
    // the pointer of its own read.
    int good = 0;
    int bad = 0;
    int missing = 0;
    config.ReadData("Good.txt", 0, &good);
    // Waiting for each report before the next read fixes the order, which the indexed checks below
    // rely on.
    RunUntilReported(1);
    config.ReadData("Bad.txt", 0, &bad);
    RunUntilReported(2);
    config.ReadData("Missing.txt", 0, &missing);
    RunUntilReported(3);
    ASSERT_EQ(m_Reports.size(), 3u);
    EXPECT_EQ(m_Reports[0], "ok Good.txt");
    // A half-read configuration is a failure, though its good lines are in.
    EXPECT_EQ(m_Reports[1], "failed Bad.txt: line 2 is not key=value");
    // rfind with position 0 matches only at the start, so the rest of the message may vary.
    EXPECT_EQ(m_Reports[2].rfind("failed Missing.txt: can not load the asset", 0), 0u) << m_Reports[2];
    EXPECT_EQ(m_UserData, (std::vector<void*>{&good, &bad, &missing}));
    EXPECT_EQ(config.GetString("B"), "two");
    EXPECT_EQ(config.GetInt("C"), 3);
    // The values were copied into the configuration, and the asset was released after parsing.
    EXPECT_FALSE(m_Resources.IsAssetLoaded("Good.txt"));
}

TEST_F(ConfigReadTest, AnswerArrivingAfterTheComponentIsGoneIsDropped)
{
    fw::LogCapture log;
    auto config = std::make_unique<fw::ConfigComponent>(m_Events, m_Resources);
    config->ReadData("Good.txt", 0, nullptr);
    // No frame has run since the read was requested, so its answer can only come once the
    // component is destroyed.
    config.reset();
    // No report is expected, so this runs through all its turns and takes at least two seconds.
    RunUntilReported(1);
    EXPECT_TRUE(m_Reports.empty());
}

TEST_F(ConfigReadTest, WithoutServicesNothingIsRequested)
{
    fw::LogCapture log;
    // Built without the event and resource components, this configuration has nothing to load or
    // report through.
    fw::ConfigComponent config;
    config.ReadData("Good.txt", 0, nullptr);
    RunUntilReported(1);
    EXPECT_TRUE(m_Reports.empty());
    EXPECT_FALSE(config.HasConfig("A"));
}

TEST_F(ConfigReadTest, DictionaryReadReportsItsAssetName)
{
    fw::LogCapture log;
    std::vector<std::string> reports;
    m_Events.Subscribe<fw::LoadDictionarySuccessEventArgs>(
        [&](const void*, const fw::LoadDictionarySuccessEventArgs& e) {
            reports.push_back("ok " + e.DictionaryAssetName());
        });
    m_Events.Subscribe<fw::LoadDictionaryFailureEventArgs>(
        [&](const void*, const fw::LoadDictionaryFailureEventArgs& e) {
            reports.push_back("failed " + e.DictionaryAssetName());
        });
    // Takes only the event component: the dictionary text is handed in directly, and the name
    // serves just to label the report.
    fw::LocalizationComponent localization(m_Events);
    EXPECT_TRUE(localization.ReadDictionary("Texts.txt", "1\tPlay\n", nullptr));
    // Text without the tab between key and value is refused, and the failure is reported as an
    // event besides the false result.
    EXPECT_FALSE(localization.ReadDictionary("Broken.txt", "no tab here", nullptr));
    m_Events.Update(0.016f, 0.016f);
    EXPECT_EQ(reports, (std::vector<std::string>{"ok Texts.txt", "failed Broken.txt"}));
}

}  // namespace
