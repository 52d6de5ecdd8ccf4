/*
 * Drives the SimulatedBackend through vibration, permissions, game callbacks and purchases, and
 * checks both what it records and what it answers. Calls are logged as they are made, while
 * permission and game callbacks come later on the Android thread, so tests wait in WaitIdle before
 * they compare them. The two recording classes store those answers together with the thread that
 * delivered them, behind a mutex because the test reads from another thread. The last test swaps
 * the process-wide back end held by Bridge.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/Bridge.h"
#include "platform/android/PayKind.h"
#include "platform/android/SimulatedBackend.h"

namespace {

using android::CallRecord;
using android::PermissionAnswer;
using android::SimulatedBackend;
using namespace std::chrono_literals;

// Collects what the Android side answered, and on which thread.
class RecordingPermissions : public android::PermissionCallback {
public:
    void OnPermissionGranted(const std::string& p) override { Add("granted " + p); }
    void OnPermissionDenied(const std::string& p) override { Add("denied " + p); }
    void OnPermissionDeniedAndDontAskAgain(const std::string& p) override { Add("never " + p); }

    std::vector<std::string> Answers() const
    {
        const std::lock_guard lock(m_Mutex);
        return m_Answers;
    }
    std::thread::id Thread() const
    {
        const std::lock_guard lock(m_Mutex);
        return m_Thread;
    }

private:
    void Add(std::string answer)
    {
        const std::lock_guard lock(m_Mutex);
        m_Answers.push_back(std::move(answer));
        // Overwritten by each answer, so Thread tells where the latest one arrived, and holds a
        // default id that names no thread until then.
        m_Thread = std::this_thread::get_id();
    }
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Answers;
    std::thread::id m_Thread;
};

class RecordingListener : public android::GameCallbackListener {
public:
    void OnAndroidCallback(const std::string& method, const std::vector<std::string>& args) override
    {
        std::string joined;
        // The separator goes in only once there is text before it: the arguments video and reward
        // become "video|reward", and an empty list leaves "()" after the method.
        for (const std::string& arg : args) joined += (joined.empty() ? "" : "|") + arg;
        const std::lock_guard lock(m_Mutex);
        m_Calls.push_back(method + "(" + joined + ")");
        m_Thread = std::this_thread::get_id();
    }
    std::vector<std::string> Calls() const
    {
        const std::lock_guard lock(m_Mutex);
        return m_Calls;
    }
    std::thread::id Thread() const
    {
        const std::lock_guard lock(m_Mutex);
        return m_Thread;
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Calls;
    std::thread::id m_Thread;
};

TEST(SimulatedBackend, RecordsEveryVibratorCallWithItsArguments)
{
    SimulatedBackend android;
    const std::vector<std::int64_t> timings{0, 40, 18, 300};
    const std::vector<int> amplitudes{0, 255, 0, 255};

    EXPECT_TRUE(android.Vibrate(40));
    EXPECT_TRUE(android.Vibrate(timings, -1));
    const auto oneShot = android.CreateOneShot(18, 255);
    const auto waveform = android.CreateWaveform(timings, amplitudes, -1);
    ASSERT_TRUE(oneShot && waveform);
    // The ids must differ because an effect is logged by its id alone; with equal ids the
    // vibrateEffect record could not tell which effect was played.
    EXPECT_NE(oneShot->Id, waveform->Id);
    EXPECT_TRUE(android.Vibrate(*waveform));

    // A list is recorded as a single argument joined with commas, so the four timings appear as
    // "0,40,18,300". The records stand in call order, and creating an effect counts as a call of
    // its own.
    const std::vector<CallRecord> expected{
        {"vibrate", {"40"}},
        {"vibratePattern", {"0,40,18,300", "-1"}},
        {"createOneShot", {"18", "255"}},
        {"createWaveform", {"0,40,18,300", "0,255,0,255", "-1"}},
        {"vibrateEffect", {std::to_string(waveform->Id)}},
    };
    EXPECT_EQ(android.Log().Calls(), expected);
    EXPECT_EQ(android.Log().Count("createOneShot"), 1u);
    EXPECT_EQ(android.Log().Last("vibrate")->Args, std::vector<std::string>{"40"});
    EXPECT_FALSE(android.Log().Last("checkPermission").has_value());
}

TEST(SimulatedBackend, EffectsExistFromApiLevel26AndRefuseWhatADeviceRefuses)
{
    const std::vector<std::int64_t> timings{0, 40, 18};
    const std::vector<int> three{0, 255, 0};
    const std::vector<int> two{0, 255};
    // Each row tries one one-shot and one waveform at the same API level, so a row can test two
    // separate refusals at once.
    struct Case {
        const char* what;
        int api;
        bool oneShot;  // CreateOneShot(40, amplitude) succeeds
        int amplitude;
        bool waveform;  // CreateWaveform(timings, amplitudes, repeat) succeeds
        // Points at three or two: three timings with two amplitudes is the length mismatch that
        // must be refused.
        const std::vector<int>* amplitudes;
        // An index into the timings, or -1 for no repeat. With three timings the last index is 2,
        // so 1 is accepted and 3 is refused.
        int repeat;
    };
    const Case cases[] = {
        {"api 25 has no effect class", 25, false, 255, false, &three, -1},
        {"api 26 makes both", 26, true, 255, true, &three, -1},
        {"default amplitude, repeat from 1", 33, true, -1, true, &three, 1},
        {"amplitude 0 and length mismatch", 33, false, 0, false, &two, -1},
        {"amplitude 256 and repeat past the end", 33, false, 256, false, &three, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedBackend android;
        android.SetApiLevel(c.api);
        EXPECT_EQ(android.CreateOneShot(40, c.amplitude).has_value(), c.oneShot);
        EXPECT_EQ(android.CreateWaveform(timings, *c.amplitudes, c.repeat).has_value(), c.waveform);
        EXPECT_EQ(android.Log().Count(), 2u);  // refused calls are recorded all the same
    }

    SimulatedBackend android;
    // Plain patterns follow the same index rule, 3 being past the end of three timings, and an
    // empty pattern is refused too.
    EXPECT_FALSE(android.Vibrate(timings, 3));
    EXPECT_FALSE(android.Vibrate(std::vector<std::int64_t>{}, -1));
    android::VibrationEffect unknown;
    unknown.Id = 99;  // never handed out
    EXPECT_FALSE(android.Vibrate(unknown));
}

TEST(SimulatedBackend, DescribesTheScriptedApiLevel)
{
    SimulatedBackend android;
    android.SetApiLevel(25);
    EXPECT_EQ(android.SdkInt(), 25);
    // Until a text is set, the description follows the API level. Setting one replaces the
    // description but leaves SdkInt at 25.
    EXPECT_NE(android.OperatingSystem().find("API-25"), std::string::npos);
    android.SetOperatingSystem("Linux 6.1");
    EXPECT_EQ(android.OperatingSystem(), "Linux 6.1");
    EXPECT_EQ(android.SdkInt(), 25);
    EXPECT_EQ(android.Log().Count("operatingSystem"), 2u);
}

TEST(SimulatedBackend, PermissionAnswersComeLaterOnTheAndroidThread)
{
    SimulatedBackend android;
    android.SetLatency(30ms);
    android.SetPermissionAnswer("CAMERA", PermissionAnswer::Granted);
    android.SetPermissionAnswer("MICROPHONE", PermissionAnswer::Denied);
    android.SetPermissionAnswer("LOCATION", PermissionAnswer::DeniedDontAskAgain);
    android.SetPermissionAnswer("CONTACTS", PermissionAnswer::NoAnswer);
    const auto callback = std::make_shared<RecordingPermissions>();

    // Taken before the request, so the measured time covers the whole latency and cannot come out
    // shorter than 30 ms because of the test's own delays.
    const auto asked = std::chrono::steady_clock::now();
    android.RequestPermissions(std::vector<std::string>{"CAMERA", "MICROPHONE", "LOCATION", "CONTACTS"}, callback);
    // Nothing is answered, nor granted, inside the call.
    EXPECT_TRUE(callback->Answers().empty());
    // The grant takes effect with the answer, not with the request, so the permission still reads
    // as missing here and as granted after the wait.
    EXPECT_FALSE(android.CheckPermission("CAMERA"));

    ASSERT_TRUE(android.WaitIdle());
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 30ms);
    // Answers keep the order of the request. CONTACTS is scripted to get no answer, so four
    // permissions give three lines, and WaitIdle still succeeds.
    EXPECT_EQ(callback->Answers(), (std::vector<std::string>{"granted CAMERA", "denied MICROPHONE", "never LOCATION"}));
    EXPECT_NE(callback->Thread(), std::this_thread::get_id());
    EXPECT_TRUE(android.CheckPermission("CAMERA"));
    EXPECT_FALSE(android.CheckPermission("MICROPHONE"));
    EXPECT_EQ(android.Log().Last("requestPermissions")->Args,
              std::vector<std::string>{"CAMERA,MICROPHONE,LOCATION,CONTACTS"});
}

TEST(SimulatedBackend, GrantedPermissionsAnswerGrantedAndNoCallbackStillGrants)
{
    SimulatedBackend android;
    android.SetDefaultPermissionAnswer(PermissionAnswer::Denied);
    // A permission already held answers granted whatever the default says, while STORAGE, with no
    // answer of its own, falls back to Denied.
    android.SetPermissionGranted("CAMERA", true);
    const auto callback = std::make_shared<RecordingPermissions>();
    android.RequestPermissions(std::vector<std::string>{"CAMERA", "STORAGE"}, callback);
    ASSERT_TRUE(android.WaitIdle());
    EXPECT_EQ(callback->Answers(), (std::vector<std::string>{"granted CAMERA", "denied STORAGE"}));

    android.SetPermissionAnswer("STORAGE", PermissionAnswer::Granted);
    // With no callback there is nobody to tell, yet the scripted answer must still change the
    // state that CheckPermission reads.
    android.RequestPermissions(std::vector<std::string>{"STORAGE"}, nullptr);
    ASSERT_TRUE(android.WaitIdle());
    EXPECT_TRUE(android.CheckPermission("STORAGE"));

    android.SetPermissionGranted("CAMERA", false);
    EXPECT_FALSE(android.CheckPermission("CAMERA"));
}

TEST(SimulatedBackend, CallbacksIntoTheGameArriveAsTextOnTheAndroidThread)
{
    SimulatedBackend android;
    const auto listener = std::make_shared<RecordingListener>();
    android.SendToGame("Early", {"lost"});  // no listener yet: nobody hears it
    ASSERT_TRUE(android.WaitIdle());

    android.SetGameListener(listener);
    android.SendToGame("OnInit_Success");
    android.SendToGame("OnLoad_Finish", {"video", "reward"});
    ASSERT_TRUE(android.WaitIdle());
    EXPECT_EQ(listener->Calls(), (std::vector<std::string>{"OnInit_Success()", "OnLoad_Finish(video|reward)"}));
    EXPECT_NE(listener->Thread(), std::this_thread::get_id());

    // A callback already on its way when the listener goes is not delivered: hold the Android
    // thread until the listener is cleared.
    std::promise<void> cleared;
    // share() turns the future into a shared_future, which can be copied along with the lambda
    // that holds it; a plain future can only be moved.
    android.Answer([done = cleared.get_future().share()] { done.wait(); });
    android.SendToGame("OnVedio_Close", {"late"});
    android.SetGameListener(nullptr);
    // Has to come before WaitIdle: the Android thread is blocked on this promise, and the wait
    // could not succeed while it is held.
    cleared.set_value();
    ASSERT_TRUE(android.WaitIdle());
    EXPECT_EQ(listener->Calls().size(), 2u);
    // Both the setting and the clearing of a listener are logged, as "set" and "cleared".
    EXPECT_EQ(android.Log().Calls("setGameListener"),
              (std::vector<CallRecord>{{"setGameListener", {"set"}}, {"setGameListener", {"cleared"}}}));
}

TEST(SimulatedBackend, PurchasesAreRecordedAndAnsweredAsScripted)
{
    SimulatedBackend android;
    const auto listener = std::make_shared<RecordingListener>();
    android.SetGameListener(listener);
    struct Case {
        android::PurchaseAnswer answer;
        std::vector<std::string> callbacks;
    };
    // The callbacks name the pay kind and the second argument of Purchase, not the SKU. NoAnswer
    // leaves the listener silent, and Twice delivers the same success two times for one purchase.
    const std::vector<Case> cases = {
        {android::PurchaseAnswer::NoAnswer, {}},
        {android::PurchaseAnswer::Success, {"On_PaySuccess(inapp|coins_big)"}},
        {android::PurchaseAnswer::Failure, {"On_PayFail(inapp|coins_big)"}},
        {android::PurchaseAnswer::Twice, {"On_PaySuccess(inapp|coins_big)", "On_PaySuccess(inapp|coins_big)"}},
    };
    std::vector<std::string> said;
    android.SetLogSink([&said](const std::string& line) { said.push_back(line); });
    // Grows from case to case because one backend and one listener serve all four and Calls does
    // not empty its list. After the third case it holds one success and one failure.
    std::vector<std::string> heard;
    for (const Case& c : cases) {
        android.SetPurchaseAnswer(c.answer);
        android.Purchase("sku.big", "coins_big", 9.99, 0);
        ASSERT_TRUE(android.WaitIdle());
        heard.insert(heard.end(), c.callbacks.begin(), c.callbacks.end());
        EXPECT_EQ(listener->Calls(), heard);
    }
    // The log does not depend on the answer: four cases give four equal records, the price written
    // as "9.99".
    EXPECT_EQ(android.Log().Calls("purchase"),
              std::vector<CallRecord>(cases.size(), CallRecord{"purchase", {"sku.big", "coins_big", "9.99", "0"}}));
    ASSERT_EQ(said.size(), 1u) << "only the decline says that no store is here";
    EXPECT_NE(said[0].find("no store"), std::string::npos);
}

TEST(SimulatedBackend, DeclinesAPurchaseWhenNothingIsScripted)
{
    SimulatedBackend android;
    const auto listener = std::make_shared<RecordingListener>();
    android.SetGameListener(listener);
    // No answer is set, so both purchases are declined. The kind decides the first word of the
    // callback, inapp or subs.
    android.Purchase("sku.noads", "NOADS", 1.99, android::PayKind::IN_APP);
    android.Purchase("sku.pass", "PASS", 4.99, android::PayKind::SUBSCRIPTION);
    ASSERT_TRUE(android.WaitIdle());
    EXPECT_EQ(listener->Calls(), (std::vector<std::string>{"On_PayFail(inapp|NOADS)", "On_PayFail(subs|PASS)"}));
}

TEST(SimulatedBackend, LogTakesCallsFromManyThreads)
{
    SimulatedBackend android;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&android] {
            for (int i = 0; i < 250; ++i) android.Vibrate(18);
        });
    }
    // Every thread must be joined before counting; 4 threads with 250 calls each make 1000
    // records, and a lost update would show as a smaller number.
    for (auto& t : threads) t.join();
    EXPECT_EQ(android.Log().Count("vibrate"), 1000u);
    android.Log().Clear();
    EXPECT_EQ(android.Log().Count(), 0u);
}

TEST(Bridge, StartsSimulatedAndSwapsBackEnds)
{
    ASSERT_NE(dynamic_cast<SimulatedBackend*>(&android::Bridge::Get()), nullptr);
    const auto mine = std::make_shared<SimulatedBackend>();
    mine->SetApiLevel(21);
    // Install returns the back end it replaces. Keeping that pointer holds the old object alive,
    // so it can be put back below and compared by address.
    const auto previous = android::Bridge::Install(mine);
    EXPECT_EQ(&android::Bridge::Get(), mine.get());
    EXPECT_EQ(android::Bridge::Get().SdkInt(), 21);
    EXPECT_EQ(android::Bridge::Install(previous).get(), mine.get());
    EXPECT_EQ(&android::Bridge::Get(), previous.get());
    // Installing null leaves Get usable with some other back end. Since previous is still held
    // here, its address cannot have been reused, so unequal addresses do mean a different object.
    android::Bridge::Install(nullptr);
    EXPECT_NE(&android::Bridge::Get(), previous.get());
}

}  // namespace
