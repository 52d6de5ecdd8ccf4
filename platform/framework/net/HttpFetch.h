#pragma once
// One GET over HTTP or HTTPS, run on the calling thread (a worker's): the body goes to a sink in
// pieces as it arrives. Only http and https addresses with a plain host are fetched; HTTPS checks
// the server's certificate against the system's authorities; redirects are not followed, so an
// answer always comes from the address asked. Stop, from any thread, ends a fetch in progress.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace httplib {
class Client;
}

namespace fw {

class HttpFetch {
public:
    struct Address {
        std::string Scheme;  // "http" or "https"
        std::string Host;
        int Port = 0;
        std::string Target;  // path and query, starting with '/'
        std::string SchemeHostPort() const;
    };
    struct Limits {
        std::chrono::milliseconds ConnectTimeout{10000};
        // Longest wait for the next bytes of the answer.
        std::chrono::milliseconds ReadTimeout{15000};
        // Longest body accepted; -1 for no limit.
        std::int64_t MaxLength = -1;
    };
    // Takes the next piece of the body; false stops the fetch.
    using Sink = std::function<bool(const char* data, std::size_t size)>;

    HttpFetch();
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;
    ~HttpFetch();

    // The parts of an address that may be fetched, or nothing with the reason in `error`.
    static std::optional<Address> ParseUri(std::string_view uri, std::string& error);

    // Empty when a 2xx answer's whole body reached the sink; otherwise what went wrong.
    std::string Get(std::string_view uri, const Limits& limits, const Sink& sink);
    // Ends a fetch in progress (or the next one) with an error. Any thread.
    void Stop();
    bool IsStopped() const { return m_Stopped.load(); }

private:
    std::mutex m_Mutex;
    httplib::Client* m_Client = nullptr;  // the fetch in progress, guarded by m_Mutex
    std::atomic<bool> m_Stopped{false};
};

}  // namespace fw
