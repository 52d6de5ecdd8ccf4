// Asset loading from a temporary asset root: names stay inside the root, callbacks come only from
// a later Update on the main thread, in priority order, from the worker or deferred.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/framework/base/LogCapture.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace {

namespace fs = std::filesystem;

// Every test here runs twice, and GetParam() goes straight to SetLoadInBackground: true is the run
// named Background, false the one named Deferred. The expectations are the same for both, so a
// test may not rely on when a read happens, only on what a later Update delivers.
class ResourceComponentTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // The process id keeps parallel test processes apart, and the address of the fixture keeps
        // live fixtures of one process apart.
        m_Dir = fs::temp_directory_path() / ("longshot-resource-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // The folders have to exist before Write runs, because an ofstream creates a file but not
        // its parent folders. The outside folder is a sibling of assets, so
        // "../outside/secret.txt" leads to a real file and a refusal can't be put down to the file
        // being absent.
        fs::create_directories(m_Dir / "assets" / "tables");
        fs::create_directories(m_Dir / "outside");
        Write("assets/tables/Gun.txt", "gun text");
        Write("assets/a.txt", "a");
        Write("outside/secret.txt", "secret");
    }
    void TearDown() override
    {
        // With an error_code remove_all reports trouble without throwing, so a leftover folder
        // can't fail a test that has already passed.
        std::error_code ec;
        fs::remove_all(m_Dir, ec);
    }

    void Write(const std::string& relative, const std::string& text)
    {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the next line asks for it.
        std::ofstream(m_Dir / relative, std::ios::binary) << text;
    }

    // One finished load as its callback saw it. A success leaves status at Success and fills text;
    // a failure leaves text empty and carries the reason in status.
    struct Outcome {
        std::string name;
        bool ok = false;
        std::string text;
        fw::LoadResourceStatus status = fw::LoadResourceStatus::Success;
        void* userData = nullptr;
    };

    // Both callbacks append to the caller's vector by reference, so the vector must outlive each
    // load that still has to report. The order of its entries is the order in which the callbacks
    // ran.
    fw::LoadAssetCallbacks Record(std::vector<Outcome>& outcomes)
    {
        fw::LoadAssetCallbacks callbacks;
        callbacks.success = [&outcomes](const std::string& name, const fw::AssetBytes& bytes, float duration,
                                        void* data) {
            EXPECT_GE(duration, 0.0f);
            outcomes.push_back(
                {name, true, std::string(fw::ResourceComponent::AsText(bytes)), fw::LoadResourceStatus::Success, data});
        };
        callbacks.failure = [&outcomes](const std::string& name, fw::LoadResourceStatus status,
                                        const std::string& message, void* data) {
            EXPECT_FALSE(message.empty());
            outcomes.push_back({name, false, {}, status, data});
        };
        return callbacks;
    }

    // Frames until nothing is pending, as the game's loop would run them.
    static void RunUntilIdle(fw::ResourceComponent& resources)
    {
        // The deadline turns a load that never finishes into a failed assertion after ten seconds
        // instead of a hung test run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (resources.PendingLoadCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            resources.Update(1.0f / 60, 1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion in a helper only returns from the helper, so the calling test goes on
        // after it.
        ASSERT_EQ(resources.PendingLoadCount(), 0);
    }

    fs::path m_Dir;
};

TEST_P(ResourceComponentTest, LoadsCompleteInALaterUpdateInPriorityOrder)
{
    fw::ResourceComponent resources(m_Dir / "assets");
    resources.SetLoadInBackground(GetParam());
    std::vector<Outcome> outcomes;
    int token = 0;
    // Requested with priorities 1, 100, 50 and expected back as 100, 50, 1, so neither the order
    // of request nor its reverse can pass by chance. The failing load has the middle priority,
    // which shows that failures take their turn among the successes.
    resources.LoadAsset("a.txt", 1, Record(outcomes), &token);
    resources.LoadAsset("tables/Gun.txt", 100, Record(outcomes));
    resources.LoadAsset("missing.txt", 50, Record(outcomes));
    EXPECT_TRUE(outcomes.empty());  // never inside the call
    // All three finish in the first Update once the reads are done, so the order is by priority.
    if (GetParam()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    RunUntilIdle(resources);
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0].name, "tables/Gun.txt");
    EXPECT_EQ(outcomes[0].text, "gun text");
    EXPECT_EQ(outcomes[1].name, "missing.txt");
    EXPECT_EQ(outcomes[1].status, fw::LoadResourceStatus::NotExist);
    EXPECT_EQ(outcomes[2].name, "a.txt");
    // The pointer comes back unchanged; only its address matters, the int behind it is never read.
    EXPECT_EQ(outcomes[2].userData, &token);
    EXPECT_TRUE(resources.IsAssetLoaded("a.txt"));
}

