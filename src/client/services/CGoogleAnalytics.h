#pragma once

#include "runtime/io/JsonFwd.h"

#include <cstddef>
#include <memory>

namespace plumwick {

class Analytics;

// Sends each tracker record to the analytics service as an event, and keeps the queue of the records made
// offline. The queue is part of the save file, and leaves with the next record or the next start online.
class CGoogleAnalytics {
public:
    // From here on a new record pushes out the oldest, so that the save file of a player who is never online
    // stops growing.
    static constexpr std::size_t MAX_QUEUED_RECORDS = 1000;

    static CGoogleAnalytics& getInstance();

    void init();
    void enableAdIdCollection();

    // For a record that has just been posted.
    void addTracker(const Json& record);
    void saveTracker(const Json& record);
    // Takes the list of a save file, whose entries may be anything.
    void parseTrack(const Json& trackers);
    // The list for the save file; null until a record has been queued or a list loaded.
    const Json* arrayTracker() const { return m_arrayTracker.get(); }

private:
    void flush();
    void sendEvent(const Json& record);

    Analytics* m_service = nullptr;
    std::shared_ptr<Json> m_arrayTracker;
};

} // namespace plumwick
