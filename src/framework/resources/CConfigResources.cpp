/*
 * Reads the XML list into a map from id to path, and searches that map by part of an id. Nothing
 * is found before parseConfig has run.
 */
#include "framework/resources/CConfigResources.h"

#include "framework/alias/DrelSettings.h"
#include "framework/debug/CDebug.h"
#include "framework/events/CEventManager.h"
#include "framework/events/EventGame.h"

namespace plumwick {

void CConfigResources::parseConfig(XmlNode list)
{
    m_paths.clear();
    for (const XmlNode resources : list.children("resources")) {
        for (const XmlNode file : resources.children("res")) {
            // If an id occurs twice, the later path wins.
            m_paths[file.attribute("id").value()] = file.attribute("path").value();
        }
    }
    CEventManager::getInstance().dispatch(EventGame::INITIALISED);
}

std::string CConfigResources::getUrl(std::string_view name, bool relative) const
{
    for (const auto& [id, path] : m_paths) {
        // With the ids "hero_big" and "hero_small", "hero" gives the first and "small" the second.
        // An empty name matches the first entry.
        if (id.find(name) != std::string::npos) {
            return relative ? path : DrelSettings::current().URL_STATIC_BASE + path;
        }
    }
    CDebug::log("file not found : " + std::string(name), CDebug::TRACE_INFO);
    return "";
}

} // namespace plumwick
