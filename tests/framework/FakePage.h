#pragma once

#include "framework/mobile/HostPage.h"
#include "runtime/io/Json.h"

#include <map>
#include <string>
#include <vector>

namespace plumwick {

// The host page for as long as it lives. It records each call as its name followed by its JSON arguments.
class FakePage : public HostPage {
public:
    FakePage() { current = this; }
    ~FakePage() override { current = nullptr; }

    void call(std::string_view function, const Json& arguments) override
    {
        calls.push_back(std::string(function) + toJsonText(arguments));
    }

    void addCallback(std::string_view name, Callback<const Json&> callback) override
    {
        callbacks[std::string(name)] = std::move(callback);
    }

    std::vector<std::string> calls;
    std::map<std::string, Callback<const Json&>> callbacks;
};

} // namespace plumwick
