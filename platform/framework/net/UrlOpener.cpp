/*
 * Checks an address with HttpFetch::ParseUri, then passes it either to a replacement handler or to
 * xdg-open in a child process. The handler is process-wide state behind a mutex, so it can be
 * swapped from another thread.
 */
#include "platform/framework/net/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/framework/net/HttpFetch.h"
#include "platform/framework/base/Log.h"

extern char** environ;

namespace fw {

namespace {

std::mutex s_Mutex;
UrlOpener::Handler s_Handler;

bool SpawnSystemOpener(const std::string& url)
{
    std::string program = "xdg-open";
    // The list must end in a null pointer, which marks where the arguments stop.
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of setting errno, hence
    // strerror(status) below.
    const int status = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (status != 0) {
        Log::Warning("cannot start xdg-open: {}", std::strerror(status));
        return false;
    }
    // Reap the opener when it ends, so it leaves no zombie behind.
    std::thread([pid] {
        int ignored = 0;
        while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

std::string UrlOpener::CheckUrl(std::string_view url)
{
    std::string error;
    if (!HttpFetch::ParseUri(url, error)) return error;
    return {};
}

bool UrlOpener::Open(const std::string& url)
{
    if (const std::string refusal = CheckUrl(url); !refusal.empty()) {
        Log::Warning("not opening '{}': {}", url, refusal);
        return false;
    }
    Handler handler;
    {
        std::lock_guard lock(s_Mutex);
        // Copied so that the handler runs with the mutex free; it may then call SetHandler without
        // a deadlock.
        handler = s_Handler;
    }
    return handler ? handler(url) : SpawnSystemOpener(url);
}

UrlOpener::Handler UrlOpener::SetHandler(Handler handler)
{
    std::lock_guard lock(s_Mutex);
    return std::exchange(s_Handler, std::move(handler));
}

}  // namespace fw