TEST_P(ResourceComponentTest, NamesOutsideTheRootAreRefused)
{
    fs::create_symlink(m_Dir / "outside" / "secret.txt", m_Dir / "assets" / "link.txt");
    fw::ResourceComponent resources(m_Dir / "assets");
    resources.SetLoadInBackground(GetParam());
    struct Case {
        std::string name;
        fw::LoadResourceStatus status;
    };
    // Seven names are refused for their form and two are well formed but lead to nothing loadable.
    // The absolute path matters because joining one to a root with the path operator / would
    // discard the root. The explicit length 10 (5 + 1 + 4) keeps the embedded zero byte; without
    // it the string would end at "a.txt", which exists.
    const std::vector<Case> cases = {
        {"../outside/secret.txt", fw::LoadResourceStatus::InvalidName},
        {"tables/../../outside/secret.txt", fw::LoadResourceStatus::InvalidName},
        {"..", fw::LoadResourceStatus::InvalidName},
        {(m_Dir / "outside" / "secret.txt").string(), fw::LoadResourceStatus::InvalidName},
        {"tables\\Gun.txt", fw::LoadResourceStatus::InvalidName},
        {"", fw::LoadResourceStatus::InvalidName},
        {std::string("a.txt\0.png", 10), fw::LoadResourceStatus::InvalidName},
        {"link.txt", fw::LoadResourceStatus::NotExist},  // a link that leads out of the root
        {"tables", fw::LoadResourceStatus::NotExist},    // a folder is no asset
    };
    fw::LogCapture log;
    for (const auto& c : cases) {
        // A fresh vector for each name makes outcomes[0] belong to that name. Record holds a
        // reference to it, so the loop runs until idle before the vector goes out of scope.
        std::vector<Outcome> outcomes;
        resources.LoadAsset(c.name, 0, Record(outcomes));
        EXPECT_TRUE(outcomes.empty());
        RunUntilIdle(resources);
        ASSERT_EQ(outcomes.size(), 1u) << c.name;
        EXPECT_FALSE(outcomes[0].ok) << c.name;
        EXPECT_EQ(outcomes[0].status, c.status) << c.name;
        EXPECT_FALSE(resources.HasAsset(c.name)) << c.name;
    }
    // Seven is the number of InvalidName cases above; the bound is a minimum, so further matching
    // lines do no harm.
    EXPECT_GE(log.Count(fw::LogLevel::Error, "refused"), 7u);
    EXPECT_TRUE(resources.HasAsset("tables/Gun.txt"));
    // A leading "./" stays inside the root, so it is accepted: not every dot in a path is grounds
    // for refusal.
    EXPECT_TRUE(resources.HasAsset("./a.txt"));
}

TEST_P(ResourceComponentTest, RootsAreSearchedInOrderAndTheCacheLastsUntilUnload)
{
    fs::create_directories(m_Dir / "generated" / "tables");
    // The same name now exists in both roots with different text, "generated" here and "gun text"
    // under assets, so the text loaded tells which root answered.
    Write("generated/tables/Gun.txt", "generated");
    fw::ResourceComponent resources(m_Dir / "generated");
    resources.AddAssetRoot(m_Dir / "assets");
    resources.SetLoadInBackground(GetParam());
    std::vector<Outcome> outcomes;
    resources.LoadAsset("tables/Gun.txt", 0, Record(outcomes));
    resources.LoadAsset("a.txt", 0, Record(outcomes));  // only in the second root
    RunUntilIdle(resources);
    ASSERT_EQ(outcomes.size(), 2u);
    // Both loads have priority 0, so reading the results by index also expects equal priorities to
    // finish in the order of request.
    EXPECT_EQ(outcomes[0].text, "generated");
    EXPECT_EQ(outcomes[1].text, "a");

    // A cached asset is served from memory; after UnloadAsset the file is read again.
    Write("generated/tables/Gun.txt", "changed");
    resources.LoadAsset("tables/Gun.txt", 0, Record(outcomes));
    RunUntilIdle(resources);
    EXPECT_EQ(outcomes.back().text, "generated");
    resources.UnloadAsset("tables/Gun.txt");
    EXPECT_FALSE(resources.IsAssetLoaded("tables/Gun.txt"));
    resources.LoadAsset("tables/Gun.txt", 0, Record(outcomes));
    RunUntilIdle(resources);
    EXPECT_EQ(outcomes.back().text, "changed");
}

TEST_P(ResourceComponentTest, CallbacksMayStartLoadsAndShutdownDropsPendingOnes)
{
    fw::ResourceComponent resources(m_Dir / "assets");
    resources.SetLoadInBackground(GetParam());
    std::vector<Outcome> outcomes;
    fw::LoadAssetCallbacks chained = Record(outcomes);
    // The recording handler is copied out before the next statement replaces it, and the new
    // handler keeps its own copy, so it still works after chained has been moved away.
    auto record = chained.success;
    chained.success = [&, record](const std::string& name, const fw::AssetBytes& bytes, float d, void* data) {
        record(name, bytes, d, data);
        // Starts a load from inside Update. The new load counts as pending, so the RunUntilIdle
        // below keeps going until it has reported too.
        resources.LoadAsset("tables/Gun.txt", 0, Record(outcomes));
    };
    resources.LoadAsset("a.txt", 0, std::move(chained));
    RunUntilIdle(resources);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[1].name, "tables/Gun.txt");

    // Dropping the cached copy first makes the next request a real load again. Shutdown then comes
    // before any Update could deliver it, so the count must stay at the two outcomes from above.
    resources.UnloadAsset("a.txt");
    resources.LoadAsset("a.txt", 0, Record(outcomes));
    resources.Shutdown();
    resources.Update(0.0f, 0.0f);
    EXPECT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(resources.PendingLoadCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ResourceComponentTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Background" : "Deferred";
                         });

}  // namespace
