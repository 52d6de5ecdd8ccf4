// The resource component's updatable mode against a loopback server: the version list is
// checked and updated, the resources compared with the package and the read-write folder, the
// changed ones downloaded, verified and put in place, and every bad answer refused without
// writing outside the data folder or leaving a half-written file where it would be read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/framework/net/DownloadComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/resource/ResourceCodec.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/resource/ResourceUpdateChangedEventArgs.h"
#include "platform/framework/resource/ResourceUpdateFailureEventArgs.h"
#include "platform/framework/resource/ResourceUpdateStartEventArgs.h"
#include "platform/framework/resource/ResourceUpdateSuccessEventArgs.h"
#include "tests/framework/WebRequestTestServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What the version file would say of a published list.
struct Published {
    // The length and hashCode pair describes the list as plain text, the compressed pair describes
    // the bytes the server sends. The plain hashCode also goes into the file name the list is
    // served under.
    std::int32_t version = 0;
    std::int32_t length = 0;
    std::int32_t hashCode = 0;
    std::int32_t compressedLength = 0;
    std::int32_t compressedHashCode = 0;
};

// The counters start at -1, a value no finished check should give, so a result of zero can be told
// from a callback that never came.
struct CheckResult {
    bool done = false;
    int moved = -1, removed = -1, count = -1;
    std::int64_t total = -1, compressed = -1;
};

// Bytes that do not compress, so a download of them can be cut short.
std::string Noise(std::size_t size)
{
    std::string text(size, '\0');
    // The seed is fixed, so equal sizes give equal text. The tests depend on that: one calls
    // Noise(50000) again to work out the served name of a file it published earlier. The unsigned
    // arithmetic wraps by definition, and the top byte is taken because the low bits of such a
    // generator repeat after short periods.
    std::uint32_t state = 12345;
    for (char& c : text) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return text;
}

