#pragma once

#include "runtime/core/Callback.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

struct CResourceObject;

// An ordered list of named steps, each started when the one before has ended, with a final callback after
// the last. Any of the callbacks may end steps, or destroy the sequencer.
class CStepManager : public Owner {
public:
    static constexpr std::string_view STEP_TYPE_SIMPLE_FCT = "step_type_simple_fct";
    static constexpr std::string_view STEP_TYPE_LOADING = "step_type_loading";
    static constexpr std::string_view STEP_TYPE_ASYNCH = "step_type_synch";

    using LoaderIds = std::vector<std::string>;

    // Ends as soon as its function has returned.
    void addStep(std::string_view name, Callback<> function, Callback<> afterStep = {});
    // Ends when somebody calls `endStep`.
    void addStepAsynch(std::string_view name, Callback<> function, Callback<> afterStep = {});
    // Ends when every file has answered, whether or not it loaded. The files are resource names, or without
    // `useConfigRes` addresses. `afterStep` gets their loader ids in the same order, and `progress` the
    // number still awaited after every answer but the last.
    void addLoadingStep(std::string_view name, std::vector<std::string> files,
                        Callback<const LoaderIds&> afterStep, bool useConfigRes = true,
                        Callback<int> progress = {});
    bool removeStepByName(std::string_view name);

    void start(Callback<> finalCallback);
    void setCallBack(Callback<> finalCallback) { m_finalCallback = std::move(finalCallback); }
    // Runs the current step's `afterStep`, then goes on to the next.
    void endStep();
    void nextStep();
    // Runs the final callback at once, and moves nothing.
    void end();
    // Makes a step current without running it.
    void setCurrentStep(std::string_view name);
    // Skips ahead to a step and launches it. Without such a step the sequence finishes.
    void gotoStep(std::string_view name);

    int getNbStep() const { return static_cast<int>(m_steps.size()); }
    std::string getCurrentStep() const { return m_current ? m_current->name : std::string(); }
    bool isFinished() const { return m_index >= getNbStep(); }
    // Whether a step of that name comes before the current one.
    bool AfterThanStep(std::string_view name) const;

    void dispose();

private:
    struct CStep {
        std::string_view type;
        std::string name;
        Callback<> funct;
        Callback<> afterStep;
    };

    int indexOf(std::string_view name, int from = 0) const;
    void launch(int index);
    void loadFiles(const std::vector<std::string>& files, bool useConfigRes, const Callback<int>& progress);
    void onFileAnswered(const CResourceObject& answer, const Callback<int>& progress);

    std::vector<CStep> m_steps;
    int m_index = -1;
    std::optional<CStep> m_current;
    Callback<> m_finalCallback;
    int m_awaited = 0;
    LoaderIds m_loaderIds;
};

} // namespace plumwick
