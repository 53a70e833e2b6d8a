/*
 * Finds tutorials by screen, level and moment, and plays the steps of one at a time. `start` sets
 * the step counter to zero and enters `playStep`, which runs straight through steps that show
 * nothing and returns as soon as one leaves a view open. The finished event of that view calls
 * `playStep` again, so the views drive the sequence. When the steps run out, all waiting callbacks
 * are called.
 */
#include "client/tuto/CTutoManager.h"

#include "client/config/Constants.h"
#include "client/controller/CCtrlMyData.h"
#include "client/event/EventClient.h"
#include "client/services/CFacebookManager.h"
#include "client/tuto/CDialView.h"
#include "client/tuto/CPopupFacebookConnect.h"
#include "client/tuto/CPopupInvite.h"
#include "client/tuto/CPopupLike.h"
#include "client/tuto/CPopupShareInvite.h"
#include "client/tuto/CPopupTuto.h"
#include "client/tuto/CTutoData.h"
#include "client/ws/CWSTracker.h"
#include "runtime/core/Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace plumwick {
namespace {

bool isFor(const CTutoData& tuto, std::string_view type, std::string_view levelId, std::string_view show)
{
    return tuto.type == type && tuto.levelId == levelId && tuto.show == show;
}

// Builds the view as its own type, because `init` differs from class to class, and hands it out as
// the common base.
template <class View, class... Record>
Owned<CTutoView> makeView(const Record&... record)
{
    Owned<View> view = makeOwned<View>();
    view->init(record...);
    return view;
}

// Nothing for an unknown action.
Owned<CTutoView> makePopup(const CPopupData& popup)
{
    if (popup.action == CPopupData::TUTO) {
        return makeView<CPopupTuto>(popup);
    }
    if (popup.action == CPopupData::INVITE) {
        // Without a connection the step becomes the connect popup, which takes nothing from the
        // step's record.
        return CFacebookManager::getInstance().connected() ? makeView<CPopupInvite>(popup)
                                                           : makeView<CPopupFacebookConnect>();
    }
    if (popup.action == CPopupData::LIKE) {
        return makeView<CPopupLike>(popup);
    }
    if (popup.action == CPopupData::SHARE) {
        return makeView<CPopupShareInvite>(popup);
    }
    return nullptr;
}

} // namespace

CTutoManager::CTutoManager() = default;

CTutoManager::~CTutoManager() = default;

void CTutoManager::parseTuto(XmlNode root)
{
    m_tutos.clear();
    for (const XmlNode element : root.children("tuto")) {
        m_tutos.push_back(std::make_shared<CTutoData>(CTutoData::parseXML(element)));
    }
}

bool CTutoManager::hasTuto(std::string_view type, std::string_view levelId, const CSaveLevel* levelSave,
                           std::string_view show) const
{
    return std::ranges::any_of(m_tutos, [&](const auto& tuto) {
        // A saved level or an id already shown makes the tutorial old. The debug constant and the
        // tutorial's own flag each override both.
        const bool isNew = levelSave == nullptr && !m_arrayIdTutoAlreadyShown.contains(tuto->id);
        return isFor(*tuto, type, levelId, show) && (*Constants::DEBUG_FORCE_TUTO || tuto->tuto || isNew);
    });
}

std::shared_ptr<const CTutoData> CTutoManager::getTuto(std::string_view type, std::string_view levelId,
                                                       std::string_view show) const
{
    const auto found =
        std::ranges::find_if(m_tutos, [&](const auto& tuto) { return isFor(*tuto, type, levelId, show); });
    return found != m_tutos.end() ? *found : nullptr;
}

std::vector<std::string> CTutoManager::dialogueClipsOf(std::string_view type, std::string_view levelId,
                                                       std::string_view show) const
{
    std::vector<std::string> clips;
    if (const auto tuto = getTuto(type, levelId, show)) {
        for (const CStepData& step : tuto->steps) {
            if (const auto* dialogue = std::get_if<DialogueData>(&step.data)) {
                clips.push_back(dialogue->liaison);
            }
        }
    }
    return clips;
}