std::span<const std::uint8_t> Span(const std::string& text)
{
    // A view, not a copy: it is valid only while the string lives and keeps its buffer.
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Joins a loopback server, the event, download and resource components and a private folder, and
// lets the tests drive them frame by frame. The handlers set up in the constructor write down what
// happens, and their own expectations apply in every test that raises those events.
class ResourceUpdateTest : public ::testing::Test {
protected:
    ResourceUpdateTest()
    {
        m_Dir = fs::temp_directory_path() / ("longshot-update-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(m_Dir / "assets");
        m_Download.SetTimeout(2000ms, 300ms);
        // Only the assets folder has been created at this point; the data folder is left to the
        // code under test or to a test that plants files in it.
        m_Resources.EnableUpdates(m_Dir / "data", m_Download, m_Events);
        m_Resources.SetUpdatePrefixUri(m_Server.Url("/res/"));
        // The waits between attempts run on a clock each frame moves on by a frame's time, so the
        // retries keep their spacing without the test waiting for it.
        m_Resources.Updater()->SetClock([this] { return m_Now; });
        // The count in a start line begins at 0 and the one in a failure line at 1. The first
        // attempt therefore reads "start x 0" then "failure x 1", and the second "start x 1" then
        // "failure x 2".
        m_Events.Subscribe<fw::ResourceUpdateStartEventArgs>([this](const void*, const auto& e) {
            m_Log.push_back("start " + e.Name() + " " + std::to_string(e.RetryCount()));
            m_Times.emplace_back(m_Log.back(), m_Now);
        });
        m_Events.Subscribe<fw::ResourceUpdateChangedEventArgs>(
            [this](const void*, const auto& e) { EXPECT_LE(e.CurrentLength(), e.CompressedLength()); });
        m_Events.Subscribe<fw::ResourceUpdateSuccessEventArgs>([this](const void*, const auto& e) {
            // The path reported is the final place in the read-write folder, not the staging
            // folder the download passes through.
            EXPECT_EQ(fs::path(e.DownloadPath()), RwPath() / e.Name());
            m_Log.push_back("success " + e.Name());
        });
        m_Events.Subscribe<fw::ResourceUpdateFailureEventArgs>([this](const void*, const auto& e) {
            // Three is the number of attempts allowed for one resource, so the last failure line
            // of a resource that never succeeds ends in 3.
            EXPECT_EQ(e.TotalRetryCount(), 3);
            m_Log.push_back("failure " + e.Name() + " " + std::to_string(e.RetryCount()));
            m_Times.emplace_back(m_Log.back(), m_Now);
        });
    }
    ~ResourceUpdateTest() override
    {
        // Shut down while all members are still alive, since the clock and the event handlers
        // reach into this object and m_Now, m_Times and m_Log are destroyed first. The resource
        // component goes before the download component because it was handed that component to
        // work with.
        m_Resources.Shutdown();
        m_Download.Shutdown();
        std::error_code ec;
        fs::remove_all(m_Dir, ec);
    }

    // Accepted files lie here under their resource names, so "tables/b.txt" becomes
    // data/resources/tables/b.txt.
    fs::path RwPath() const { return m_Dir / "data" / "resources"; }
    // Unfinished downloads belong here and nowhere else; after an update, good or bad, the tests
    // expect no file left in it.
    fs::path StagingPath() const { return m_Dir / "data" / "update" / "staging"; }

    void Write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& file)
    {
        // A file that can't be opened reads as an empty string, so a missing file and an empty one
        // look the same here; tests that care ask fs::exists.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Puts the resources and their list on the server, as the server tool does.
    Published Publish(std::int32_t version, const std::map<std::string, std::string>& files,
                      const std::set<std::string>& onDemand = {})
    {
        fw::ResourceVersionList list(version);
        for (const auto& [name, text] : files) {
            const std::vector<std::uint8_t> packed = fw::ResourceCodec::Compress(Span(text));
            // Each entry carries the size and hash of the plain text and then those of the packed
            // bytes, in that order. All four are integers of the same type, so swapping two would
            // still compile.
            fw::ResourceVersionEntry entry{name,
                                           static_cast<std::int32_t>(text.size()),
                                           fw::ResourceCodec::HashCode(Span(text)),
                                           static_cast<std::int32_t>(packed.size()),
                                           fw::ResourceCodec::HashCode(packed),
                                           {}};
            // The group is what sets a resource apart for on-demand loading; entries without it
            // belong to the start-up update.
            if (onDemand.contains(name)) entry.Groups.emplace_back("ondemand");
            // Add answers with a message, and an empty one means that the entry was accepted.
            EXPECT_EQ(list.Add(entry), "");
            m_Server.Put("/res/" + fw::ResourceUpdater::ResourceFileName(entry),
                         std::string(packed.begin(), packed.end()));
        }
        // The list is turned into text only after all entries are in, because its length, its hash
        // and its file name all come from the finished text.
        const std::string text = list.ToText();
        const std::vector<std::uint8_t> packed = fw::ResourceCodec::Compress(Span(text));
        Published published{version, static_cast<std::int32_t>(text.size()), fw::ResourceCodec::HashCode(Span(text)),
                            static_cast<std::int32_t>(packed.size()), fw::ResourceCodec::HashCode(packed)};
        // The name depends on the hash of the text, so lists with different hashes sit side by
        // side on the server and a test can publish a second one without replacing the first.
        m_Server.Put("/res/" + fw::ResourceUpdater::VersionListFileName(published.hashCode),
                     std::string(packed.begin(), packed.end()));
        return published;
    }
    std::string ServedName(const std::string& name, const std::string& text)
    {
        // Fills in only the name and the hash of the plain text and leaves the rest zero. It finds
        // what Publish stored only as long as ResourceFileName uses nothing else of the entry. The
        // text must be the one that was published, even when the test has since swapped the served
        // body.
        return "/res/" +
               fw::ResourceUpdater::ResourceFileName({name, 0, fw::ResourceCodec::HashCode(Span(text)), 0, 0, {}});
    }

    void Frame()
    {
        // The clock moves first, so the whole frame sees one time. Events are updated before
        // resources and downloads, so an event those two raise waits for the next frame to reach
        // its handler.
        m_Now += std::chrono::milliseconds(16);
        m_Events.Update(1.0f / 60, 1.0f / 60);
        m_Resources.Update(1.0f / 60, 1.0f / 60);
        m_Download.Update(1.0f / 60, 1.0f / 60);
    }
    template <class Pred>
    bool RunUntil(Pred&& pred)
    {
        // This limit is on the machine's clock, while waits between attempts run on m_Now. A pass
        // sleeps about 1 ms but moves m_Now by 16 ms, so a retry wait of 1000 ms is over after 63
        // frames, far inside the 15 seconds.
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!pred() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        Frame();  // the last events reach their handlers
        // The condition is asked again after the extra frame, so it should be free of side effects
        // and stay true once met. False means the time ran out.
        return pred();
    }

    // Version list, in one go; the message of a failure, or "" on success.
    std::string UpdateList(const Published& p)
    {
        bool ended = false;
        std::string result;
        fw::UpdateVersionListCallbacks callbacks;
        callbacks.success = [&](const std::string& path, const std::string& uri) {
            // The local list has one fixed name whatever its version, while the address it comes
            // from carries the hash.
            EXPECT_EQ(fs::path(path), m_Dir / "data" / "update" / "ResourceVersionList.txt");
            EXPECT_EQ(uri, m_Server.Url("/res/" + fw::ResourceUpdater::VersionListFileName(p.hashCode)));
            ended = true;
        };
        callbacks.failure = [&](const std::string&, const std::string& message) {
            // A failure without a message becomes "?", so it can't be mistaken for the empty
            // string that stands for success.
            result = message.empty() ? "?" : message;
            ended = true;
        };
        m_Resources.UpdateVersionList(p.length, p.hashCode, p.compressedLength, p.compressedHashCode, callbacks);
        // Nothing may be reported from inside the call itself, not even for a request that could
        // be turned down at once.
        EXPECT_FALSE(ended);
        EXPECT_TRUE(RunUntil([&] { return ended; }));
        return result;
    }
    CheckResult Check(bool extend = false)
    {
        // The callback writes into this local through a reference, so the function waits for it
        // before returning.
        CheckResult r;
        auto callback = [&r](int moved, int removed, int count, std::int64_t total, std::int64_t compressed) {
            r = {true, moved, removed, count, total, compressed};
        };
        if (extend) {
            m_Resources.CheckExtendResources(callback);
        } else {
            m_Resources.CheckResources(callback);
        }
        // The check answers in a later frame, never before the call returns.
        EXPECT_FALSE(r.done);
        EXPECT_TRUE(RunUntil([&] { return r.done; }));
        return r;
    }
    // The update's result, and the group it reports.
    std::pair<bool, std::string> Update()
    {
        bool ended = false;
        std::pair<bool, std::string> outcome;
        // The group is empty for the start-up update and "extend" for the on-demand one, which
        // lets a test see which of the two ran.
        m_Resources.UpdateResources([&](const std::string& group, bool result) {
            outcome = {result, group};
            ended = true;
        });
        EXPECT_TRUE(RunUntil([&] { return ended; }));
        return outcome;
    }
    std::string LoadText(const std::string& name)
    {
        // Stands for a failed load; it differs from each text the tests publish, so a comparison
        // fails visibly instead of matching an empty string.
        std::string text = "<failed>";
        bool ended = false;
        fw::LoadAssetCallbacks callbacks;
        callbacks.success = [&](const std::string&, const fw::AssetBytes& bytes, float, void*) {
            text = std::string(fw::ResourceComponent::AsText(bytes));
            ended = true;
        };
        callbacks.failure = [&](const std::string&, fw::LoadResourceStatus, const std::string&, void*) {
            ended = true;
        };
        // Goes through the component rather than the disk, so the result also shows which folder
        // was searched first.
        m_Resources.LoadAsset(name, 0, callbacks);
        RunUntil([&] { return ended; });
        return text;
    }
    std::vector<std::string> StagingLeftovers() const
    {
        std::vector<std::string> left;
        std::error_code ec;
        // A staging folder that doesn't exist sets ec and ends the loop at once, so it counts as
        // having no leftovers. Advancing with increment(ec) keeps errors during the walk from
        // throwing.
        for (auto it = fs::recursive_directory_iterator(StagingPath(), ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file()) left.push_back(it->path().filename().string());
        }
        return left;
    }

    fs::path m_Dir;
    // The server, events and downloads are declared before m_Resources, so they are destroyed
    // after it and it never outlives what it was given.
    test::WebRequestTestServer m_Server;
    fw::EventComponent m_Events;
    fw::DownloadComponent m_Download;
    fw::ResourceComponent m_Resources;  // its package root is added by the tests that have one
    // Starts at the clock's zero point and moves only in Frame, so the times in m_Times are exact
    // multiples of 16 ms.
    fw::ResourceUpdater::Clock::time_point m_Now{};
    // Holds the start and failure lines with the time they were handled. It is separate from
    // m_Log, which one test sorts.
    std::vector<std::pair<std::string, fw::ResourceUpdater::Clock::time_point>> m_Times;
    std::vector<std::string> m_Log;
};

TEST_F(ResourceUpdateTest, VersionListIsCheckedAgainstTheLatestVersionAndUpdatedWhole)
{
    // Nothing has been fetched yet, so with no local list the answer must be NeedUpdate whatever
    // version is asked for.
    EXPECT_EQ(m_Resources.CheckVersionList(5), fw::CheckVersionListResult::NeedUpdate);
    const Published p = Publish(5, {{"a.txt", "alpha"}});
    EXPECT_EQ(UpdateList(p), "");
    EXPECT_EQ(m_Resources.CheckVersionList(5), fw::CheckVersionListResult::Updated);
    EXPECT_EQ(m_Resources.CheckVersionList(6), fw::CheckVersionListResult::NeedUpdate);

    // A damaged local list is fetched again.
    std::ofstream(m_Dir / "data" / "update" / "ResourceVersionList.txt", std::ios::app) << "junk";
    // The version asked for is still 5, the one just accepted, so the answer can only change if
    // the contents of the file are examined as well.
    EXPECT_EQ(m_Resources.CheckVersionList(5), fw::CheckVersionListResult::NeedUpdate);
}

TEST_F(ResourceUpdateTest, BadVersionListsAreRefusedAndTheLocalListIsKept)
{
    const Published good = Publish(1, {{"a.txt", "alpha"}});
    ASSERT_EQ(UpdateList(good), "");
    // Each bad list below is compared with this text, which proves that the old list was neither
    // replaced nor partly overwritten.
    const std::string kept = Read(m_Dir / "data" / "update" / "ResourceVersionList.txt");

    // A list naming a path out of the folder, published with honest hashes.
    const std::string hostile = "longshot-resource-list 1\ninternal-resource-version 2\n../x\t1\t1\t1\t1\t\n";
    const std::vector<std::uint8_t> hostilePacked = fw::ResourceCodec::Compress(Span(hostile));
    // Lengths and hashes are computed from the hostile text itself, so they all agree and only the
    // check of the names inside can refuse it.
    const Published hostileList{
        2, static_cast<std::int32_t>(hostile.size()), fw::ResourceCodec::HashCode(Span(hostile)),
        static_cast<std::int32_t>(hostilePacked.size()), fw::ResourceCodec::HashCode(hostilePacked)};
    m_Server.Put("/res/" + fw::ResourceUpdater::VersionListFileName(hostileList.hashCode),
                 std::string(hostilePacked.begin(), hostilePacked.end()));

    const Published next = Publish(3, {{"a.txt", "alpha 2"}});
    Published wrongHash = next;
    // Flipping one bit is certain to give a different value, whatever the real hash is.
    wrongHash.compressedHashCode ^= 1;
    Published wrongLength = next;
    wrongLength.length += 1;
    Published huge = next;
    // One above the limit, the smallest length that has to be refused for its size.
    huge.length = fw::ResourceUpdater::kMaxVersionListLength + 1;
    // The first three differ from the published list in a single field each, so a refusal can be
    // traced to that field. The order doesn't matter, because each case must leave the local list
    // as it was.
    const struct {
        const char* what;
        Published published;
    } cases[] = {{"wrong compressed hash", wrongHash},
                 {"wrong length", wrongLength},
                 {"huge", huge},
                 {"hostile names", hostileList}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(UpdateList(c.published), "");
        EXPECT_EQ(Read(m_Dir / "data" / "update" / "ResourceVersionList.txt"), kept);
    }
    // A list that breaks off is refused, and the next attempt succeeds.
    m_Server.BreakOff("/res/" + fw::ResourceUpdater::VersionListFileName(next.hashCode), 10);
    EXPECT_NE(UpdateList(next), "");
    m_Server.Restore("/res/" + fw::ResourceUpdater::VersionListFileName(next.hashCode));
    // The same request that just failed now succeeds, so a failure must leave no state behind that
    // blocks the next try.
    EXPECT_EQ(UpdateList(next), "");
    EXPECT_EQ(m_Resources.CheckVersionList(3), fw::CheckVersionListResult::Updated);
    EXPECT_TRUE(StagingLeftovers().empty());
    // This is where "../x" would have landed, counted from the read-write folder.
    EXPECT_FALSE(fs::exists(m_Dir / "data" / "x"));
}

TEST_F(ResourceUpdateTest, OnlyChangedResourcesAreDownloadedAndReadBeforeThePackage)
{
    Write(m_Dir / "assets" / "a.txt", "alpha");
    Write(m_Dir / "assets" / "tables" / "b.txt", "bravo");
    Write(m_Dir / "assets" / "c.txt", "charlie");
    m_Resources.AddAssetRoot(m_Dir / "assets");
    // Left by an earlier version: a copy the package now matches, and a file no longer listed.
    Write(RwPath() / "tables" / "b.txt", "bravo old");
    Write(RwPath() / "old.txt", "old");
    // Half a download from an interrupted run; the check has to clear it away before the update
    // begins.
    Write(StagingPath() / "7.part", "half");

    const Published p = Publish(1, {{"a.txt", "alpha 2"},
                                    {"tables/b.txt", "bravo"},
                                    {"c.txt", "charlie"},
                                    {"new/d.txt", std::string(70000, 'd')}});
    ASSERT_EQ(UpdateList(p), "");
    const CheckResult first = Check();
    // The two counters together account for the two stale files in the read-write folder,
    // tables/b.txt and old.txt, and both must be gone from disk afterwards.
    EXPECT_EQ(first.moved, 1);
    EXPECT_EQ(first.removed, 1);
    EXPECT_EQ(first.count, 2);
    // The total counts uncompressed bytes: "alpha 2" has 7 characters and new/d.txt has 70000.
    EXPECT_EQ(first.total, 7 + 70000);
    EXPECT_FALSE(fs::exists(RwPath() / "tables" / "b.txt"));
    EXPECT_FALSE(fs::exists(RwPath() / "old.txt"));
    EXPECT_TRUE(StagingLeftovers().empty());

    // Forgets the request for the version list, so that the count below covers resources alone.
    m_Server.ResetHits();
    EXPECT_EQ(Update(), std::make_pair(true, std::string()));
    EXPECT_EQ(m_Server.TotalHits(), 2);
    EXPECT_EQ(m_Server.Hits(ServedName("a.txt", "alpha 2")), 1);
    // Two resources may finish in either order, so the lines are sorted before they are compared.
    std::sort(m_Log.begin(), m_Log.end());
    EXPECT_EQ(m_Log,
              (std::vector<std::string>{"start a.txt 0", "start new/d.txt 0", "success a.txt", "success new/d.txt"}));
    EXPECT_EQ(Read(RwPath() / "a.txt"), "alpha 2");
    // The package still holds "alpha" under this name, so the new text shows that the read-write
    // folder is searched first. The next line reads from the package, since the stale copy is
    // gone.
    EXPECT_EQ(LoadText("a.txt"), "alpha 2");
    EXPECT_EQ(LoadText("tables/b.txt"), "bravo");
    EXPECT_EQ(LoadText("new/d.txt").size(), 70000u);
    EXPECT_TRUE(StagingLeftovers().empty());

    // The next start finds everything current.
    const CheckResult second = Check();
    EXPECT_EQ(second.count, 0);
    EXPECT_EQ(second.moved + second.removed, 0);
    m_Server.ResetHits();
    // An update with nothing to do still reports success, and does so without asking the server
    // for anything.
    EXPECT_EQ(Update(), std::make_pair(true, std::string()));
    EXPECT_EQ(m_Server.TotalHits(), 0);
}

TEST_F(ResourceUpdateTest, BadDownloadsAreRetriedThenFailTheUpdateWithNothingPutInPlace)
{
    const Published p = Publish(1, {{"wrong.txt", "promised"},
                                    {"flipped.txt", "one byte differs"},
                                    {"cut.txt", Noise(50000)},
                                    {"fine.txt", "fine"}});
    // Replaces the packed body with plain text, so what arrives isn't even the compressed form
    // that the list describes.
    m_Server.Put(ServedName("wrong.txt", "promised"), "not what the list says");
    std::string flipped = m_Server.Body(ServedName("flipped.txt", "one byte differs"));
    // One bit changes in the middle and the length stays right, so a check of the length alone
    // would let it through.
    flipped[flipped.size() / 2] ^= 0x01;
    m_Server.Put(ServedName("flipped.txt", "one byte differs"), flipped);
    // The noise hardly shrinks when packed, so a cut at 1000 falls well inside the body.
    m_Server.BreakOff(ServedName("cut.txt", Noise(50000)), 1000);
    ASSERT_EQ(UpdateList(p), "");
    ASSERT_EQ(Check().count, 4);
    EXPECT_EQ(Update(), std::make_pair(false, std::string()));

    for (const char* name : {"wrong.txt", "flipped.txt", "cut.txt"}) {
        SCOPED_TRACE(name);
        // Attempts 0, 1 and 2 must each start once, and each must be followed by one failure,
        // numbered 1, 2 and 3.
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_EQ(
                std::count(m_Log.begin(), m_Log.end(), "start " + std::string(name) + " " + std::to_string(attempt)),
                1);
            EXPECT_EQ(std::count(m_Log.begin(), m_Log.end(),
                                 "failure " + std::string(name) + " " + std::to_string(attempt + 1)),
                      1);
        }
        EXPECT_FALSE(fs::exists(RwPath() / name));
    }
    // The update as a whole fails, yet the intact resource is put in place: one bad file doesn't
    // hold back the others.
    EXPECT_EQ(Read(RwPath() / "fine.txt"), "fine");
    EXPECT_TRUE(StagingLeftovers().empty());
}

// A short blip must not use up every attempt at once: the second attempt waits a second after the
// first failure, the third two more seconds, measured on the real-time clock.
TEST_F(ResourceUpdateTest, AttemptsAreSpacedOnRealTime)
{
    const Published p = Publish(1, {{"wrong.txt", "promised"}});
    m_Server.Put(ServedName("wrong.txt", "promised"), "not what the list says");
    ASSERT_EQ(UpdateList(p), "");
    ASSERT_EQ(Check().count, 1);
    // Only the times of this update are of interest, so anything recorded before it is dropped.
    m_Times.clear();
    EXPECT_EQ(Update(), std::make_pair(false, std::string()));
    // Returns the time of the first line that matches. Both return statements must give the same
    // type, hence the explicit time_point after the failure is noted.
    const auto at = [&](const std::string& entry) {
        for (const auto& [what, when] : m_Times) {
            if (what == entry) return when;
        }
        ADD_FAILURE() << entry << " never came";
        return fw::ResourceUpdater::Clock::time_point{};
    };
    // Events reach the log a frame after they happen (a frame is 16 ms on this clock); a loaded
    // machine may take more frames to start the next download, so only the waits' least is held.
    const auto waited = [&](const char* failure, const char* start) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(at(start) - at(failure));
    };
    // One frame of 16 ms is allowed for because the times are those of the handlers, not of the
    // events themselves. The least accepted waits are therefore 984 ms and 1984 ms.
    EXPECT_GE(waited("failure wrong.txt 1", "start wrong.txt 1"), 1000ms - 16ms);
    EXPECT_GE(waited("failure wrong.txt 2", "start wrong.txt 2"), 2000ms - 16ms);
}

