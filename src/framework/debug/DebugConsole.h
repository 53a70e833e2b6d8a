#pragma once

#include "framework/debug/CDebug.h"
#include "runtime/core/Callback.h"
#include "runtime/core/ClassWide.h"
#include "runtime/display/Container.h"
#include "runtime/events/KeyEvent.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

// An overlay for developers over the upper half of the screen. It shows the lines of the logger, keeps the
// whole log of the run for saving, and runs typed commands from a table of handlers.
class DebugConsole : public Container {
public:
    using Words = std::vector<std::string>;
    using Handler = Callback<DebugConsole&, const Words&>;

    static constexpr CDebug::Level TYPE_ECHO = CDebug::TRACE_ECHO;
    static constexpr CDebug::Level TYPE_WARNING = CDebug::TRACE_WARNING;
    static constexpr CDebug::Level TYPE_ERROR = CDebug::TRACE_ERROR;
    static constexpr CDebug::Level TYPE_INFO = CDebug::TRACE_INFO;
    static constexpr CDebug::Level TYPE_WS = CDebug::TRACE_WS;
    static constexpr std::array<std::string_view, 5> TYPE_NAME{"log", "warning", "error", "info", "ws"};
    static constexpr int NUM_LINE_MAX = 19;
    static constexpr std::string_view DEBUG_CONSOLE_TXT_FORMAT = "debugConsoleTxtFormat";

    static inline ClassWide<int> KEY_SHOW_CONSOLE{KeyEvent::INSERT};
    // While this is false the console never opens and runs no command.
    static inline ClassWide<bool> ENABLE{true};

    // Listens to the container's keys and joins the layer. A second call builds the panel and the table of
    // commands anew, and keeps the logs and the history.
    virtual void init(Container* container, std::string_view layerName);

    // Names ignore case, and a later handler replaces an earlier one.
    void registerCommand(std::string_view name, Handler handler);
    // Takes one line, as plain text.
    virtual void Trace(std::string_view text, CDebug::Level type = TYPE_ECHO);
    // Echoes a line and runs it, without history.
    void launchDirectCmd(std::string_view line);

    bool isOpen() const { return m_isOpen; }

protected:
    void createConsole();
    void showConsole();
    void hideConsole();
    void toggleConsole();

    virtual void keyPressOnStage(const KeyEvent& key);
    void textKeysHandler(const KeyEvent& key);
    void inputHandler(const KeyEvent& key);
    void execute(std::string_view line);

    void registerBasicCmd();
    void listCmd(const Words& arguments);
    void saveLogCmd(const Words& arguments);
    void showErrorCmd(const Words& arguments);
    void showWarningCmd(const Words& arguments);
    void showEchoCmd(const Words& arguments);
    void showInfoCmd(const Words& arguments);
    void showWSCmd(const Words& arguments);

    std::map<std::string, Handler, std::less<>> m_commands;
    bool m_isOpen = false;
    Container* m_appStage = nullptr;
    // Whether later lines of each type are shown, and in which colour.
    std::array<bool, 5> TYPE_AVAILABLE{true, true, true, true, false};
    std::array<std::string_view, 5> TYPE_COLOR{"#ffffff", "#f88017", "#ff0000", "#00ff00", "#00ffff"};

private:
    void listenToKeys(EventDispatcher& source, void (DebugConsole::*handler)(const KeyEvent&));
    void layOut();
    void redrawSoon();
    void redraw();
    void onTap(const Event& event);
    void complete();
    void submit();
    void recall(int index);
    void switchType(CDebug::Level type, std::string_view label, const Words& arguments);

    Ref<DisplayObject> m_background;
    Ref<TextField> m_textZone;
    Ref<TextField> m_inputChar;
    Ref<TextField> m_inputZone;
    Ref<Container> m_closeBtn;

    std::vector<std::string> m_log;
    // As markup.
    std::vector<std::string> m_displayLog;
    // How many of the newest entries are scrolled out of view.
    int m_offsetScroll = 0;
    bool m_hasOlderEntries = false;
    bool m_redrawPending = false;
    // Newest first.
    std::vector<std::string> m_lastCmds;
    int m_indexLastCmd = -1;
    std::vector<std::string> m_autoCompletionArray;
    int m_autoCompletionArrayIndex = -1;
};

} // namespace plumwick
