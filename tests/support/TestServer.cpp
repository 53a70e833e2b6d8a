/*
 * Runs an HTTP server on its own thread for the length of a test, and answers from a table of
 * replies that the test may change while it runs. Each GET or POST is recorded before its reply is
 * looked up, so a test can see a request whose reply is still held back. Handlers run on the
 * server's threads, so the mutex guards the table, the records and the closing flag.
 */
#include "support/TestServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace plumwick {

struct TestServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable closed;
    bool isClosing = false;
    std::map<std::string, Reply> replies;
    std::vector<Received> received;

    void answer(const httplib::Request& request, httplib::Response& response)
    {
        httplib::Params form;
        httplib::detail::parse_query_text(request.body, form);

        std::unique_lock lock(mutex);
        received.push_back({request.method, request.path, request.target, {form.begin(), form.end()}});
        const auto known = replies.find(request.path);
        // A copy, because the wait below releases the lock and `serve` may replace the entry
        // meanwhile.
        const Reply reply = known != replies.end() ? known->second : Reply{.status = 404};
        // Holds the reply back for its delay, but ends early when the server closes, so a long
        // delay does not hold up the destructor.
        closed.wait_for(lock, reply.delay, [this] { return isClosing; });
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
        if (!reply.location.empty()) {
            response.set_header("Location", reply.location);
        }
    }
};

TestServer::TestServer() : m_state(std::make_unique<State>())
{
    const auto answer = [state = m_state.get()](const httplib::Request& request,
                                                httplib::Response& response) {
        state->answer(request, response);
    };
    httplib::Server& server = m_state->server;
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    // Otherwise stopping waits for the client's idle connections.
    server.set_keep_alive_max_count(1);
    m_state->port = server.bind_to_any_port("127.0.0.1");
    if (m_state->port < 0) {
        throw std::runtime_error("the test server finds no port");
    }
    m_state->thread = std::thread([&server] { server.listen_after_bind(); });
    // `stop` is meant for a running server, so the constructor returns only once it runs.
    while (!server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TestServer::~TestServer()
{
    {
        const std::lock_guard lock(m_state->mutex);
        // Set under the lock, so that a handler about to wait cannot miss the wake-up.
        m_state->isClosing = true;
    }
    m_state->closed.notify_all();
    m_state->server.stop();
    m_state->thread.join();
}

std::string TestServer::host() const
{
    return "http://127.0.0.1:" + std::to_string(m_state->port);
}

void TestServer::serve(const std::string& path, Reply reply)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->replies[path] = std::move(reply);
}

std::vector<TestServer::Received> TestServer::received() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->received;
}

} // namespace plumwick
