#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Owned.h"
#include "runtime/core/Singles.h"
#include "runtime/io/Xml.h"

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

class CTutoView;
struct CSaveLevel;
struct CStepData;
struct CTrackData;
struct CTutoData;

// The director of tutorials and dialogues. It holds the tutorial file, tells a screen whether one is due, and
// plays its steps one after the other. A step that cannot be shown is reported and passed over.
//
// One tutorial plays at a time. Starting another takes the first off the screen; whoever waited for that one
// is called back when the new one ends.
class CTutoManager : public Owner {
public:
    // The types: the screens that ask.
    static constexpr std::string_view INGAME = "ingame";
    static constexpr std::string_view MAP = "map";
    // The moments: before a level, and after its first win.
    static constexpr std::string_view SHOW_INTRO = "intro";
    static constexpr std::string_view SHOW_END = "end";

    CTutoManager();
    ~CTutoManager() override;

    static CTutoManager& getInstance() { return single<CTutoManager>(); }

    // Replaces all tutorials.
    void parseTuto(XmlNode root);

    // A forced tutorial is always due; any other once after each profile load, while there is no `levelSave`.
    bool hasTuto(std::string_view type, std::string_view levelId, const CSaveLevel* levelSave,
                 std::string_view show = SHOW_INTRO) const;
    // The first in the file, due or not.
    std::shared_ptr<const CTutoData> getTuto(std::string_view type, std::string_view levelId,
                                             std::string_view show = SHOW_INTRO) const;
    std::shared_ptr<const CTutoData> getTutoById(std::string_view id) const;
    // The clips of the dialogues of that first one, in the order of its steps.
    std::vector<std::string> dialogueClipsOf(std::string_view type, std::string_view levelId,
                                             std::string_view show = SHOW_INTRO) const;
    // Forgets which tutorials were shown.
    void resetArrayTuto() { m_arrayIdTutoAlreadyShown.clear(); }

    // Calls back after the last step, which is during the call when no step shows anything.
    void showTuto(std::string_view type, std::string_view levelId, Callback<> callback = {},
                  std::string_view show = SHOW_INTRO);
    // Does not count as shown.
    void showTutoDebug(std::string_view id);
    // Goes on to the next step that shows something, or to the end.
    void playStep();
    bool isPlaying() const { return m_view != nullptr; }

private:
    void start(std::shared_ptr<const CTutoData> tuto);
    void beginStep(const CStepData& step);
    void track(const CTrackData& record) const;
    void dropView();

    // In the order of the file.
    std::vector<std::shared_ptr<const CTutoData>> m_tutos;
    std::set<std::string, std::less<>> m_arrayIdTutoAlreadyShown;

    std::shared_ptr<const CTutoData> m_currentTuto;
    std::size_t m_nextStepId = 0;
    std::vector<Callback<>> m_callbacks;
    Owned<CTutoView> m_view;
};

} // namespace plumwick
