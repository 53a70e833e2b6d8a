/*
 * Carries web requests over one libcurl multi handle, with data moved along by poll(). start()
 * opens a transfer, or puts the request in a line when its host already has six. A transfer that
 * finishes or is cancelled passes its place to the first request in line for that host. So, as
 * long as ids are distinct, a request waits only while its host is busy, and an empty m_transfers
 * means that nothing waits either.
 */
#include "host/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

namespace plumwick {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
constexpr long MAX_TRANSFERS_TO_A_HOST = 6;
// From this status on, a reply counts as failed and its body is dropped.
constexpr long FIRST_ERROR_STATUS = 400;
constexpr std::chrono::milliseconds GRACE_AT_EXIT{300};

// With its scheme and port.
std::string_view hostOf(std::string_view url)
{
    // The search starts behind the two slashes, which would otherwise end the host themselves.
    // Hosts are compared as text, so the same host with and without its port counts as two.
    return url.substr(0, url.find_first_of("/?#", url.find("//") + 2));
}

} // namespace

// One request under way, attached to the multi handle for as long as the object lives, so it must
// go before that handle does. libcurl holds its address for receive(), which is why it cannot be
// copied and is kept behind a pointer.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, const Request& request, const Limits& limits)
        : m_multi(multi),
          m_easy(curl_easy_init()),
          m_host(hostOf(request.url)),
          m_maxBodyBytes(limits.maxBodyBytes)
    {
        curl_easy_setopt(m_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, limits.timeoutMs);
        // Keeps libcurl from using signals, which would reach the whole process.
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise ending a transfer waits for a name lookup that hangs.
        curl_easy_setopt(m_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        if (request.form) {
            // The copying option is needed here: the encoded form is a temporary that is gone
            // after this statement.
            curl_easy_setopt(m_easy, CURLOPT_COPYPOSTFIELDS, encodeForm(*request.form).c_str());
        }
        curl_multi_add_handle(m_multi, m_easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer()
    {
        // libcurl wants the handle detached before it is cleaned up.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
    }

    bool is(const CURL* easy) const { return easy == m_easy; }
    const std::string& host() const { return m_host; }

    // Moves the body out, so it is called once for a transfer. Without any reply from the server
    // the status stays 0.
    Response finish(CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        Response response{.status = static_cast<int>(status)};
        if (result != CURLE_OK) {
            // A write error is how libcurl reports that receive() refused data.
            response.error =
                result == CURLE_WRITE_ERROR ? "the reply is too large" : curl_easy_strerror(result);
        } else if (status >= FIRST_ERROR_STATUS) {
            response.error = "HTTP status " + std::to_string(status);
        } else {
            response.ok = true;
            response.body = std::move(m_body);
        }
        return response;
    }

private:
    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // A body of exactly the limit still passes. Returning less than `size` makes libcurl end
        // the transfer with CURLE_WRITE_ERROR.
        if (transfer.m_body.size() + size > transfer.m_maxBodyBytes) {
            return 0;
        }
        transfer.m_body.append(data, size);
        return size;
    }

    CURLM* m_multi;
    CURL* m_easy;
    std::string m_host;
    std::size_t m_maxBodyBytes;
    std::string m_body;
};

CurlHttpClient::CurlHttpClient() = default;

CurlHttpClient::CurlHttpClient(Limits limits) : m_limits(limits) {}

CurlHttpClient::~CurlHttpClient()
{
    // What was sent just before the exit gets a moment to leave the machine.
    const auto deadline = std::chrono::steady_clock::now() + GRACE_AT_EXIT;
    // The calls are qualified because virtual dispatch is not wanted in a destructor. Answers that
    // arrive now are thrown away.
    while (CurlHttpClient::isBusy() && std::chrono::steady_clock::now() < deadline) {
        wait(10);
        CurlHttpClient::poll();
    }
    // The transfers detach themselves from the multi handle, so they go while it still exists.
    m_transfers.clear();
    // A null handle means that start() was never called, so there is no global set-up to undo.
    if (m_multi != nullptr) {
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }
}

void CurlHttpClient::start(Id id, const Request& request)
{
    if (m_multi == nullptr) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
    }
    const auto toSameHost = [host = hostOf(request.url)](const auto& each) {
        return each.second->host() == host;
    };
    if (std::ranges::count_if(m_transfers, toSameHost) < MAX_TRANSFERS_TO_A_HOST) {
        m_transfers[id] = std::make_unique<Transfer>(m_multi, request, m_limits);
    } else {
        // Keeps a copy, since the caller's request may be gone when its turn comes.
        m_waiting.emplace_back(id, request);
    }
}

// A running transfer makes room for the next in line; a waiting one just leaves the line. An
// unknown id changes nothing.
void CurlHttpClient::cancel(Id id)
{
    if (m_transfers.contains(id)) {
        endTransfer(id);
    } else {
        m_waiting.remove_if([id](const auto& each) { return each.first == id; });
    }
}

void CurlHttpClient::endTransfer(Id id)
{
    // Copied, because the next line destroys the transfer that owns the string.
    const std::string host = m_transfers.at(id)->host();
    m_transfers.erase(id);

    const auto next =
        std::ranges::find(m_waiting, host, [](const auto& each) { return hostOf(each.second.url); });
    if (next != m_waiting.end()) {
        // The entry is erased only afterwards, as the new transfer is built from the request
        // inside it.
        m_transfers[next->first] = std::make_unique<Transfer>(m_multi, next->second, m_limits);
        m_waiting.erase(next);
    }
}

std::vector<std::pair<HttpClient::Id, Response>> CurlHttpClient::poll()
{
    std::vector<std::pair<Id, Response>> finished;
    // Before the first request there is no multi handle to ask.
    if (!isBusy()) {
        return finished;
    }
    int count = 0;
    curl_multi_perform(m_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
        const auto found = std::ranges::find_if(
            m_transfers, [&](const auto& each) { return each.second->is(message->easy_handle); });
        if (message->msg == CURLMSG_DONE && found != m_transfers.end()) {
            // The answer is taken first: endTransfer() destroys the transfer, and the message does
            // not outlive its handle's removal. The transfer that may take its place makes its
            // first progress at the next poll.
            finished.emplace_back(found->first, found->second->finish(message->data.result));
            endTransfer(found->first);
        }
    }
    return finished;
}

void CurlHttpClient::wait(int milliseconds)
{
    // Returns at once when nothing is in flight, so it does not serve as a plain sleep.
    if (isBusy()) {
        curl_multi_poll(m_multi, nullptr, 0, milliseconds, nullptr);
    }
}

} // namespace plumwick
