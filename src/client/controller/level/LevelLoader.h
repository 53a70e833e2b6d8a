#pragma once

#include "client/data/CLevelData.h"
#include "client/data/CSolutionData.h"
#include "runtime/core/Callback.h"
#include "runtime/core/ClassWide.h"

#include <string>
#include <string_view>

namespace plumwick {

class CLevelDescClient;
struct CResourceObject;

// Loads what a level needs, one file after the other: its grid, its solution and its chapter's background.
// The background stays loaded until a level of another chapter replaces it. A file that fails to load, or
// that is unusable, is logged and ends the loading without an answer.
class LevelLoader : public Owner {
public:
    using Done = Callback<const CLevelData&, const CSolutionData&>;

    // Starts at once. The level must outlive the loader.
    LevelLoader(const CLevelDescClient& level, Done onLoaded);

private:
    using Handler = void (LevelLoader::*)(const CResourceObject&);

    std::string load(std::string_view resourceName, Handler handler);
    void onLevelLoaded(const CResourceObject& result);
    void onSolutionLoaded(const CResourceObject& result);
    void loadBackground();
    void onBackgroundLoaded(const CResourceObject& result);

    // The loader id of the background that `currentGameBg` names.
    static inline ClassWide<std::string> m_backgroundId;

    const CLevelDescClient& m_level;
    Done m_onLoaded;
    CLevelData m_levelData;
    CSolutionData m_solData;
};

} // namespace plumwick
