/*
 * Answers requests through callbacks kept by id: web addresses go to the HTTP client, whose
 * responses `poll` collects, and other addresses are read at once inside `load`. Both ways end in
 * `answerSoon`, which puts the callback off to a timer, so `load` returns the id before its answer
 * is heard.
 */
#include "runtime/io/Loader.h"

#include "runtime/Application.h"
#include "runtime/Outbox.h"
#include "runtime/io/Json.h"
#include "runtime/io/PackedFiles.h"
#include "runtime/platform/HttpClient.h"
#include "runtime/time/Timers.h"

namespace plumwick {
namespace {

Response readPacked(const Request& request)
{
    if (request.form) {
        return {.error = "only a web address takes a form"};
    }
    try {
        return {.ok = true, .body = app().packedFiles().read(request.url)};
    } catch (const std::runtime_error& error) {
        return {.error = error.what()};
    }
}

void recordRequest(const Request& request)
{
    Json details{{"method", request.form ? "POST" : "GET"}};
    for (const auto& [name, value] : request.form.value_or(FormFields{})) {
        details["fields"][name] = value;
    }
    app().outbox().record("http", request.url, details);
}

} // namespace

Loader::Id Loader::load(const Request& request, Callback<const Response&> done)
{
    const Id id = ++m_lastId;
    m_waiting.emplace(id, std::move(done));
    if (isWebAddress(request.url)) {
        recordRequest(request);
        m_http.start(id, request);
    } else {
        answerSoon(id, readPacked(request));
    }
    return id;
}

void Loader::cancel(Id id)
{
    // Dropping the callback also silences an answer that is already queued, since `answerSoon`
    // looks the id up again when its timer runs.
    m_waiting.erase(id);
    m_http.cancel(id);
}

void Loader::poll()
{
    for (auto& [id, response] : m_http.poll()) {
        answerSoon(id, std::move(response));
    }
}

bool Loader::hasRequestsInFlight() const
{
    return m_http.isBusy();
}

void Loader::answerSoon(Id id, Response response)
{
    const auto answer = [this, id, shared = std::make_shared<Response>(std::move(response))] {
        // The callback is taken out of the map before it is called, so it may load or cancel
        // without destroying itself while it runs.
        if (const auto waiting = m_waiting.extract(id)) {
            waiting.mapped()(*shared);
        }
    };
    app().timers().soon({this, answer});
}

} // namespace plumwick
