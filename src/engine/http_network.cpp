// The HTTP transport over libcurl.
#include "engine/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>
#include <optional>

namespace {

// Pairs a C object with its free function, so that it is released on every way out.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// One part of an address, or nothing when the address does not read.
std::optional<std::string> urlPart(const std::string& url, CURLUPart which) {
    const Owned<CURLU> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), which, &part, 0) != CURLUE_OK)
        return std::nullopt;
    // libcurl allocated the part and leaves it to the caller, so it is copied before being freed.
    std::string found = part;
    curl_free(part);
    return found;
}

bool isLoopback(const std::string& url) {
    const std::optional<std::string> found = urlPart(url, CURLUPART_HOST);
    if (!found)
        return false;
    const std::string& host = *found;

    in_addr address{};
    // Only a numeric IPv4 host gets in here. Its top byte decides, so the whole 127 network counts
    // as loopback.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    // Names are compared as text, without a lookup. libcurl keeps the brackets around an IPv6
    // host.
    return host == "localhost" || host == "[::1]";
}

} // namespace

// An address that does not parse, such as one without a scheme, gives no value, which equals
// neither string and so counts as unreachable.
bool reachableAddress(const std::string& url) {
    const std::optional<std::string> scheme = urlPart(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && isLoopback(url));
}

namespace {

struct Download {
    std::string body;
    std::size_t maxBytes;
};

// libcurl calls this for each piece of the body. Returning less than it handed over stops the
// transfer with CURLE_WRITE_ERROR, before the piece that would pass the limit is stored. A body of
// exactly maxBytes still fits.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& download = *static_cast<Download*>(context);
    if (download.body.size() + count > download.maxBytes)
        return 0; // fails the transfer
    download.body.append(bytes, count);
    return count;
}

// libcurl calls this during the transfer, and a non-zero result aborts it. That is how a flag set
// on another thread ends a request in progress.
int checkAbandoned(void* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *static_cast<const std::atomic<bool>*>(abandoned);
}

// Blocks until the request is over. A failed transfer comes back with status 0 and a reason; an
// HTTP error such as 404 counts as a reply and keeps its status and body.
HttpResponse perform(const HttpRequest& request, const HttpLimits& limits, const std::atomic<bool>& abandoned) {
    const Owned<CURL> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    if (!curl)
        return {.error = "out of memory"};

    // The user id is a credential: in the clear it may only stay on this machine, and so must avoid any proxy.
    const bool loopback = isLoopback(request.url);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
    // The star matches every host, so a proxy set in the environment is bypassed too.
    if (loopback)
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    if (!limits.trustedCertificates.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, limits.trustedCertificates.c_str());

    curl_slist* lines = nullptr;
    // A failed append returns null and leaves the list as it was, so lines moves on only when
    // there is a new head.
    for (const std::string& line : request.headers)
        if (curl_slist* longer = curl_slist_append(lines, line.c_str()))
            lines = longer;
    // libcurl does not copy the list, so it has to live until the transfer is over.
    const Owned<curl_slist> ownedLines(lines, curl_slist_free_all);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, lines);

    Download download{.body = {}, .maxBytes = limits.maxReplyBytes};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // The body is not copied either and must stay unchanged during the transfer. Its size is given
    // explicitly, so zero bytes inside it do not end it early.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    // Keeps libcurl from using signals for its timeouts, which do not mix with running on a worker
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    // The progress callback is called only while this is 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkAbandoned);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abandoned);

    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
        return {.error = result == CURLE_WRITE_ERROR ? "the reply is too large" : curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(download.body)};
}

} // namespace

HttpTransport networkTransport(HttpLimits limits) {
    // A local static, so the global setup runs once, before the first transport is handed out.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return [limits = std::move(limits)](const HttpRequest& request, const std::atomic<bool>& abandoned) {
        return perform(request, limits, abandoned);
    };
}
