#pragma once

#include <memory>
#include <string>

namespace plumwick {

// One Ogg Vorbis recording, still encoded.
class Sound {
public:
    // Throws std::runtime_error when the bytes are no such recording.
    Sound(std::string name, std::string bytes, bool streamed);

    const std::string& name() const { return m_name; }
    const std::string& bytes() const { return m_bytes; }
    // In milliseconds.
    double length() const { return m_length; }
    // A tune, decoded while it plays, rather than an effect that is decoded once.
    bool isStreamed() const { return m_streamed; }

private:
    std::string m_name;
    std::string m_bytes;
    double m_length = 0;
    bool m_streamed = false;
};

} // namespace plumwick
