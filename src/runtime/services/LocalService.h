#pragma once

#include "runtime/core/Owner.h"
#include "runtime/io/JsonFwd.h"

#include <functional>
#include <string>
#include <string_view>

namespace plumwick {

// What every service that runs on this machine needs: to note its calls in the outbox, to answer in a later
// turn, and a file of its own in the documents directory. The sandbox's files are apart from the desktop's.
class LocalService : public Owner {
protected:
    static constexpr std::string_view VERSION = "1.0";

    explicit LocalService(std::string_view name) : m_name(name) {}

    // The entry is named like "social.logIn".
    void record(std::string_view call) const;
    void record(std::string_view call, const Json& details) const;

    void soon(std::function<void()> answer) const;

    // An object, which is empty when the file is missing or damaged.
    Json readState();
    // Leaves alone a file that could not be read.
    void writeState(const Json& state) const;

private:
    std::string statePath() const;

    std::string m_name;
    bool m_unreadable = false;
};

} // namespace plumwick
