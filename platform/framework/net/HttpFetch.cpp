/*
 * Fetches one http or https address and passes the body piece by piece to a sink, answering with
 * an empty string on success or a readable reason. Get has ParseUri split and check the address,
 * then runs a client that lives on its own stack. Stop may be called from another thread: it sets
 * m_Stopped and reaches the client through m_Client, which m_Mutex guards. Nothing here clears
 * m_Stopped, so a stopped object answers "cancelled" to further valid requests.
 */
#include "platform/framework/net/HttpFetch.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace fw {

namespace {

// Non-ASCII host names fail this test in the default C locale; they have to come in their ASCII
// form.
bool IsHostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-'; }

bool IsTargetChar(char c)
{
    // Printable ASCII without space; '#' ends an address and is not sent.
    return c > 0x20 && c < 0x7f && c != '#';
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string Describe(httplib::Error error)
{
    switch (error) {
    case httplib::Error::Connection: return "could not connect";
    case httplib::Error::ConnectionTimeout: return "the connection timed out";
    case httplib::Error::Read: return "the answer broke off or timed out";
    case httplib::Error::Write: return "the request could not be sent";
    case httplib::Error::SSLConnection: return "the secure connection failed";
    case httplib::Error::SSLLoadingCerts: return "the certificate authorities could not be loaded";
    case httplib::Error::SSLServerVerification: return "the server's certificate was not accepted";
    case httplib::Error::Compression: return "the answer could not be decompressed";
    // Errors without a wording of their own keep the library's name for them.
    default: return "the request failed (" + httplib::to_string(error) + ")";
    }
}

}  // namespace

std::string HttpFetch::Address::SchemeHostPort() const
{
    const bool ipv6 = Host.find(':') != std::string::npos;
    return Scheme + "://" + (ipv6 ? "[" + Host + "]" : Host) + ":" + std::to_string(Port);
}

HttpFetch::HttpFetch() = default;
HttpFetch::~HttpFetch() = default;

std::optional<HttpFetch::Address> HttpFetch::ParseUri(std::string_view uri, std::string& error)
{
    error.clear();
    const auto schemeEnd = uri.find("://");
    if (schemeEnd == std::string_view::npos) {
        error = "not an http or https address";
        return std::nullopt;
    }
    Address address;
    address.Scheme = Lower(uri.substr(0, schemeEnd));
    if (address.Scheme != "http" && address.Scheme != "https") {
        error = "only http and https addresses are fetched";
        return std::nullopt;
    }
    std::string_view rest = uri.substr(schemeEnd + 3);
    // The host part ends at the first '/', '?' or '#', so an '@' or ':' later in the path or query
    // is not taken for credentials or a port.
    const auto authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) {
        error = "addresses with credentials are not fetched";
        return std::nullopt;
    }
    std::string_view port;
    // Brackets mark an IPv6 host, whose own colons must not be read as the start of the port.
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            error = "the address's host is malformed";
            return std::nullopt;
        }
        address.Host = std::string(authority.substr(1, close - 1));
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                error = "the address's host is malformed";
                return std::nullopt;
            }
            port = after.substr(1);
        }
        if (address.Host.empty() || !std::all_of(address.Host.begin(), address.Host.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.';
            })) {
            error = "the address's host is malformed";
            return std::nullopt;
        }
    } else {
        const auto colon = authority.find(':');
        address.Host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
        if (address.Host.empty() || !std::all_of(address.Host.begin(), address.Host.end(), IsHostChar)) {
            error = "the address's host is malformed";
            return std::nullopt;
        }
    }
    address.Port = address.Scheme == "https" ? 443 : 80;
    if (!port.empty() || authority.ends_with(':')) {
        int value = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        // The number must use up the whole text: "80a" stops at the 'a' and is refused, as are 0
        // and 65536.
        if (port.empty() || ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535) {
            error = "the address's port is malformed";
            return std::nullopt;
        }
        address.Port = value;
    }
    if (target.starts_with('#')) target = {};
    if (const auto hash = target.find('#'); hash != std::string_view::npos) target = target.substr(0, hash);
    // Spaces, control characters and bytes beyond ASCII must already be percent-encoded; a raw
    // line break could otherwise end the request line early.
    if (!std::all_of(target.begin(), target.end(), IsTargetChar)) {
        error = "the address holds spaces or control characters";
        return std::nullopt;
    }
    // A request target has to start with '/': an empty one becomes "/", and "?x=1" becomes
    // "/?x=1".
    address.Target = target.empty() ? "/" : target.starts_with('?') ? "/" + std::string(target) : std::string(target);
    return address;
}

