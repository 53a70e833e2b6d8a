#pragma once

#include "support/Process.h"

#include <csignal>
#include <string>
#include <vector>

namespace plumwick {

// An X server of its own, for running the window program without a screen.
class VirtualDisplay {
public:
    // `screen` is Xvfb's "WIDTHxHEIGHTxDEPTH". With a folder, the screen's pixels are kept in a file there,
    // Xvfb_screen0, as an X window dump, without the pointer, which would hide what lies under it.
    explicit VirtualDisplay(const std::string& screen = "1600x1200x24", const std::string& pixelFolder = {})
        : m_server(serverCommand(screen, pixelFolder)), m_variable("DISPLAY=:" + m_server.readLine().value())
    {}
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
    static std::vector<std::string> serverCommand(const std::string& screen, const std::string& pixelFolder)
    {
        std::vector<std::string> command{"Xvfb", "-displayfd", "1",   "-screen", "0",
                                         screen, "-nolisten",  "tcp", "-noreset"};
        if (!pixelFolder.empty()) {
            command.insert(command.end(), {"-fbdir", pixelFolder, "-nocursor"});
        }
        return command;
    }

    Process m_server;
    std::string m_variable;
};

} // namespace plumwick