std::shared_ptr<const CTutoData> CTutoManager::getTutoById(std::string_view id) const
{
    const auto found = std::ranges::find(m_tutos, id, &CTutoData::id);
    return found != m_tutos.end() ? *found : nullptr;
}

void CTutoManager::showTuto(std::string_view type, std::string_view levelId, Callback<> callback,
                            std::string_view show)
{
    auto tuto = getTuto(type, levelId, show);
    if (!tuto) {
        // With nothing to play the caller is still called back, so it need not ask first.
        callback();
        return;
    }
    // Marked before the first step, so a tutorial that is interrupted or has failing steps still
    // counts as shown.
    m_arrayIdTutoAlreadyShown.insert(tuto->id);
    // Added to the list rather than replacing it: if A is still playing when B starts, both
    // callbacks wait and run when B ends, A's first.
    m_callbacks.push_back(std::move(callback));
    start(std::move(tuto));
}

void CTutoManager::showTutoDebug(std::string_view id)
{
    if (auto tuto = getTutoById(id)) {
        start(std::move(tuto));
    }
}

void CTutoManager::start(std::shared_ptr<const CTutoData> tuto)
{
    m_currentTuto = std::move(tuto);
    m_nextStepId = 0;
    playStep();
}

void CTutoManager::playStep()
{
    // The old view goes first, because the loop reads `m_view` to learn whether the new step has
    // opened something.
    dropView();
    while (m_currentTuto && m_nextStepId < m_currentTuto->steps.size()) {
        try {
            // The counter moves on before the step runs, so a step that throws is not tried again.
            // It also makes the report count from one: a fault at index 0 is reported as step 1.
            beginStep(m_currentTuto->steps[m_nextStepId++]);
        } catch (const std::exception& fault) {
            reportProblem(fmt::format("tutorial {}: step {} is passed over: {}", m_currentTuto->id,
                                      m_nextStepId, fault.what()));
            // A view that threw in `show` is already in `m_view`, and would stop the loop if it
            // stayed there.
            dropView();
        }
        if (m_view) {
            return;
        }
    }
    // A callback may start the next tutorial.
    for (const Callback<>& callback : std::exchange(m_callbacks, {})) {
        // The member list was emptied before this loop, so a `showTuto` made in here queues its
        // callback for the new tutorial.
        callback();
    }
}

void CTutoManager::beginStep(const CStepData& step)
{
    if (const auto* record = std::get_if<CTrackData>(&step.data)) {
        track(*record);
    } else if (const auto* popup = std::get_if<CPopupData>(&step.data)) {
        // An unknown action gives no view, and the step passes without a report.
        m_view = makePopup(*popup);
    } else if (const auto* dialogue = std::get_if<DialogueData>(&step.data)) {
        m_view = makeView<CDialView>(*dialogue);
    } else if (step.hasKnownType()) {
        throw std::runtime_error("it lacks its child element");
    }
    if (m_view) {
        // Listening starts before the view is shown, so that a finished event cannot come too
        // early.
        m_view->listen(EventClient::TUTO_VIEW_FINISHED, this, &CTutoManager::playStep);
        m_view->show();
    }
}

void CTutoManager::track(const CTrackData& record) const
{
    const CSaveLevel* save = CCtrlMyData::getInstance().getLevelSaveData(m_currentTuto->levelId);
    // Sent while the level has no save, or one without failures and badges. A save with `nbFail`
    // at 1 sends nothing.
    if (save == nullptr || (save->nbFail == 0 && save->badges == 0)) {
        // The tracker takes the label before the action, hence d1, d3, d2.
        CWSTracker::getInstance().track(record.d1, record.d3, record.d2);
    }
}

void CTutoManager::dropView()
{
    // Moving the view out empties `m_view` before the teardown, so `isPlaying` is already false
    // while it runs.
    if (const Owned<CTutoView> view = std::move(m_view)) {
        view->dispose();
        view->leaveScreen();
    }
}

} // namespace plumwick