std::string HttpFetch::Get(std::string_view uri, const Limits& limits, const Sink& sink)
{
    std::string error;
    const std::optional<Address> address = ParseUri(uri, error);
    if (!address) return error;

    httplib::Client client(address->SchemeHostPort());
    if (!client.is_valid()) return "the address cannot be fetched";
    client.set_connection_timeout(std::chrono::duration_cast<std::chrono::microseconds>(limits.ConnectTimeout));
    client.set_read_timeout(std::chrono::duration_cast<std::chrono::microseconds>(limits.ReadTimeout));
    client.set_write_timeout(std::chrono::duration_cast<std::chrono::microseconds>(limits.ReadTimeout));
    // Redirects are not followed, so a 302 ends as "the server answered HTTP 302".
    client.set_follow_location(false);
    client.set_keep_alive(false);
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
    client.enable_server_certificate_verification(true);
#endif
    {
        std::lock_guard lock(m_Mutex);
        // Checked under the same lock that publishes the client: a Stop before this point is seen
        // here, and a later one finds m_Client set.
        if (m_Stopped) return "cancelled";
        m_Client = &client;
    }

    int status = 0;
    std::int64_t received = 0;
    // When a handler returns false, the library only reports that the request was cancelled; the
    // real reason is kept here.
    std::string refusal;
    const httplib::Result result = client.Get(
        address->Target, httplib::Headers{},
        [&](const httplib::Response& response) {
            status = response.status;
            // Refused before the body is read, so the text of an error page never reaches the
            // sink.
            if (status < 200 || status > 299) {
                refusal = "the server answered HTTP " + std::to_string(status);
                return false;
            }
            // Turns an answer away early by its announced length. A length that is missing or
            // unreadable passes, and the count of received bytes enforces the limit instead.
            if (limits.MaxLength >= 0 && response.has_header("Content-Length")) {
                const std::string length = response.get_header_value("Content-Length");
                std::int64_t announced = 0;
                const auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), announced);
                if (ec == std::errc() && end == length.data() + length.size() && announced > limits.MaxLength) {
                    refusal = "the answer of " + length + " bytes is longer than the " +
                              std::to_string(limits.MaxLength) + " accepted";
                    return false;
                }
            }
            return !m_Stopped;
        },
        [&](const char* data, std::size_t size) {
            if (m_Stopped) return false;
            received += static_cast<std::int64_t>(size);
            // Counted before the sink is called: with a limit of 100, pieces of 60 and 60 bytes
            // hand over the first 60 and fail at 120.
            if (limits.MaxLength >= 0 && received > limits.MaxLength) {
                refusal = "the answer is longer than the " + std::to_string(limits.MaxLength) + " bytes accepted";
                return false;
            }
            if (!sink(data, size)) {
                refusal = "the answer could not be kept";
                return false;
            }
            return true;
        });

    {
        std::lock_guard lock(m_Mutex);
        // The client is destroyed when Get returns, so the pointer must go first, or Stop could
        // call into a dead object.
        m_Client = nullptr;
    }
    // The order matters: a stop or a refusal also makes the library report an error, so these are
    // checked before the general description.
    if (m_Stopped) return "cancelled";
    if (!refusal.empty()) return refusal;
    if (!result) return Describe(result.error());
    if (result->status < 200 || result->status > 299)
        return "the server answered HTTP " + std::to_string(result->status);
    return {};
}

void HttpFetch::Stop()
{
    // Set before the lock is taken, so a Get that has not yet published its client sees the flag
    // and never sends the request.
    m_Stopped = true;
    std::lock_guard lock(m_Mutex);
    if (m_Client != nullptr) m_Client->stop();
}

}  // namespace fw
