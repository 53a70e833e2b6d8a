#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace plumwick {

class Typeface;

// The embedded fonts by name. The one registered last is the plain face, which stands in for any other name.
class FontBook {
public:
    FontBook();
    ~FontBook();

    // From a packed file. Throws std::runtime_error when that is no font.
    void registerFont(const std::string& name, std::string_view address);
    // Throws std::logic_error while no font is registered.
    Typeface& find(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<Typeface>, std::less<>> m_faces;
    Typeface* m_plain = nullptr;
};

} // namespace plumwick
