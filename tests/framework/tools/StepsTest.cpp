/*
 * Checks the step sequencer, which runs steps in the order they were added, each with a callback
 * for its start and one for its end. A simple step ends by itself, while an asynchronous one waits
 * for endStep(). The callback given to start() runs after the last step.
 */
#include "../FrameworkTest.h"
#include "framework/resources/CResourceManager.h"
#include "framework/tools/CStepManager.h"

namespace plumwick {
namespace {

class StepsTest : public FrameworkTest {
protected:
    // Leaves the first step, "a", running and its note already taken, so tests see only what they
    // cause themselves.
    void startThreeSteps()
    {
        for (const std::string name : {"a", "b", "c"}) {
            steps->addStepAsynch(name, note(name), note("after " + name));
        }
        steps->start(note("final"));
        takeCalls();
    }

    // Held by pointer so that a step's callback can destroy the sequencer in the middle of a run.
    std::unique_ptr<CStepManager> steps = std::make_unique<CStepManager>();
};

TEST_F(StepsTest, EachStepStartsWhenTheOneBeforeHasEnded)
{
    steps->addStep("simple", note("simple"), note("after simple"));
    steps->addStepAsynch("waiting", note("waiting"), note("after waiting"));
    steps->start(note("final"));
    EXPECT_THAT(takeCalls(), ElementsAre("simple", "after simple", "waiting"));
    EXPECT_THAT(takeLog(), ElementsAre("launchStep: simple", "launchStep: waiting"));
    EXPECT_TRUE(steps->AfterThanStep("simple"));
    EXPECT_FALSE(steps->AfterThanStep("waiting"));

    steps->endStep();
    EXPECT_THAT(takeCalls(), ElementsAre("after waiting", "final"));
    EXPECT_TRUE(steps->isFinished());
}

TEST_F(StepsTest, JumpsRunOnlyWhatTheyMust)
{
    startThreeSteps();
    // A jump starts its target but runs neither the end callback of "a" nor the step between.
    steps->gotoStep("c");
    EXPECT_THAT(takeCalls(), ElementsAre("c"));

    // Only moves the position: "a" does not start again, but ending it runs its end callback and
    // starts "b".
    steps->setCurrentStep("a");
    steps->endStep();
    EXPECT_THAT(takeCalls(), ElementsAre("after a", "b"));

    steps->end();
    EXPECT_THAT(takeCalls(), ElementsAre("final"));

    // An unknown name changes nothing, so "b" is still current. As end() has already been called,
    // ending "b" leads to "final" and not to "c".
    steps->setCurrentStep("unknown");
    steps->endStep();
    EXPECT_THAT(takeCalls(), ElementsAre("after b", "final"));
}

TEST_F(StepsTest, RemovingAnEarlierStepSkipsNoLaterOne)
{
    startThreeSteps();
    steps->endStep();
    // The running step "b" moves up one place in the list; the position must follow, or the next
    // endStep() would pass over "c".
    EXPECT_TRUE(steps->removeStepByName("a"));
    steps->endStep();
    EXPECT_EQ(steps->getCurrentStep(), "c");
}

TEST_F(StepsTest, AStepMayDestroyTheSequencer)
{
    // The end callback deletes the sequencer while it is still at work, so "final" must not run.
    steps->addStep("last words", note("run"), {this, [this] { steps.reset(); }});
    steps->start(note("final"));
    EXPECT_THAT(calls, ElementsAre("run"));
}

TEST_F(StepsTest, ALoadingStepEndsWhenEveryFileHasAnsweredWellOrNot)
{
    const Texts files{"resource/master/locale/en/resource.xml", "missing.xml",
                      "resource/master/locale/de/resource.xml"};
    Texts ids;
    steps->addLoadingStep("load", files, {this, [&](const Texts& loaded) { ids = loaded; }}, false,
                          {this, [this](int left) { calls.push_back(std::to_string(left)); }});
    steps->start(note("final"));
    frames();

    // The numbers are the files still to come. A failed file counts as answered, and the last
    // answer brings "final" in place of a "0".
    EXPECT_THAT(calls, ElementsAre("2", "1", "final"));
    EXPECT_THAT(takeLog(), Contains("Error # error loading file : missing.xml"));
    ASSERT_EQ(ids.size(), 3U);
    // Ids keep the order of the files; the failed one has an id too, but no loader behind it.
    EXPECT_EQ(CResourceManager::getInstance().getLoader(ids[1]), nullptr);
    EXPECT_EQ(CResourceManager::getInstance().getIDFromURL(files[2]), ids[2]);
}

} // namespace
} // namespace plumwick
