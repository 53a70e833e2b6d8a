#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace plumwick {

// Another program, with pipes to its input and output. It is killed if it still runs when this goes.
class Process {
public:
    enum class Errors { INHERITED, WITH_OUTPUT };

    explicit Process(std::vector<std::string> command, Errors errors = Errors::INHERITED);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // The path of one of the project's programs.
    static std::string built(const std::string& name);

    pid_t id() const { return m_id; }
    void write(const std::string& text);
    // Without its line break. Nothing at the end of the output.
    std::optional<std::string> readLine();
    // Ends its input, and gives the rest of its output.
    std::string readAll();
    void signal(int number) const;
    // Its exit status, or 128 and the signal that ended it.
    int wait();

private:
    void closeInput();

    pid_t m_id = 0;
    std::FILE* m_input = nullptr;
    std::FILE* m_output = nullptr;
    std::optional<int> m_status;
};

} // namespace plumwick
