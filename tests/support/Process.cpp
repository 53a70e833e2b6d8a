/*
 * Starts a program with one pipe to its input and one from its output, then writes, reads, signals
 * and reaps it. The constructor does all the set-up, and the destructor kills and waits for what
 * is left. Once a wait has stored the exit status, no more signals are sent and later waits return
 * the stored value.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace plumwick {

Process::Process(std::vector<std::string> command, Errors errors)
{
    // Writing to a program that has ended must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    std::array<int, 2> input{};
    std::array<int, 2> output{};
    // Close-on-exec keeps these four descriptors out of the child, while the copies that dup2
    // makes stay open there.
    if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make pipes");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (errors == Errors::WITH_OUTPUT) {
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    }
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    const int failure = posix_spawnp(&m_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies. If the parent kept the output's write end open, reading would
    // never reach its end.
    close(input[0]);
    close(output[1]);
    m_input = fdopen(input[1], "w");
    m_output = fdopen(output[0], "r");
    if (failure != 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
}

Process::~Process()
{
    signal(SIGKILL);
    wait();
    std::fclose(m_output);
}

std::string Process::built(const std::string& name)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

void Process::write(const std::string& text)
{
    std::fputs(text.c_str(), m_input);
    std::fflush(m_input);
}

std::optional<std::string> Process::readLine()
{
    std::string line;
    for (int character = std::fgetc(m_output); character != '\n'; character = std::fgetc(m_output)) {
        if (character == EOF) {
            return std::nullopt;
        }
        line += static_cast<char>(character);
    }
    return line;
}

std::string Process::readAll()
{
    // A program that reads until its input ends, such as `cat`, finishes only after this.
    closeInput();
    std::string text;
    while (const auto line = readLine()) {
        text += *line + "\n";
    }
    return text;
}

void Process::signal(int number) const
{
    // After the wait, the system may give the same id to another process.
    if (!m_status) {
        kill(m_id, number);
    }
}

int Process::wait()
{
    closeInput();
    if (!m_status) {
        int status = 0;
        waitpid(m_id, &status, 0);
        // A program ended by SIGKILL, signal 9, gives 137.
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *m_status;
}

void Process::closeInput()
{
    if (m_input != nullptr) {
        std::fclose(std::exchange(m_input, nullptr));
    }
}

} // namespace plumwick
