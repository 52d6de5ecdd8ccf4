/*
 * Carries each accepted request from AddWebRequest through a worker's HttpFetch::Get to an event
 * fired in Update; a refused address skips the worker. The worker stores the outcome and sets done
 * under m_Mutex, and Update takes done records off the list under the same mutex. The list itself
 * belongs to the main thread.
 */
#include "platform/framework/net/WebRequestComponent.h"

#include <algorithm>
#include <utility>

#include "platform/framework/base/Log.h"
#include "platform/framework/net/WebRequestFailureEventArgs.h"
#include "platform/framework/net/WebRequestSuccessEventArgs.h"

namespace fw {

// Held by both the list and the worker's task, so it outlives whichever lets go first.
struct WebRequestComponent::Request {
    int serialId = 0;
    std::string uri;
    void* userData = nullptr;
    HttpFetch fetch;
    // Written by the worker under m_Mutex.
    bool done = false;
    std::string error;
    std::vector<std::uint8_t> bytes;
};

WebRequestComponent::WebRequestComponent(EventComponent& events) : m_Events(events)
{
    m_Limits.MaxLength = kDefaultMaxResponseLength;
}

WebRequestComponent::~WebRequestComponent() { Shutdown(); }

void WebRequestComponent::SetTimeout(std::chrono::milliseconds connect, std::chrono::milliseconds read)
{
    m_Limits.ConnectTimeout = connect;
    m_Limits.ReadTimeout = read;
}

int WebRequestComponent::AddWebRequest(const std::string& webRequestUri, void* userData)
{
    auto request = std::make_shared<Request>();
    request->serialId = m_NextSerialId++;
    request->uri = webRequestUri;
    request->userData = userData;
    m_Requests.push_back(request);

    std::string refusal;
    if (!HttpFetch::ParseUri(webRequestUri, refusal)) {
        // Reported like any other failure, in a later Update.
        request->error = refusal;
        request->done = true;
        return request->serialId;
    }
    // A copy, so later setter calls neither change this request nor race with its worker.
    const HttpFetch::Limits limits = m_Limits;
    m_Workers.Post([this, request, limits] {
        std::vector<std::uint8_t> bytes;
        std::string error = request->fetch.Get(request->uri, limits, [&bytes](const char* data, std::size_t size) {
            bytes.insert(bytes.end(), data, data + size);
            return true;
        });
        // The body gathers in a local vector, so the lock covers only the moves, not the transfer.
        std::lock_guard lock(m_Mutex);
        request->error = std::move(error);
        request->bytes = std::move(bytes);
        request->done = true;
    });
    return request->serialId;
}

void WebRequestComponent::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/)
{
    if (m_Requests.empty()) return;
    std::vector<std::shared_ptr<Request>> finished;
    {
        std::lock_guard lock(m_Mutex);
        // With ids 1, 2, 3 and only 1 still running, the list keeps 1 while 2 and 3 are raised in
        // that order.
        const auto split = std::stable_partition(m_Requests.begin(), m_Requests.end(),
                                                 [](const auto& request) { return !request->done; });
        finished.assign(split, m_Requests.end());
        m_Requests.erase(split, m_Requests.end());
    }
    std::sort(finished.begin(), finished.end(), [](const auto& a, const auto& b) { return a->serialId < b->serialId; });
    // Fired with the mutex free; the worker is finished with a done record, so reading it needs no
    // lock.
    for (const auto& request : finished) {
        if (request->error.empty()) {
            m_Events.Fire(this, WebRequestSuccessEventArgs::Create(request->serialId, request->uri,
                                                                   std::move(request->bytes), request->userData));
        } else {
            Log::Info("Web request {} to '{}' failed: {}", request->serialId, request->uri, request->error);
            m_Events.Fire(this, WebRequestFailureEventArgs::Create(request->serialId, request->uri,
                                                                   std::move(request->error), request->userData));
        }
    }
}

void WebRequestComponent::Shutdown()
{
    // Stopped before the workers, so a running transfer ends early instead of occupying its worker
    // until it completes or times out.
    for (const auto& request : m_Requests) request->fetch.Stop();
    m_Workers.Stop();
    m_Requests.clear();
}

}  // namespace fw
