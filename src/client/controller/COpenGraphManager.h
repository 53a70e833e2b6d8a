#pragma once

#include "runtime/core/Owner.h"
#include "runtime/io/Xml.h"
#include "shareddata/IdMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace plumwick {

// Tells the player's friends what the player did, as stories on the social network. Only a story that the
// player shares explicitly asks for the permission to publish, and waits for the answer; without that
// permission any other is dropped.
class COpenGraphManager : public Owner {
public:
    static COpenGraphManager& getInstance();

    // Takes the root element of the table of story objects.
    void parseOpenGraph(XmlNode root);
    // The address of an object's page, or "" for an object that the table lacks.
    std::string getUrlOG(std::string_view type, std::string_view id) const;

    // Does nothing for an object that the table lacks. The fourth and fifth arguments have no effect.
    void callOpenGraph(std::string_view action, std::string_view type, std::string_view id,
                       const void* object = nullptr, bool flag = false, bool explicitlyShared = false);

    // For the callers, who ask for each of these stories once in a run.
    bool boost_hint_og = false;
    bool boost_end_og = false;
    bool cannon_og = false;
    bool bomb_og = false;
    bool frozen_og = false;

private:
    struct Story {
        std::string action;
        std::string type;
        std::string id;
        std::string url;
        bool explicitlyShared = false;
    };

    static void post(const Story& story);
    void waitForPermission(Story story);
    std::optional<Story> endWait();

    // By type, then by id.
    IdMap<IdMap<std::string>> m_storyNames;
    std::optional<Story> m_waiting;
};

} // namespace plumwick
