#pragma once

#include "support/Process.h"

#include <csignal>
#include <string>

namespace plumwick {

// An X server of its own, for running the window program without a screen.
class VirtualDisplay {
public:
    VirtualDisplay() : m_variable("DISPLAY=:" + m_server.readLine().value()) {}
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    ~VirtualDisplay()
    {
        m_server.signal(SIGTERM);
        m_server.wait();
    }

    // The argument for `env` that puts a program on this display.
    const std::string& variable() const { return m_variable; }

    std::string xdotool(const std::string& arguments) const
    {
        return Process({"env", m_variable, "sh", "-c", "timeout 120 xdotool " + arguments}).readAll();
    }

private:
    Process m_server{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset"}};
    std::string m_variable;
};

} // namespace plumwick
