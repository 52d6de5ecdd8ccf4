// Web requests against a loopback server: answers and failures come as events in a later frame,
// with the request's user data; bad addresses and bad servers fail without blocking a frame.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/framework/events/EventComponent.h"
#include "platform/framework/net/HttpFetch.h"
#include "platform/framework/net/WebRequestComponent.h"
#include "platform/framework/net/WebRequestFailureEventArgs.h"
#include "platform/framework/net/WebRequestSuccessEventArgs.h"
#include "tests/framework/WebRequestTestServer.h"

namespace {

using namespace std::chrono_literals;

struct Answer {
    bool ok = false;
    int serialId = 0;
    std::string uri;
    std::string text;
    void* userData = nullptr;
};

class WebRequestComponentTest : public ::testing::Test {
protected:
    WebRequestComponentTest()
    {
        m_Web.SetTimeout(2000ms, 300ms);
        m_Events.Subscribe<fw::WebRequestSuccessEventArgs>(
            [this](const void* sender, const fw::WebRequestSuccessEventArgs& e) {
                EXPECT_EQ(sender, &m_Web);
                const auto& bytes = e.GetWebResponseBytes();
                m_Answers.push_back(
                    {true, e.SerialId(), e.WebRequestUri(), std::string(bytes.begin(), bytes.end()), e.UserData()});
            });
        m_Events.Subscribe<fw::WebRequestFailureEventArgs>(
            [this](const void*, const fw::WebRequestFailureEventArgs& e) {
                EXPECT_FALSE(e.ErrorMessage().empty());
                m_Answers.push_back({false, e.SerialId(), e.WebRequestUri(), e.ErrorMessage(), e.UserData()});
            });
    }

