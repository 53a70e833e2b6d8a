#pragma once

#include "client/controller/CCtrlMyData.h"
#include "client/tuto/CTutoManager.h"
#include "framework/events/CEventManager.h"
#include "runtime/io/Json.h"
#include "runtime/services/sandbox/SandboxScript.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace plumwick {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The whole game on the sandbox's services.
class ServicesTest : public GameTest {
protected:
    using Behaviour = SandboxScript::Behaviour;
    using Texts = std::vector<std::string>;

    static constexpr const char* NOTICE_TITLE = "POPUP_CONNECTION/txt_1";

    ServicesTest() { options.services = Options::ServiceSet::SANDBOX; }

    static void script(std::string_view name, Behaviour behaviour)
    {
        SandboxScript::current().set(name, behaviour);
    }
    static CCtrlMyData& player() { return CCtrlMyData::getInstance(); }

    // These two keep the calls of the run that ends.
    void restart()
    {
        collectCalls();
        GameTest::restart();
    }
    void relaunch()
    {
        restart();
        launch();
    }

    // Runs test code as a turn, and gives the services time to answer.
    void act(const std::function<void()>& work)
    {
        turn(work);
        frames(3);
    }

    // From the title menu, for the first time, through both notices.
    void logIn()
    {
        tap("MENU/bt_fb");
        awaitAndTap("sheet/sheet_accept");
        awaitAndTap("POPUP_CONNECTION/bt_valid");
        awaitAndTap("POPUP_PURCHASE/bt_valid");
    }

    void openMapWithoutTutorials()
    {
        turn([] { CTutoManager::getInstance().parseTuto({}); });
        openMap();
    }

    // The calls to services since `forget`, of one name.
    std::vector<Json> calls(std::string_view name)
    {
        collectCalls();
        std::vector<Json> found;
        for (const Outbox::Entry& entry : m_calls) {
            if (entry.name == name) {
                found.push_back(parseJson(entry.details).value());
            }
        }
        return found;
    }

    // One text of each of those calls.
    Texts valuesOf(std::string_view name, const char* field)
    {
        Texts values;
        for (const Json& call : calls(name)) {
            values.push_back(call.at(field));
        }
        return values;
    }

    // The tracker records since `forget` with that action, as "category/label".
    Texts tracked(std::string_view action)
    {
        Texts records;
        for (const Json& event : calls("analytics.event")) {
            if (event.at("action") == action) {
                records.push_back(event.value("category", "") + "/" + event.value("label", ""));
            }
        }
        return records;
    }

    void forget()
    {
        sent("service");
        m_calls.clear();
        heard.clear();
    }

    // Notes these events of the bus in `heard`.
    void overhear(std::initializer_list<std::string_view> types)
    {
        for (const std::string_view type : types) {
            CEventManager::getInstance().listen(type, this,
                                                [this](const Event& event) { heard.push_back(event.type); });
        }
    }

    Texts heard;

private:
    void collectCalls()
    {
        const auto fresh = sent("service");
        m_calls.insert(m_calls.end(), fresh.begin(), fresh.end());
    }

    std::vector<Outbox::Entry> m_calls;
};

} // namespace plumwick
