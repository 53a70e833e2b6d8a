#pragma once

#include "framework/sound/CSoundObject.h"
#include "runtime/core/ClassWide.h"
#include "runtime/core/Singles.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace plumwick {

class Movie;
struct Response;

// Plays sounds in named groups, repeats them, and keeps a record of each one that is playing or paused. A
// sound's volume is its own factor times that of its group. Ids may repeat: an operation by id reaches the
// first record that bears it. A play with an empty id or group has none.
//
// A sound that is asked for while the application is in the background starts out paused, like those around
// it, so that one toggle resumes them all.
class CSoundManager : public Owner {
public:
    enum SearchMode { SEARCH_BY_CHANNEL, SEARCH_BY_ID, SEARCH_BY_SOUND };
    using SearchKey = std::variant<const SoundChannel*, std::string_view, const Sound*>;

    static constexpr std::string_view GROUP_DEFAULT = "group_default";
    // The milliseconds of a sound from an address that must be at hand before it starts. The loader hands
    // over whole files, so they always are.
    static constexpr int STREAM_BUFFER_TIME = 8000;

    CSoundManager();
    static CSoundManager& getInstance() { return single<CSoundManager>(); }

    void registerGroup(std::string_view group);

    // Plays a sound of a loaded movie, endlessly for `loops` of 0 or less. Returns its id, which is made up
    // when none is given, or nothing when no movie has the sound.
    std::optional<std::string> playFromLibrary(std::string_view className, int loops = 1, double volume = 1,
                                               std::string_view group = GROUP_DEFAULT,
                                               std::string_view id = {}, std::string_view domain = {});
    // Readies a sound of a loaded movie ahead of its first play, which then starts at once. Nothing when no
    // movie has it.
    void prepareFromLibrary(std::string_view className, std::string_view domain = {});
    // The same for every effect of the movie.
    void prepareEffects(const Movie& library);
    // The sound starts when its file has come. One that cannot be loaded is forgotten.
    std::string playFromURL(std::string_view url, int loops = 1, double volume = 1,
                            std::string_view group = GROUP_DEFAULT, std::string_view id = {});

    // These two reach one sound, one group, or without an id everything. A second toggle resumes.
    void togglePause(std::optional<std::string_view> id = {}, bool isGroup = false);
    void stop(std::optional<std::string_view> id = {}, bool isGroup = false);

    // Without a group, that of every group.
    void setVolume(double volume, std::string_view group = {});
    // -1 for a group that does not exist.
    double getGroupVolume(std::string_view group) const;
    void changeNbLoopLeft(std::string_view id, int passes);

    // The first record whose channel, id or sound is the key. A key of another kind matches none.
    std::optional<CSoundResultObject> getSoundFromList(SearchMode mode, SearchKey key);
    std::optional<CSoundResultObject> getSoundFromList(std::string_view id)
    {
        return getSoundFromList(SEARCH_BY_ID, id);
    }

protected:
    // For a derived manager, with the message that refuses a second one.
    explicit CSoundManager(std::string_view refusal);

    // Starts the next pass, or removes the record after its last.
    virtual void channelSoundCompleteHandler(SoundChannel& channel);
    void removeSoundFromList(const CSoundResultObject& result);

private:
    CSoundObject& addRecord(std::string_view id, int loops, double volume, std::string_view group);
    std::optional<CSoundResultObject> findRecord(const std::function<bool(const CSoundObject&)>& matches);
    std::vector<CSoundObject*> select(std::optional<std::string_view> id, bool isGroup);
    CSoundResultObject locate(const CSoundObject& record);
    void startPass(CSoundObject& record, double position);
    void onStreamLoaded(CSoundObject& record, const std::string& url, const Response& response);
    void toggle(CSoundObject& record);

    // A derived manager counts as the one manager too.
    static inline ClassWide<bool> m_constructed{false};

    std::map<std::string, CSoundGroupObject, std::less<>> m_groups;
};

} // namespace plumwick
