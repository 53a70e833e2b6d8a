/*
 * Keeps a list of steps and a copy of the one in progress, and drives both through `launch`.
 * Launching past the last step runs the final callback instead. Each step ends in `endStep`,
 * called by `launch` for a simple step, by the last file's answer for a loading one, and from
 * outside otherwise; it runs `afterStep` and launches the next index.
 */
#include "framework/tools/CStepManager.h"

#include "framework/debug/CDebug.h"
#include "framework/resources/CConfigResources.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/core/Report.h"

namespace plumwick {

void CStepManager::addStep(std::string_view name, Callback<> function, Callback<> afterStep)
{
    m_steps.push_back({STEP_TYPE_SIMPLE_FCT, std::string(name), std::move(function), std::move(afterStep)});
}

void CStepManager::addStepAsynch(std::string_view name, Callback<> function, Callback<> afterStep)
{
    m_steps.push_back({STEP_TYPE_ASYNCH, std::string(name), std::move(function), std::move(afterStep)});
}

void CStepManager::addLoadingStep(std::string_view name, std::vector<std::string> files,
                                  Callback<const LoaderIds&> afterStep, bool useConfigRes,
                                  Callback<int> progress)
{
    // Loading is an ordinary step whose function starts the requests, so `launch` needs no special
    // case for it.
    const auto load = [this, files = std::move(files), useConfigRes, progress = std::move(progress)] {
        loadFiles(files, useConfigRes, progress);
    };
    // The callback gets a copy of the ids, because the member is cleared by the next loading step.
    const auto handOver = [this, afterStep = std::move(afterStep)] { afterStep(LoaderIds(m_loaderIds)); };
    m_steps.push_back({STEP_TYPE_LOADING, std::string(name), {this, load}, {this, handOver}});
}

bool CStepManager::removeStepByName(std::string_view name)
{
    const int index = indexOf(name);
    if (index == getNbStep()) {
        return false;
    }
    // Removing the current step moves its successor to the same index; with `m_index` one lower,
    // `nextStep` lands on it. `m_current` is a copy, so the removed step can still end normally.
    m_steps.erase(m_steps.begin() + index);
    // The steps behind it have moved up, and none of them may be skipped.
    if (index <= m_index) {
        --m_index;
    }
    return true;
}

void CStepManager::start(Callback<> finalCallback)
{
    m_finalCallback = std::move(finalCallback);
    launch(0);
}

void CStepManager::endStep()
{
    // `afterStep` may destroy this object, so the lease is checked before any member is touched
    // again.
    const Lease alive = lease();
    if (m_current) {
        m_current->afterStep();
    }
    if (!alive.expired()) {
        nextStep();
    }
}

void CStepManager::nextStep()
{
    launch(m_index + 1);
}

void CStepManager::end()
{
    m_finalCallback();
}

void CStepManager::setCurrentStep(std::string_view name)
{
    // An unknown name sets the index to the number of steps, which counts as finished, and
    // `m_current` keeps its former step.
    m_index = indexOf(name);
    if (!isFinished()) {
        m_current = m_steps[m_index];
    }
}

void CStepManager::gotoStep(std::string_view name)
{
    // The search begins at the current step, so that one can be launched again, but an earlier
    // name is not found and finishes the sequence.
    launch(indexOf(name, std::max(m_index, 0)));
}

bool CStepManager::AfterThanStep(std::string_view name) const
{
    // With the third step current, index 2, the first gives 0 < 2, so true. An unknown name gives
    // the number of steps, which is never below the minimum.
    return indexOf(name) < std::min(m_index, getNbStep());
}

void CStepManager::dispose()
{
    endCallbacks();
    m_steps.clear();
    m_current.reset();
}

// The number of steps when there is none of that name.
int CStepManager::indexOf(std::string_view name, int from) const
{
    for (int index = from; index < getNbStep(); ++index) {
        if (m_steps[index].name == name) {
            return index;
        }
    }
    return getNbStep();
}

void CStepManager::launch(int index)
{
    m_index = index;
    if (isFinished()) {
        end();
        return;
    }

    // A copy, since the function may remove steps or clear the list while it runs.
    const CStep step = m_steps[index];
    m_current = step;
    CDebug::log("launchStep: " + step.name);

    const Lease alive = lease();
    step.funct();
    if (step.type == STEP_TYPE_SIMPLE_FCT && !alive.expired()) {
        endStep();
    }
}

void CStepManager::loadFiles(const std::vector<std::string>& files, bool useConfigRes,
                             const Callback<int>& progress)
{
    // Counts the whole list before the first request, so that 0 means no file is outstanding.
    m_awaited = static_cast<int>(files.size());
    m_loaderIds.clear();
    const CResourceManager::Done done{
        this, [this, progress](const CResourceObject& answer) { onFileAnswered(answer, progress); }};
    for (const std::string& file : files) {
        const std::string url = useConfigRes ? CConfigResources::getInstance().getUrl(file) : file;
        if (url.empty()) {
            reportProblem("The resource list has no file \"" + file + "\"");
        }
        m_loaderIds.push_back(CResourceManager::getInstance().load(url, done));
    }
    // Without files no answer would ever come to end the step.
    if (files.empty()) {
        endStep();
    }
}

void CStepManager::onFileAnswered(const CResourceObject& answer, const Callback<int>& progress)
{
    if (answer.success) {
        CDebug::log("succefully load " + answer.url);
    } else {
        CDebug::log("error loading file : " + answer.url, CDebug::TRACE_ERROR);
    }

    --m_awaited;
    // For three files `progress` gets 2, then 1, and the third answer ends the step.
    if (m_awaited == 0) {
        endStep();
    } else {
        progress(m_awaited);
    }
}

} // namespace plumwick