TEST_F(ResourceUpdateTest, ALinkInTheReadWriteFolderCannotLeadAWriteOutside)
{
    fs::create_directories(m_Dir / "outside");
    fs::create_directories(RwPath());
    // With this link in place, writing guns/x.txt by its plain path would create x.txt in the
    // outside folder.
    fs::create_directory_symlink(m_Dir / "outside", RwPath() / "guns");
    const Published p = Publish(1, {{"guns/x.txt", "payload"}});
    ASSERT_EQ(UpdateList(p), "");
    // The check removes the link (not listed), so put it back to stand for one made afterwards.
    ASSERT_EQ(Check().count, 1);
    // symlink_status looks at the link itself. A plain exists on the path would follow the link
    // and answer for the folder it leads to.
    if (!fs::exists(fs::symlink_status(RwPath() / "guns")))
        fs::create_directory_symlink(m_Dir / "outside", RwPath() / "guns");
    EXPECT_EQ(Update().first, false);
    EXPECT_TRUE(fs::is_empty(m_Dir / "outside"));
}

TEST_F(ResourceUpdateTest, StoppedUpdateNeverCallsBack)
{
    const Published p = Publish(1, {{"slow.txt", "slow"}});
    m_Server.NeverAnswer(ServedName("slow.txt", "slow"));
    // Raises the second limit from 300 ms to 30 seconds, longer than RunUntil waits, so the
    // unanswered request should still be open when the test stops it.
    m_Download.SetTimeout(2000ms, 30000ms);
    ASSERT_EQ(UpdateList(p), "");
    ASSERT_EQ(Check().count, 1);
    bool called = false;
    m_Resources.UpdateResources([&](const std::string&, bool) { called = true; });
    // The first line to appear is the start of slow.txt. Stopping earlier would not show that a
    // running download is dropped.
    RunUntil([&] { return !m_Log.empty(); });  // it has started
    m_Resources.StopUpdateResources();
    EXPECT_EQ(m_Download.TotalCount(), 0);
    // Ten frames give an event or a callback that was already on its way the chance to arrive,
    // which is what must not happen.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(called);
    EXPECT_FALSE(fs::exists(RwPath() / "slow.txt"));
}

