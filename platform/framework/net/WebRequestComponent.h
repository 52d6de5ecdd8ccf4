#pragma once
// Web requests: GET an http or https address with a user-data object. The transfer runs on a
// worker thread, so the frame never waits; when it has ended, this component's Update raises
// WebRequestSuccessEventArgs (the answer's bytes) or WebRequestFailureEventArgs (what went wrong)
// through the event component, which delivers them at the next frame. Both carry the user data,
// so each caller can tell its own answers from those of others. Nothing is raised inside
// AddWebRequest, also not for an address that is refused at once. Main thread only.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/FrameworkComponent.h"
#include "platform/framework/net/HttpFetch.h"
#include "platform/framework/base/WorkerThreads.h"

namespace fw {

class WebRequestComponent : public FrameworkComponent {
public:
    // Longest answer kept by default: the game asks for small records only.
    static constexpr std::int64_t kDefaultMaxResponseLength = 1024 * 1024;

    explicit WebRequestComponent(EventComponent& events);
    ~WebRequestComponent() override;

    int Priority() const override { return ComponentPriority::WebRequest; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Ends the transfers in progress; requests not yet answered raise nothing.
    void Shutdown() override;

    // Starts the request; the answer comes as an event in a later frame. Returns its serial id.
    int AddWebRequest(const std::string& webRequestUri, void* userData = nullptr);

    void SetTimeout(std::chrono::milliseconds connect, std::chrono::milliseconds read);
    // Longer answers fail; -1 for no limit.
    void SetMaxResponseLength(std::int64_t length) { m_Limits.MaxLength = length; }
    std::int64_t MaxResponseLength() const { return m_Limits.MaxLength; }
    // Requests that run at the same time; before the first request.
    void SetWorkerCount(int count) { m_Workers.SetCount(count); }

    // Requests made and not yet raised.
    int PendingCount() const { return static_cast<int>(m_Requests.size()); }

private:
    struct Request;

    EventComponent& m_Events;
    HttpFetch::Limits m_Limits;
    int m_NextSerialId = 1;
    std::vector<std::shared_ptr<Request>> m_Requests;  // main thread
    std::mutex m_Mutex;                                // guards what the workers write into a request
    WorkerThreads m_Workers{2};
};

}  // namespace fw
