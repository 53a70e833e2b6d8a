#pragma once

#include "host/headless/HeadlessGame.h"
#include "runtime/Application.h"
#include "runtime/Outbox.h"
#include "runtime/core/Owner.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plumwick {

class AudioOutput;
class DisplayObject;
class FileSystem;

// A test with a running application: the real packed data, a fresh documents folder, the fonts, an empty
// stage and a virtual clock that starts at 2026-01-15 10:00:00. The test is an owner, so it can listen.
// It fails if an error went uncaught.
class AppTest : public ::testing::Test, public Owner {
protected:
    // The save file, in the documents folder.
    static constexpr const char* SAVE = "data/drel/torquel/file";

    AppTest();
    ~AppTest() override;

    // Starts the application. To change `options` first, do so in the fixture's constructor, or `restart`.
    void SetUp() override;
    void TearDown() override;

    // An orderly exit, and a new application on the same documents and calendar.
    void restart();
    void stop();

    void frames(int count = 1);
    // Lets frames pass until the condition holds; false if it never did.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, int maxFrames = 900);
    // Runs test code as one turn, so that retired objects go and files are committed after it.
    void turn(const std::function<void()>& work);

    // The topmost shown object for a path such as "POPUP_QUIT/bt_close". Each step is an instance name or a
    // linkage name, at any depth below the step before.
    DisplayObject* find(const std::string& path) const;
    bool shows(const std::string& path) const { return find(path) != nullptr; }
    [[nodiscard]] bool waitFor(const std::string& path, int maxFrames = 900);
    // The text of the field at that path.
    std::string textOf(const std::string& path) const;

    // Taps the middle of an object through the real hit test, so whatever covers it takes the tap. Throws
    // when the path shows nothing.
    void tap(const std::string& path);
    void tap(const DisplayObject& object);

    // What has left the game since it was last asked, of one kind: "sound", "http", "url" or "service".
    std::vector<Outbox::Entry> sent(const std::string& kind);
    std::vector<std::string> sentNames(const std::string& kind);

    // Writes NAME.png into the folder that PLUMWICK_SHOTS names, and does nothing without that variable.
    void shot(const std::string& name);

    TempDirectory documents;
    Options options;
    // The disk under the documents, if not the machine's own; set before a start.
    FileSystem* fileSystem = nullptr;
    // The sound output, if not a silent one; set before a start.
    AudioOutput* audio = nullptr;
    int expectedErrors = 0;
    std::unique_ptr<HeadlessGame> game;

private:
    void start();

    std::int64_t m_now;
    int m_errorsOfEarlierRuns = 0;
    std::vector<Outbox::Entry> m_sent;
};

} // namespace plumwick
