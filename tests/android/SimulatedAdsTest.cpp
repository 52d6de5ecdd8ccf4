/*
 * Plays scripted ads and analytics calls through a SimulatedBackend and compares the callbacks,
 * banner changes and file lines that result. A test sets its script or presenter first, makes the
 * calls, and waits in WaitIdle before it reads anything, because the answers arrive on another
 * thread. Started gives the ad tests a backend whose init answer has already been consumed, and
 * Heard collects the callbacks as text lines. The analytics tests write into a temporary Folder
 * and read the JSON lines back from it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/android/AdType.h"
#include "platform/android/AnalyticsFile.h"
#include "platform/android/SimulatedBackend.h"

namespace {

using android::AdScript;
using android::AdType;
using android::SimulatedBackend;
using namespace std::chrono_literals;

struct Folder {
    // The test's name is part of the path, so two tests of one run do not share a folder.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("longshot-android-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder() { std::filesystem::create_directories(path); }
    ~Folder()
    {
        // The error_code overload reports a failure instead of throwing; an exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    const std::filesystem::path& Path() const { return path; }
};

// Flattens each callback to one line, the method followed by its arguments with a space before
// each, such as "OnLoad_Finish Banner strip" for the arguments Banner and strip. Callbacks arrive
// on the backend's thread while the test reads on its own, hence the mutex.
class Heard : public android::GameCallbackListener {
public:
    void OnAndroidCallback(const std::string& method, const std::vector<std::string>& args) override
    {
        std::string line = method;
        for (const std::string& arg : args) line += " " + arg;
        const std::lock_guard lock(m_Mutex);
        m_Lines.push_back(line);
    }
    std::vector<std::string> Lines()
    {
        const std::lock_guard lock(m_Mutex);
        // Reading also empties the list, so each call returns just the callbacks since the
        // previous one.
        return std::exchange(m_Lines, {});
    }

private:
    std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
};

struct Started {
    SimulatedBackend android;
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    Started()
    {
        android.InitAds(heard);
        EXPECT_TRUE(android.WaitIdle());
        // Takes the init line out of the list, so that later expectations start with the first ad
        // callback.
        EXPECT_EQ(heard->Lines(), std::vector<std::string>{"OnInit_Success"});
    }
    // Runs one full round and returns its callbacks. The wait between loading and showing matters:
    // without it the show could come before the load has been answered. With loads at 2 and
    // FailNextLoads at 1, the first load uses up the failure and the second leaves an ad to show.
    std::vector<std::string> Play(std::string_view type, const AdScript& script, int loads = 1)
    {
        android.SetAdScript(type, script);
        for (int i = 0; i < loads; ++i) android.LoadAd(type, "unit");
        EXPECT_TRUE(android.WaitIdle());
        android.ShowAd(type, "unit");
        EXPECT_TRUE(android.WaitIdle());
        return heard->Lines();
    }
};

TEST(SimulatedAds, EachScriptAnswersAsAnAndroidSideWould)
{
    const std::string rv(AdType::RewardVideo);
    AdScript unrewarded;
    unrewarded.Rewarded = false;
    AdScript failOnce;
    failOnce.FailNextLoads = 1;
    AdScript failAll;
    failAll.FailAllLoads = true;
    AdScript showFails;
    showFails.ShowFails = true;
    // Copied from showFails, so both flags are set: the show reports its exception and a close
    // with reward still follows.
    AdScript late = showFails;
    late.LateClose = true;
    AdScript twice;
    twice.DuplicateClose = true;
    struct Case {
        const char* name;
        AdScript script;
        int loads;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"watched", {}, 1, {"OnLoad_Finish " + rv + " unit", "On_Display " + rv, "OnVedio_Close " + rv + " unit true"}},
        {"no reward",
         unrewarded,
         1,
         {"OnLoad_Finish " + rv + " unit", "On_Display " + rv, "OnVedio_Close " + rv + " unit false"}},
        {"first load fails",
         failOnce,
         2,
         {"On_Exception " + rv + " load failed: unit", "OnLoad_Finish " + rv + " unit", "On_Display " + rv,
          "OnVedio_Close " + rv + " unit true"}},
        {"every load fails",
         failAll,
         2,
         {"On_Exception " + rv + " load failed: unit", "On_Exception " + rv + " load failed: unit",
          "On_Exception " + rv + " nothing loaded: unit"}},
        {"show fails", showFails, 1, {"OnLoad_Finish " + rv + " unit", "On_Exception " + rv + " show failed: unit"}},
        {"late close",
         late,
         1,
         {"OnLoad_Finish " + rv + " unit", "On_Exception " + rv + " show failed: unit",
          "OnVedio_Close " + rv + " unit true"}},
        {"duplicate close",
         twice,
         1,
         {"OnLoad_Finish " + rv + " unit", "On_Display " + rv, "OnVedio_Close " + rv + " unit true",
          "OnVedio_Close " + rv + " unit true"}},
    };
    for (const Case& c : cases) {
        // A fresh backend for each case, so neither a loaded ad nor a script carries over.
        Started side;
        EXPECT_EQ(side.Play(rv, c.script, c.loads), c.heard) << c.name;
        EXPECT_FALSE(side.android.IsAdLoaded(rv)) << c.name << ": a show uses the loaded ad up";
    }
}

TEST(SimulatedAds, AFormatIsLoadedUntilShownAndNoInitAnswerCanBeScripted)
{
    Started side;
    const std::string inter(AdType::Interstitial);
    EXPECT_FALSE(side.android.IsAdLoaded(inter));
    // Shown before anything is loaded, this yields an exception line and leaves the later load
    // unaffected.
    side.android.ShowAd(inter, "i");
    side.android.LoadAd(inter, "i");
    ASSERT_TRUE(side.android.WaitIdle());
    EXPECT_TRUE(side.android.IsAdLoaded(inter));
    EXPECT_FALSE(side.android.IsAdLoaded(AdType::RewardVideo)) << "one answer per format";
    EXPECT_EQ(side.heard->Lines(), (std::vector<std::string>{"On_Exception " + inter + " nothing loaded: i",
                                                             "OnLoad_Finish " + inter + " i"}));

    // Built without Started, whose constructor expects the init answer that is switched off here.
    // The call still has to appear in the log.
    SimulatedBackend silent;
    const auto heard = std::make_shared<Heard>();
    silent.SetInitAnswers(false);
    silent.InitAds(heard);
    ASSERT_TRUE(silent.WaitIdle());
    EXPECT_TRUE(heard->Lines().empty());
    EXPECT_EQ(silent.Log().Count("initAds"), 1u);
}

TEST(SimulatedAds, APresenterDecidesWhenTheAdClosesAndWhetherItWasWatched)
{
    Started side;
    std::vector<android::ShownAd> shown;
    std::mutex mutex;
    // With a presenter set, the backend hands over a ShownAd and sends neither display nor close
    // by itself; they follow when Displayed and Closed are called.
    side.android.SetPresenter([&](android::ShownAd ad) {
        const std::lock_guard lock(mutex);
        shown.push_back(std::move(ad));
    });
    const std::string rv(AdType::RewardVideo);
    side.android.LoadAd(rv, "unit");
    ASSERT_TRUE(side.android.WaitIdle());
    side.android.ShowAd(rv, "unit");
    ASSERT_TRUE(side.android.WaitIdle());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(side.heard->Lines(), std::vector<std::string>{"OnLoad_Finish " + rv + " unit"}) << "not closed yet";
    shown[0].Displayed();
    // The argument becomes the last word of the close callback, so false here reads as "unit
    // false".
    shown[0].Closed(false);
    ASSERT_TRUE(side.android.WaitIdle());
    EXPECT_EQ(side.heard->Lines(),
              (std::vector<std::string>{"On_Display " + rv, "OnVedio_Close " + rv + " unit false"}));
}

TEST(SimulatedAds, ABannerPresenterPutsTheShownBannerUpAndTakesItAwayAtItsRemoval)
{
    Started side;
    std::vector<std::string> banner;
    std::mutex mutex;
    side.android.SetBannerPresenter([&](const std::string& placement, bool up) {
        const std::lock_guard lock(mutex);
        // The removal passes no placement name, which is why the second expected entry ends right
        // after the space.
        banner.push_back((up ? "up " : "down ") + placement);
    });
    const std::string type(AdType::Banner);
    side.android.ShowAd(type, "strip");
    ASSERT_TRUE(side.android.WaitIdle());
    EXPECT_TRUE(banner.empty()) << "nothing loaded, nothing shown";
    side.android.LoadAd(type, "strip");
    ASSERT_TRUE(side.android.WaitIdle());
    side.android.ShowAd(type, "strip");
    side.android.RemoveBanner();
    ASSERT_TRUE(side.android.WaitIdle());
    EXPECT_EQ(banner, (std::vector<std::string>{"up strip", "down "}));
}

// Parses one JSON object per line. The ordered variant keeps keys as they stand in the file, where
// plain nlohmann::json would sort them and hide a wrong order. A line that is not complete JSON
// throws and fails the test.
std::vector<nlohmann::ordered_json> Lines(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST(SimulatedAnalytics, EventsAndLevelReportsGoToTheFileInOrder)
{
    Folder dir;
    SimulatedBackend android;
    android.Analytics().SetFolder(dir.Path());
    const std::vector<std::string> keys{"zeta", "alpha", "bad"};
    // The literal is split because a hex escape takes every hex digit that follows: in one piece,
    // the b would be read as part of the escape.
    const std::vector<std::string> values{"1", "two",
                                          std::string("a\xff"
                                                      "b")};
    android.SendAnalyticsEvent("battle_end", keys, values);
    android.ReportLevelPassed("3");
    ASSERT_TRUE(android.WaitIdle());
    const auto lines = Lines(dir.Path() / android::AnalyticsFile::FILE_NAME);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["call"], "event");
    EXPECT_EQ(lines[0]["name"], "battle_end");
    // Comparing the dumped text checks the order as well as the values. EF BF BD is the UTF-8 form
    // of U+FFFD, the replacement character.
    EXPECT_EQ(lines[0]["fields"].dump(),
              "{\"zeta\":\"1\",\"alpha\":\"two\",\"bad\":\"a\xEF\xBF\xBD"
              "b\"}")
        << "keys keep their sent order; a byte that is not UTF-8 is replaced";
    EXPECT_FALSE(lines[0]["time"].get<std::string>().empty());
    EXPECT_EQ(lines[1]["call"], "levelPassed");
    EXPECT_EQ(lines[1]["level"], "3");
    // The call log holds the values as they were sent, with the invalid byte intact; the
    // replacement shows up in the file alone. Keys and values are each joined with commas into one
    // argument.
    EXPECT_EQ(android.Log().Last("analyticsEvent")->Args,
              (std::vector<std::string>{"battle_end", "zeta,alpha,bad", values[0] + ",two," + values[2]}));
}

TEST(SimulatedAnalytics, PastTheLimitTheFileIsRotated)
{
    Folder dir;
    android::AnalyticsFile file;
    file.SetFolder(dir.Path());
    // The limit is small enough for six short reports to exceed it. The newest report, level 5,
    // must be in the current file, older ones in the rotated file, and the current file must stay
    // under 200 bytes.
    file.SetLimit(200);
    for (int i = 0; i < 6; ++i) file.AppendLevelReport("levelStart", std::to_string(i));
    const auto current = Lines(dir.Path() / android::AnalyticsFile::FILE_NAME);
    const auto rotated = Lines(dir.Path() / android::AnalyticsFile::ROTATED_NAME);
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(rotated.empty());
    EXPECT_EQ(current.back()["level"], "5");
    EXPECT_LT(std::filesystem::file_size(dir.Path() / android::AnalyticsFile::FILE_NAME), 200u);
}

}  // namespace
