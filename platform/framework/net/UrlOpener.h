#pragma once
// Opens a web address in the system's browser or store, for the forced-update dialog. Only http
// and https addresses are opened, and the address reaches the system's opener (xdg-open) as one
// argument of its own, never through a shell, so no address can run a command.
#include <functional>
#include <string>
#include <string_view>

namespace fw {

class UrlOpener {
public:
    using Handler = std::function<bool(const std::string& url)>;

    UrlOpener() = delete;

    // Empty when the address may be opened; otherwise why not.
    static std::string CheckUrl(std::string_view url);
    // False when the address is refused or the opener cannot start.
    static bool Open(const std::string& url);
    // Tests put a recorder in the system opener's place; an empty handler restores it. Returns
    // the handler replaced.
    static Handler SetHandler(Handler handler);
};

}  // namespace fw