TEST_F(ResourceUpdateTest, OnDemandResourcesWaitForTheExtendList)
{
    m_Resources.SetResourceMode(fw::ResourceMode::UpdatableWhilePlaying);
    const Published p = Publish(1, {{"tables/t.txt", "table"}, {"guns/AWM.json", "awm"}, {"guns/M24.json", "m24"}},
                                {"guns/AWM.json", "guns/M24.json"});
    ASSERT_EQ(UpdateList(p), "");
    // Of the three resources only tables/t.txt has no on-demand group, so it is the only one
    // counted.
    EXPECT_EQ(Check().count, 1);  // the gun models wait
    EXPECT_EQ(Update(), std::make_pair(true, std::string()));

    // The repeated name is kept once. The unknown name stays in the list but adds nothing to the
    // check, so one resource is counted out of two names.
    m_Resources.AddExtendUpdateList("guns/AWM.json");
    m_Resources.AddExtendUpdateList("guns/AWM.json");
    m_Resources.AddExtendUpdateList("guns/Unknown.json");
    EXPECT_EQ(m_Resources.ExtendUpdateList(), (std::vector<std::string>{"guns/AWM.json", "guns/Unknown.json"}));
    const CheckResult extend = Check(true);
    EXPECT_EQ(extend.count, 1);
    // The compressed total is the size of the body the server holds, so it is what will actually
    // be transferred.
    EXPECT_EQ(extend.compressed, m_Server.Body(ServedName("guns/AWM.json", "awm")).size());
    EXPECT_EQ(Update(), std::make_pair(true, std::string("extend")));
    EXPECT_EQ(Read(RwPath() / "guns" / "AWM.json"), "awm");
    // It is in the same group as the other model but was never asked for, so the group alone must
    // not cause a download.
    EXPECT_FALSE(fs::exists(RwPath() / "guns" / "M24.json"));
    EXPECT_EQ(Check(true).count, 0);
    // The start-up check keeps what was fetched on demand.
    EXPECT_EQ(Check().removed, 0);
    EXPECT_TRUE(fs::exists(RwPath() / "guns" / "AWM.json"));
}

}  // namespace
