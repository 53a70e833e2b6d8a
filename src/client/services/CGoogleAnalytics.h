#pragma once

#include "runtime/io/JsonFwd.h"
#include <memory>

namespace plumwick {

// PENDING
// The analytics service, and the queue of tracker records made offline.
class CGoogleAnalytics {
public:
    static CGoogleAnalytics& getInstance();

    // Takes the list of a save file, whose entries may be anything.
    void parseTrack(const Json& trackers);
    void saveTracker(const Json& record);
    // The list for the save file; null until a record has been queued or a list loaded.
    const Json* arrayTracker() const { return m_arrayTracker.get(); }

private:
    std::shared_ptr<Json> m_arrayTracker;
};

} // namespace plumwick
