#pragma once

#include "runtime/graphics/Geometry.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace plumwick {

using TextMap = std::map<std::string, std::string, std::less<>>;

// What an application is started with: the command line, the configuration file and the kind of device.
struct Options {
    enum class Os { ANDROID, IOS };
    enum class ServiceSet { DESKTOP, SANDBOX };
    // How the host draws: through OpenGL, or on the processor into the window's own pixels, where only what
    // changed is sent to the display. Automatic takes the second where OpenGL itself runs on the processor.
    enum class Renderer { AUTOMATIC, OPENGL, SOFTWARE };

    std::string dataDirectory;
    std::string documentsDirectory;
    PixelSize screenSize{675, 900};
    // The device's language code, such as "de".
    std::string language = "en";
    Os os = Os::ANDROID;
    ServiceSet services = ServiceSet::DESKTOP;
    Renderer renderer = Renderer::AUTOMATIC;
    // Hosts, ids and tokens by name (docs/configuration.md).
    TextMap configuration;
    TextMap launchParameters;
    bool developmentContext = false;
    std::uint64_t seed = 1;

    // One value of the configuration; "" when it is not set.
    std::string configured(std::string_view key) const;
};

} // namespace plumwick
