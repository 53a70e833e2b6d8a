/*
 * Makes commits fail at chosen points and compares what the folder holds with what the store still
 * has queued. Two tests drive their own store on a faulty disk and call commit themselves; the
 * others go through the app's store, where the end of a turn commits. A write only queues content,
 * so the folder lags behind the store until a commit gets through.
 */
#include "runtime/io/FileStore.h"

#include "host/os/PosixFileSystem.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"

#include <gmock/gmock.h>

namespace plumwick {
namespace {

// Fails one step of a commit. A write that fails leaves half of its content behind.
class FailingDisk : public PosixFileSystem {
public:
    // Steps still to pass before one throws; 0 fails the next. Counting goes on below zero, so -1
    // lets the steps through, and after a throw the same disk works again for the retry.
    int stepsUntilFailure = -1;

    void createDirectories(const std::string& path) override
    {
        step();
        PosixFileSystem::createDirectories(path);
    }
    void write(const std::string& path, std::string_view content) override
    {
        // The step lies between the two writes, so a failure leaves "the ne" of "the new file".
        PosixFileSystem::write(path, content.substr(0, content.size() / 2));
        step();
        PosixFileSystem::write(path, content);
    }
    void flush(const std::string& path) override
    {
        step();
        PosixFileSystem::flush(path);
    }
    void rename(const std::string& from, const std::string& to) override
    {
        step();
        PosixFileSystem::rename(from, to);
    }

private:
    void step()
    {
        if (stepsUntilFailure-- == 0) {
            throw std::runtime_error("expected by the test");
        }
    }
};

TEST(FileStoreTest, WhicheverStepOfACommitFailsTheFileIsWholeAndTheNextCommitMendsIt)
{
    int failures = 0;
    // Rounds 0 to 9 each fail a later step; in round 10 the commit finishes before the counter is
    // due, which ends the loop.
    for (int step = 0;; ++step) {
        const TempDirectory folder;
        folder.write("a/save", "the old file");
        FailingDisk disk;
        FileStore store(disk, folder.path());
        store.writeBefore("a/copy", "the old file", "a/save");
        store.write("a/save", "the new file");
        disk.stepsUntilFailure = step;
        if (store.commit()) {
            break;
        }
        ++failures;
        EXPECT_FALSE(folder.read("a/copy.tmp") || folder.read("a/save.tmp")) << step;
        // The copy must be in place before the save is replaced, so a new save without its copy
        // would mean the order was broken.
        if (folder.read("a/save") != "the old file") {
            EXPECT_EQ(folder.read("a/save"), "the new file") << step;
            EXPECT_EQ(folder.read("a/copy"), "the old file") << step;
        }
        EXPECT_EQ(store.read("a/save"), "the new file");
        EXPECT_TRUE(store.commit());
        EXPECT_EQ(folder.read("a/save"), "the new file");
    }
    EXPECT_EQ(failures, 10);
}

TEST(FileStoreTest, AFileThatCannotBeWrittenHoldsBackOnlyTheFilesThatMustFollowIt)
{
    const TempDirectory folder;
    folder.write("services", "a file where a folder is needed");
    FullDisk disk;
    FileStore store(disk, folder.path());
    std::vector<std::error_code> heard;
    const Owner listener;
    store.watch("full/save", {&listener, [&](std::error_code reason) { heard.push_back(reason); }});
    disk.fullBelow = store.locate("full");

    testing::internal::CaptureStderr();
    store.write("services/games.json", "scores");
    store.write("progress", "won");
    store.write("full/save", "won");
    // kept has room of its own but must follow full/copy, which fails on the full folder, so both
    // stay pending.
    store.writeBefore("full/copy", "the old save", "kept");
    store.write("kept", "the new save");
    EXPECT_FALSE(store.commit());
    EXPECT_FALSE(store.commit());
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(folder.read("progress"), "won");
    EXPECT_EQ(folder.read("kept"), std::nullopt);
    EXPECT_EQ(folder.read("full/save.tmp"), std::nullopt) << "it would keep the space";
    EXPECT_THAT(heard, testing::ElementsAre(std::errc::no_space_on_device, std::errc::no_space_on_device));
    EXPECT_THAT(store.pendingFiles(),
                testing::ElementsAre(store.locate("services/games.json"), store.locate("full/save"),
                                     store.locate("full/copy"), store.locate("kept")));
    // Once for each file that failed, whatever the number of tries.
    EXPECT_EQ(std::ranges::count(errors, '\n'), 3) << errors;

    disk.fullBelow.clear();
    // With space back, full/copy and then kept get through, but the plain file named services
    // still blocks its folder, so the commit reports failure.
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(folder.read("full/copy"), "the old save");
    EXPECT_EQ(folder.read("kept"), "the new save");
    std::filesystem::remove(folder.path() / "services");
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(folder.read("services/games.json"), "scores");
}

using FileTurnTest = AppTest;

TEST_F(FileTurnTest, WritesReachTheDiskAtTheEndOfTheTurnOrLaterIfThatFails)
{
    turn([&] {
        // The second write replaces the first while both are only queued.
        app().fileStore().write("save", "price");
        app().fileStore().write("save", "price and goods");
        EXPECT_EQ(documents.read("save"), std::nullopt);
    });
    EXPECT_EQ(documents.read("save"), "price and goods");

    documents.write("blocked", "a file where a folder is needed");
    turn([] { app().fileStore().write("blocked/save", "late"); });
    std::filesystem::remove(documents.path() / "blocked");
    // Nothing writes the file again; the retry comes by itself within these frames.
    frames(90);
    EXPECT_EQ(documents.read("blocked/save"), "late");
}

TEST_F(FileTurnTest, PathsCannotLeaveTheDocumentsDirectory)
{
    // Going down one folder and up two, a/../../x ends outside just as ../x does.
    for (const char* path : {"../x", "a/../../x", "/etc/x", "", "file:///x"}) {
        EXPECT_THROW(app().fileStore().write(path, ""), std::runtime_error) << path;
        EXPECT_THROW(app().fileStore().read(path), std::runtime_error) << path;
    }
}

} // namespace
} // namespace plumwick
