#pragma once

#include "runtime/core/Singles.h"
#include "runtime/io/Xml.h"

#include <map>
#include <string>
#include <string_view>

namespace plumwick {

// The resource list of the language, which turns a short resource name into the address to load.
class CConfigResources {
public:
    static CConfigResources& getInstance() { return single<CConfigResources>(); }

    // Takes the list's root element, and announces `EventGame::INITIALISED` on the bus before it returns.
    void parseConfig(XmlNode list);

    // The address of the first file, in the order of the ids, whose id contains the name; "" when there is
    // none. A relative address lacks the static base.
    std::string getUrl(std::string_view name, bool relative = false) const;

private:
    std::map<std::string, std::string> m_paths;
};

} // namespace plumwick
