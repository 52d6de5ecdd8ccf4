#pragma once
// An HTTP server on the loopback interface, run in-process on its own thread for the update
// tests. Each path serves a body as set, or misbehaves as a bad server would: an answer that
// breaks off, one that never comes, an error status. Thread-safe.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace test {

class WebRequestTestServer {
public:
    enum class Behaviour { Serve, BreakOff, NeverAnswer };

    WebRequestTestServer()
    {
        m_Server.Get(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    WebRequestTestServer(const WebRequestTestServer&) = delete;
    WebRequestTestServer& operator=(const WebRequestTestServer&) = delete;
    ~WebRequestTestServer()
    {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Wake.notify_all();
        m_Server.stop();
        m_Thread.join();
    }

    int Port() const { return m_Port; }
    std::string Url(std::string_view path = "/") const
    {
        return "http://127.0.0.1:" + std::to_string(m_Port) + std::string(path);
    }

    void Put(const std::string& path, std::string body, int status = 200)
    {
        std::lock_guard lock(m_Mutex);
        m_Routes[path] = Route{std::move(body), status, Behaviour::Serve};
    }
    // Every file under the folder, at prefix + its relative name.
    void PutFolder(const std::string& prefix, const std::filesystem::path& folder)
    {
        for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
            if (!item.is_regular_file()) continue;
            std::ifstream in(item.path(), std::ios::binary);
            Put(prefix + item.path().lexically_relative(folder).generic_string(),
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
    }
    void Remove(const std::string& path)
    {
        std::lock_guard lock(m_Mutex);
        m_Routes.erase(path);
    }
    // The path's answer promises its whole body and stops after `sent` bytes.
    void BreakOff(const std::string& path, std::size_t sent)
    {
        std::lock_guard lock(m_Mutex);
        m_Routes[path].behaviour = Behaviour::BreakOff;
        m_Routes[path].sent = sent;
    }
    // The path is never answered (until the server goes).
    void NeverAnswer(const std::string& path)
    {
        std::lock_guard lock(m_Mutex);
        m_Routes[path].behaviour = Behaviour::NeverAnswer;
    }
    void Restore(const std::string& path)
    {
        std::lock_guard lock(m_Mutex);
        m_Routes[path].behaviour = Behaviour::Serve;
    }
    std::string Body(const std::string& path) const
    {
        std::lock_guard lock(m_Mutex);
        const auto it = m_Routes.find(path);
        return it != m_Routes.end() ? it->second.body : std::string();
    }

    int Hits(const std::string& path) const
    {
        std::lock_guard lock(m_Mutex);
        const auto it = m_Hits.find(path);
        return it != m_Hits.end() ? it->second : 0;
    }
    int TotalHits() const
    {
        std::lock_guard lock(m_Mutex);
        int total = 0;
        for (const auto& [path, hits] : m_Hits) total += hits;
        return total;
    }
    void ResetHits()
    {
        std::lock_guard lock(m_Mutex);
        m_Hits.clear();
    }

private:
    struct Route {
        std::string body;
        int status = 200;
        Behaviour behaviour = Behaviour::Serve;
        std::size_t sent = 0;
    };

    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        Route route;
        {
            std::unique_lock lock(m_Mutex);
            ++m_Hits[request.path];
            const auto it = m_Routes.find(request.path);
            if (it == m_Routes.end()) {
                response.status = 404;
                return;
            }
            route = it->second;
            if (route.behaviour == Behaviour::NeverAnswer) {
                m_Wake.wait(lock, [this] { return m_Stopping; });
                return;
            }
        }
        response.status = route.status;
        if (route.behaviour == Behaviour::BreakOff) {
            const std::string body = route.body;
            const std::size_t sent = std::min(route.sent, body.size());
            response.set_content_provider(body.size(), "application/octet-stream",
                                          [body, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset >= sent) return false;  // the connection drops here
                                              sink.write(body.data() + offset, sent - offset);
                                              return true;
                                          });
            return;
        }
        response.set_content(route.body, "application/octet-stream");
    }

    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Stopping = false;
    std::map<std::string, Route> m_Routes;
    std::map<std::string, int> m_Hits;
};

}  // namespace test