    // One frame of the framework: event delivery first, web-request completions later.
    void Frame()
    {
        m_Events.Update(1.0f / 60, 1.0f / 60);
        m_Web.Update(1.0f / 60, 1.0f / 60);
    }
    void RunUntilAnswered(std::size_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (m_Answers.size() < count && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(m_Answers.size(), count);
    }

    test::WebRequestTestServer m_Server;
    fw::EventComponent m_Events;
    fw::WebRequestComponent m_Web{m_Events};
    std::vector<Answer> m_Answers;
};

TEST_F(WebRequestComponentTest, AnswerArrivesAsAnEventInALaterFrameWithItsUserData)
{
    m_Server.Put("/version.json", "{\"a\":1}");
    int mine = 0;
    int theirs = 0;
    const int first = m_Web.AddWebRequest(m_Server.Url("/version.json"), &mine);
    const int second = m_Web.AddWebRequest(m_Server.Url("/version.json"), &theirs);
    EXPECT_NE(first, second);
    EXPECT_EQ(m_Events.QueuedCount(), 0u);  // nothing inside the call

    // The frame that sees the transfer end only queues the event; the next one delivers it.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (m_Events.QueuedCount() < 2 && std::chrono::steady_clock::now() < deadline) {
        m_Web.Update(0.0f, 0.0f);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(m_Answers.empty());
    RunUntilAnswered(2);
    EXPECT_EQ(m_Web.PendingCount(), 0);

    for (const Answer& answer : m_Answers) {
        EXPECT_TRUE(answer.ok);
        EXPECT_EQ(answer.text, "{\"a\":1}");
        EXPECT_EQ(answer.uri, m_Server.Url("/version.json"));
    }
    // Each answer carries its own request's serial id and user data, whichever ended first.
    for (const Answer& answer : m_Answers) {
        EXPECT_EQ(answer.userData, answer.serialId == first ? static_cast<void*>(&mine) : static_cast<void*>(&theirs));
    }
    EXPECT_NE(m_Answers[0].serialId, m_Answers[1].serialId);
}

TEST_F(WebRequestComponentTest, BadAddressesAndBadServersFailWithAMessage)
{
    m_Server.Put("/missing", "gone", 404);
    m_Server.Put("/long", std::string(100, 'x'));
    m_Server.Put("/broken", std::string(50000, 'y'));
    m_Server.BreakOff("/broken", 1000);
    m_Server.Put("/silent", "never");
    m_Server.NeverAnswer("/silent");
    m_Web.SetMaxResponseLength(64);

    int closedPort = 0;
    {
        test::WebRequestTestServer closed;
        closedPort = closed.Port();
    }
    const std::vector<std::string> uris = {
        m_Server.Url("/missing"),
        m_Server.Url("/long"),
        m_Server.Url("/broken"),
        m_Server.Url("/silent"),
        "http://127.0.0.1:" + std::to_string(closedPort) + "/",
        "ftp://127.0.0.1/x",
        "file:///etc/passwd",
        "http://user:secret@127.0.0.1/",
        "http://127.0.0.1:99999/",
        "http://127.0.0.1/a b",
        "not an address",
    };
    int userData = 0;
    for (const std::string& uri : uris) m_Web.AddWebRequest(uri, &userData);
    EXPECT_EQ(m_Events.QueuedCount(), 0u);
    RunUntilAnswered(uris.size());
    // Answers come as transfers end, so each is found by its address.
    auto answerTo = [this](const std::string& uri) {
        for (const Answer& answer : m_Answers) {
            if (answer.uri == uri) return answer;
        }
        ADD_FAILURE() << "no answer to " << uri;
        return Answer{};
    };
    for (const std::string& uri : uris) {
        SCOPED_TRACE(uri);
        const Answer answer = answerTo(uri);
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.userData, &userData);
    }
    EXPECT_NE(answerTo(uris[0]).text.find("404"), std::string::npos);
    EXPECT_NE(answerTo(uris[1]).text.find("longer"), std::string::npos);
}

TEST_F(WebRequestComponentTest, ShutdownEndsATransferInProgressAndRaisesNothing)
{
    m_Server.Put("/silent", "never");
    m_Server.NeverAnswer("/silent");
    m_Web.SetTimeout(2000ms, 30000ms);
    m_Web.AddWebRequest(m_Server.Url("/silent"));
    std::this_thread::sleep_for(50ms);  // let the worker reach the server

    const auto start = std::chrono::steady_clock::now();
    m_Web.Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    Frame();
    Frame();
    EXPECT_TRUE(m_Answers.empty());
    EXPECT_EQ(m_Web.PendingCount(), 0);
}

TEST(HttpFetchTest, AddressesAreSplitOrRefused)
{
    struct Case {
        const char* uri;
        const char* schemeHostPort;  // null: refused
        const char* target;
    };
    const Case cases[] = {
        {"http://example.org", "http://example.org:80", "/"},
        {"HTTPS://example.org/a/b?c=d#frag", "https://example.org:443", "/a/b?c=d"},
        {"http://127.0.0.1:8080/longshot/{0}/version.json", "http://127.0.0.1:8080", "/longshot/{0}/version.json"},
        {"http://[::1]:81/x", "http://[::1]:81", "/x"},
        {"http://example.org?q", "http://example.org:80", "/?q"},
        {"javascript:alert(1)", nullptr, nullptr},
        {"http://", nullptr, nullptr},
        {"http://exa mple.org/", nullptr, nullptr},
        {"http://example.org:0/", nullptr, nullptr},
        {"http://example.org:/", nullptr, nullptr},
        {"http://example.org/\x01", nullptr, nullptr},
        {"http://a@b/", nullptr, nullptr},
        {"http://[::1/", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        std::string error;
        const auto address = fw::HttpFetch::ParseUri(c.uri, error);
        if (c.schemeHostPort == nullptr) {
            EXPECT_FALSE(address);
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(address) << error;
        EXPECT_EQ(address->SchemeHostPort(), c.schemeHostPort);
        EXPECT_EQ(address->Target, c.target);
    }
}

}  // namespace
