#pragma once

#include "framework/alias/Factory.h"
#include "framework/alias/MainPackage.h"
#include "framework/debug/DebugConsole.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace plumwick {

using Texts = std::vector<std::string>;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A console that also lets a test read the lines it was given.
class RecordingConsole : public DebugConsole {
public:
    void Trace(std::string_view text, CDebug::Level type) override
    {
        lines.emplace_back(text);
        levels.push_back(type);
        DebugConsole::Trace(text, type);
    }

    Texts lines;
    std::vector<CDebug::Level> levels;
};

// An application with the framework's aliases, whose log can be read.
class FrameworkTest : public AppTest {
protected:
    struct Package : MainPackage {
        Package() { set<RecordingConsole>("Console"); }
    };

    void SetUp() override
    {
        AppTest::SetUp();
        Factory::registerPackage(Package());
        CDebug::logMode = CDebug::LOG_SIMPLE;
    }

    static RecordingConsole& console() { return Factory::require<RecordingConsole>("Console"); }
    static Texts takeLog() { return std::exchange(console().lines, {}); }

    // A callback that adds a word to `calls`.
    Callback<> note(const std::string& word)
    {
        return {this, [this, word] { calls.push_back(word); }};
    }

    // Adds the types of these events to `calls` as they come.
    void noteEvents(EventDispatcher& source, std::initializer_list<std::string_view> types)
    {
        for (const std::string_view type : types) {
            source.listen(type, this, [this](const Event& event) { calls.push_back(event.type); });
        }
    }

    Texts takeCalls() { return std::exchange(calls, {}); }

    Texts calls;
};

// The message of what a function throws, or "".
inline std::string thrownBy(const std::function<void()>& function)
{
    try {
        function();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

} // namespace plumwick
