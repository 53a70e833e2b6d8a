#pragma once

#include "client/tuto/CTutoManager.h"
#include "runtime/io/Json.h"
#include "support/GameTest.h"
#include "support/Tutorials.h"

#include <string>
#include <vector>

namespace plumwick {

// Plays made-up tutorials over the title menu, with the sandbox's services.
class TutorialTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    TutorialTest() { options.services = Options::ServiceSet::SANDBOX; }

    void SetUp() override
    {
        GameTest::SetUp();
        launch();
        // The sandbox's own greetings.
        while (shows("sheet")) {
            awaitAndTap(shows("sheet_cancel") ? "sheet_cancel" : "sheet_accept");
        }
        records();
    }

    static CTutoManager& director() { return CTutoManager::getInstance(); }

    static void useFile(const std::string& tutorials)
    {
        director().parseTuto(XmlDocument("<tutos>" + tutorials + "</tutos>").root());
    }

    void show(const std::string& levelId)
    {
        turn([&] { director().showTuto(CTutoManager::MAP, levelId, {this, [this] { ++endings; }}); });
        frames(ENTRANCE_FRAMES);
    }

    // Starts a tutorial of these steps.
    void play(const std::string& steps)
    {
        useFile("<tuto id='test' type='map' levelId='chap1_1'>" + steps + "</tuto>");
        show("chap1_1");
    }

    // The tracker records since it was last asked, each as "category/action/label".
    Texts records()
    {
        Texts found;
        for (const Outbox::Entry& entry : sent("service")) {
            if (entry.name == "analytics.event") {
                const Json event = Json::parse(entry.details);
                found.push_back(event.value("category", "") + "/" + event.value("action", "") + "/" +
                                event.value("label", ""));
            }
        }
        return found;
    }

    // How often a tutorial has called back.
    int endings = 0;
};

} // namespace plumwick
