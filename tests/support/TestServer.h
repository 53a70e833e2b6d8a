#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plumwick {

// A real web server on a free loopback port, which records what it is asked. Unknown paths get a 404.
class TestServer {
public:
    struct Received {
        std::string method;
        std::string path;
        // The path with its query, as sent.
        std::string target;
        // The fields of a form POST.
        std::map<std::string, std::string> form;
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::string contentType = "text/plain";
        std::string location;
        std::chrono::milliseconds delay{0};
    };

    TestServer();
    ~TestServer();

    // Such as "http://127.0.0.1:40123".
    std::string host() const;
    void serve(const std::string& path, Reply reply);
    std::vector<Received> received() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace plumwick
