#pragma once

#include "client/controller/CSaveFile.h"
#include "framework/tools/CStepManager.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/io/Xml.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace plumwick {

// Everything between the first frame and the first screen: loads the start-up files, reads them into their
// registries, starts the services and loads the player, under the intro screen's progress bar. It ends by
// sending `LAUNCH_MAP`.
class CLoadingManager : public EventDispatcher {
public:
    CLoadingManager();

    void start();

private:
    using Parser = std::function<void(XmlNode root)>;

    void addResourceSteps();
    void addDataSteps();
    void addServiceSteps();
    // A step that ends once its work is done, or has failed.
    void addStep(std::string_view name, std::function<void()> work);
    void addDataStep(std::string_view name, std::string_view resourceName, Parser parse);
    // False when the file did not load or is malformed.
    static bool parseFile(const std::string& loaderId, std::string_view name, const Parser& parse);

    void parseConfigResource();
    void prepareEffects() const;
    void getProfil();
    void initSocialShare();
    void launchGame();

    void countUnit();
    void finishStep();

    CStepManager m_steps;
    std::string m_resourceListId;
    // By resource name.
    std::map<std::string, std::string, std::less<>> m_loaderIds;
    int m_total = 0;
    int m_remaining = 0;
    CSaveFile::PlayerKind m_playerKind = CSaveFile::PlayerKind::NEW_USER;
};

} // namespace plumwick
