#pragma once

#include "runtime/io/JsonFwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// A record of what has left the game: sounds, web requests, opened addresses and calls to outside services.
// It is kept only under the driver, where tests read it.
class Outbox {
public:
    struct Entry {
        // "sound", "http", "url" or "service".
        std::string kind;
        std::string name;
        // The text of a JSON object.
        std::string details = "{}";
    };

    void startRecording() { m_recording = true; }
    bool isRecording() const { return m_recording; }

    void record(std::string_view kind, std::string_view name);
    void record(std::string_view kind, std::string_view name, const Json& details);

    // Everything since it was last asked.
    std::vector<Entry> take();

private:
    std::vector<Entry> m_entries;
    bool m_recording = false;
};

} // namespace plumwick
