/*
 * Builds the console's panel, fills it with logged lines and runs the commands typed into it.
 * `init` must come first, as it creates the fields and the table of commands. `Trace` stores a
 * line and asks for a redraw, which happens once per batch and only while the panel is open. The
 * input field's keys lead to completion, history or `submit`, which passes the line through
 * `launchDirectCmd` to `execute`. The focus, set on opening and by taps, decides whether the arrow
 * keys scroll the log or walk through the history.
 */
#include "framework/debug/DebugConsole.h"

#include "framework/display/CLayerManager.h"
#include "framework/text/CTextFormatManager.h"
#include "framework/tools/Texts.h"
#include "runtime/Application.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/io/FileStore.h"
#include "runtime/text/Utf8.h"
#include "runtime/time/Timers.h"

#include <fmt/format.h>

#include <algorithm>

namespace plumwick {

namespace {

constexpr double INPUT_HEIGHT = 20;
constexpr double INPUT_LEFT = 10;
constexpr double CLOSE_SIZE = 10;
constexpr std::string_view PROMPT = "> ";
constexpr std::string_view LOG_FILE = "log.txt";
// A longer line, such as a huge reply, could neither be read nor be laid out in time. The full log has it
// all.
constexpr std::size_t MAX_SHOWN_BYTES = 1500;

Ref<TextField> makeField(std::string_view name)
{
    auto field = makeRef<TextField>();
    field->setName(name);
    field->setShrinks(false);
    // The panel is translucent, and red lines would drown in a bright screen.
    field->setOutline(BLACK, 1);
    CTextFormatManager::getInstance().applyFormat(DebugConsole::DEBUG_CONSOLE_TXT_FORMAT, *field);
    return field;
}

void place(TextField& field, const Rect& box)
{
    field.setPosition(box.x, box.y);
    field.setWidth(box.width);
    field.setHeight(box.height);
}

Ref<Container> makeCloseButton()
{
    constexpr std::array<Point, 4> CORNERS{
        {{0, 0}, {CLOSE_SIZE, 0}, {CLOSE_SIZE, CLOSE_SIZE}, {0, CLOSE_SIZE}}};

    auto cross = makeRef<Shape>();
    cross->addRect({0, 0, CLOSE_SIZE, CLOSE_SIZE}, BLACK, 0);
    // Joins each pair of corners once: 0 with 1, 2 and 3, then 1 with 2 and 3, then 2 with 3.
    // These six lines are the four edges and the two diagonals.
    for (std::size_t from = 0; from < CORNERS.size(); ++from) {
        for (std::size_t to = from + 1; to < CORNERS.size(); ++to) {
            cross->addLine(CORNERS[from], CORNERS[to], WHITE);
        }
    }

    auto button = makeRef<Container>();
    button->setName("close");
    button->setHandCursor(true);
    button->addChild(cross);
    return button;
}

std::string markUp(std::string_view text, std::string_view colour)
{
    std::string shown;
    for (const char character : text) {
        // The limit may fall inside a character of several bytes, so the cut waits until the next
        // character starts. A tab counts as the four spaces that stand for it.
        if (shown.size() >= MAX_SHOWN_BYTES && !continuesCharacter(character)) {
            shown += "...";
            break;
        }
        shown += character == '\t' ? std::string_view("    ") : std::string_view(&character, 1);
    }
    // Escaping comes after the cut, which could otherwise split an entity in two. It also makes
    // markup in a logged text show up as plain characters.
    return fmt::format("<font color='{}'>{}</font>", colour, escapeHtml(shown));
}

} // namespace

void DebugConsole::init(Container* container, std::string_view layerName)
{
    // Without a container `m_appStage` stays null, and `showConsole` then refuses to open a panel
    // that was never built.
    if (container == nullptr) {
        return;
    }
    listenToKeys(*container, &DebugConsole::keyPressOnStage);
    m_appStage = container;
    setName("console");
    listen(TouchEvent::TAP, this, &DebugConsole::onTap);

    // On a second call this takes the old panel off the screen before `createConsole` replaces its
    // parts.
    hideConsole();
    m_indexLastCmd = -1;
    m_offsetScroll = 0;
    // Handlers registered before `init` are lost here, so an application has to add its own
    // commands afterwards.
    m_commands.clear();

    createConsole();
    // `shared_from_this` needs a console that a `Ref` already owns, so `init` cannot be called
    // from a constructor.
    CLayerManager::getInstance().addChild(shared_from_this(), layerName);
    registerBasicCmd();
}

void DebugConsole::listenToKeys(EventDispatcher& source, void (DebugConsole::*handler)(const KeyEvent&))
{
    source.listen(KeyEvent::DOWN, this, [this, handler](const Event& event) {
        (this->*handler)(dynamic_cast<const KeyEvent&>(event));
    });
}

void DebugConsole::registerCommand(std::string_view name, Handler handler)
{
    // `execute` lowers the typed word in the same way, so "SAVELOG" finds "saveLog". Lists and
    // completions show the lowered name.
    m_commands.insert_or_assign(lowerCased(name), std::move(handler));
}

void DebugConsole::Trace(std::string_view text, CDebug::Level type)
{
    // The full log takes every line, whatever its type. The type's switch is read only now, so
    // turning a type on later does not bring back the lines it missed on the panel.
    m_log.push_back(fmt::format("{}: {}", TYPE_NAME.at(type), text));
    if (TYPE_AVAILABLE.at(type)) {
        m_displayLog.push_back(markUp(text, TYPE_COLOR.at(type)));
    }
    // A new line brings the view back to the newest entries, even if the user had scrolled up.
    m_offsetScroll = 0;
    redrawSoon();
}

void DebugConsole::launchDirectCmd(std::string_view line)
{
    Trace(fmt::format("{}{}", PROMPT, line));
    execute(line);
}

void DebugConsole::execute(std::string_view line)
{
    Words words = splitAt(line, ' ');
    const auto command = m_commands.find(lowerCased(words.front()));
    // An unknown command gets no message; the echoed line is its only trace.
    if (*ENABLE && command != m_commands.end()) {
        // The handler receives the arguments alone, so "showError 1" passes just "1".
        words.erase(words.begin());
        command->second(*this, words);
    }
}

void DebugConsole::createConsole()
{
    // Must come before the fields are made, because `makeField` applies this format by name.
    CTextFormatManager::getInstance().registerFormat(DEBUG_CONSOLE_TXT_FORMAT,
                                                     {.font = "ARIAL", .size = 12, .colour = WHITE});

    auto background = makeRef<Shape>();
    // One unit wide and high, so that `layOut` can use the panel's width and height directly as
    // scale factors.
    background->addRect({0, 0, 1, 1}, BLACK, 0.5);
    m_background = background;

    m_textZone = makeField("log");
    listenToKeys(*m_textZone, &DebugConsole::textKeysHandler);

    m_inputChar = makeField("prompt");
    m_inputChar->setText(PROMPT);
    m_inputChar->setTouchable(false);

    m_inputZone = makeField("input");
    m_inputZone->setEditable(true);
    listenToKeys(*m_inputZone, &DebugConsole::inputHandler);
    // Text can come without a key press, as from a keyboard on the screen.
    m_inputZone->listen(TextField::CHANGED, this, [this] { m_autoCompletionArrayIndex = -1; });

    m_closeBtn = makeCloseButton();
    m_closeBtn->listen(TouchEvent::TAP, this, &DebugConsole::hideConsole);
}

// The layers may have been moved and scaled since `init`, and the panel must stay on the screen.
void DebugConsole::layOut()
{
    const PixelSize screen = app().stage().screenSize();
    // Two opposite corners of the screen in the console's own coordinates carry any shift or scale
    // of the layers above it.
    const Point corner = stageToLocal({0, 0});
    const Point opposite =
        stageToLocal({static_cast<double>(screen.width), static_cast<double>(screen.height)});
    // With nothing moved or scaled, a screen of 800 by 600 gives a panel of 800 by 300. The input
    // line then starts at 280, and the log fills the 280 above it.
    const Rect panel{0, std::max(corner.y, 0.0), opposite.x - corner.x, (opposite.y - corner.y) / 2};
    const double inputTop = panel.bottom() - INPUT_HEIGHT;

    m_background->setPosition(panel.x, panel.y);
    m_background->setScaleX(panel.width);
    m_background->setScaleY(panel.height);
    place(*m_textZone, {panel.x, panel.y, panel.width, panel.height - INPUT_HEIGHT});
    place(*m_inputChar, {panel.x, inputTop, INPUT_HEIGHT, INPUT_HEIGHT});
    place(*m_inputZone, {panel.x + INPUT_LEFT, inputTop, panel.width, INPUT_HEIGHT});
    m_closeBtn->setPosition(panel.right() - CLOSE_SIZE - 1, panel.y + 1);
}

void DebugConsole::showConsole()
{
    // Only opening is blocked: if `ENABLE` turns false while the panel is open, the key still
    // closes it.
    if (!*ENABLE || m_appStage == nullptr) {
        return;
    }
    // The sizes must be set before `redraw`, which compares the text's height with that of the
    // zone.
    layOut();
    addChild(m_background);
    addChild(m_textZone);
    addChild(m_inputChar);
    addChild(m_inputZone);
    addChild(m_closeBtn);
    m_isOpen = true;
    // Lines that came while the panel was closed were stored but not drawn.
    redraw();
    app().stage().setFocus(m_inputZone.get());
}

void DebugConsole::hideConsole()
{
    // The members still hold the parts, so the next opening shows the same fields with their text.
    removeChildren();
    m_isOpen = false;
}

void DebugConsole::toggleConsole()
{
    if (m_isOpen) {
        hideConsole();
    } else {
        showConsole();
    }
}

// One command may log thousands of lines, so they are shown together when the turn is over.
void DebugConsole::redrawSoon()
{
    // The flag lets the first line of a batch set the timer and the rest rely on it. A closed
    // panel needs none, since opening it redraws.
    if (m_isOpen && !m_redrawPending) {
        m_redrawPending = true;
        app().timers().soon({this, [this] { redraw(); }});
    }
}

void DebugConsole::redraw()
{
    // Cleared at the start, so a line logged from now on asks for a redraw of its own.
    m_redrawPending = false;
    CTextFormatManager::getInstance().applyFormat(DEBUG_CONSOLE_TXT_FORMAT, *m_textZone);

    // Where long entries overfill the zone, the oldest make way.
    const auto end = m_displayLog.end() - m_offsetScroll;
    // With 30 entries and 5 scrolled out of view, `end` is at 25 and `first` at 6, so entries 6 to
    // 24 are tried.
    auto first = end - std::min<std::ptrdiff_t>(NUM_LINE_MAX, end - m_displayLog.begin());
    for (;; ++first) {
        std::string html;
        for (auto entry = first; entry != end; ++entry) {
            html += *entry + "<br>";
        }
        m_textZone->setHtml(html);
        // The height is known only once the text is set, hence a try for each start. The last
        // entry stays even if it alone is too tall, and an empty log ends here at once.
        if (end - first <= 1 || m_textZone->textHeight() <= m_textZone->height()) {
            break;
        }
    }
    // Counts entries dropped for lack of height as well as those beyond `NUM_LINE_MAX`, so both
    // can be reached by scrolling.
    m_hasOlderEntries = first != m_displayLog.begin();
}

void DebugConsole::onTap(const Event& event)
{
    // Keeps a field of a closed panel from taking the focus.
    if (m_isOpen) {
        const Point position = dynamic_cast<const TouchEvent&>(event).position;
        const bool onLog = m_textZone->stageBounds().contains(position);
        app().stage().setFocus(onLog ? m_textZone.get() : m_inputZone.get());
    }
}

void DebugConsole::keyPressOnStage(const KeyEvent& key)
{
    if (key.code == *KEY_SHOW_CONSOLE) {
        toggleConsole();
    }
}

void DebugConsole::textKeysHandler(const KeyEvent& key)
{
    // Older entries exist only if at least one entry would remain after another step, so `end` in
    // `redraw` cannot move before the start of the log.
    if (key.code == KeyEvent::UP && m_hasOlderEntries) {
        ++m_offsetScroll;
        redraw();
    } else if (key.code == KeyEvent::DOWN_ARROW && m_offsetScroll > 0) {
        --m_offsetScroll;
        redraw();
    }
}

void DebugConsole::inputHandler(const KeyEvent& key)
{
    // Returns before the reset below, so that repeated tabs walk through the matches while any
    // other key starts a new search.
    if (key.code == KeyEvent::TAB) {
        complete();
        return;
    }
    m_autoCompletionArrayIndex = -1;

    if (key.code == KeyEvent::ENTER) {
        submit();
    } else if (key.code == KeyEvent::UP) {
        // The index is -1 when nothing is recalled, so the first press gives 0, the newest line.
        recall(m_indexLastCmd + 1);
    } else if (key.code == KeyEvent::DOWN_ARROW) {
        recall(m_indexLastCmd - 1);
    }
}

void DebugConsole::complete()
{
    if (m_autoCompletionArrayIndex < 0) {
        const std::string& typed = m_inputZone->text();
        m_autoCompletionArray.clear();
        // Gathered once from what was typed, because the field holds a match after the first tab.
        // An empty input matches nothing.
        for (const auto& [name, handler] : m_commands) {
            if (!typed.empty() && name.starts_with(typed)) {
                m_autoCompletionArray.push_back(name);
            }
        }
    }
    if (!m_autoCompletionArray.empty()) {
        // Wraps around. With the basic commands, "show" gives "showecho", "showerror", "showinfo",
        // "showwarning" and "showws", and the sixth tab is back at "showecho".
        m_autoCompletionArrayIndex =
            (m_autoCompletionArrayIndex + 1) % static_cast<int>(m_autoCompletionArray.size());
        m_inputZone->setText(m_autoCompletionArray[m_autoCompletionArrayIndex]);
    }
}

void DebugConsole::submit()
{
    // The input is put in order first, because a command may throw.
    const std::string line = m_inputZone->text();
    // Empty and repeated lines enter the history too.
    m_lastCmds.insert(m_lastCmds.begin(), line);
    m_indexLastCmd = -1;
    m_inputZone->setText("");
    CTextFormatManager::getInstance().applyFormat(DEBUG_CONSOLE_TXT_FORMAT, *m_inputZone);

    launchDirectCmd(line);
}

void DebugConsole::recall(int index)
{
    // A step past either end changes nothing, so the field keeps the oldest or the newest line.
    if (index >= 0 && index < std::ssize(m_lastCmds)) {
        m_indexLastCmd = index;
        m_inputZone->setText(m_lastCmds[index]);
    }
}

void DebugConsole::registerBasicCmd()
{
    const auto add = [this](std::string_view name, void (DebugConsole::*command)(const Words&)) {
        registerCommand(name, {this, [command](DebugConsole& console, const Words& arguments) {
                                   (console.*command)(arguments);
                               }});
    };
    add("list", &DebugConsole::listCmd);
    add("saveLog", &DebugConsole::saveLogCmd);
    add("showError", &DebugConsole::showErrorCmd);
    add("showWarning", &DebugConsole::showWarningCmd);
    add("showEcho", &DebugConsole::showEchoCmd);
    add("showInfo", &DebugConsole::showInfoCmd);
    add("showWS", &DebugConsole::showWSCmd);
}

void DebugConsole::listCmd(const Words& arguments)
{
    const bool lineEach = arguments == Words{"-l"};
    std::string names;
    for (const auto& [name, handler] : m_commands) {
        if (lineEach) {
            Trace(name);
        } else {
            names += name + " | ";
        }
    }
    // Still empty after "-l", where each name has had its own line.
    if (!names.empty()) {
        Trace(names);
    }
}

void DebugConsole::saveLogCmd(const Words& /*arguments*/)
{
    std::string text;
    // Taken from the full log, so it includes hidden types and long lines uncut. The message below
    // is logged after the text is gathered and is not in it.
    for (const std::string& line : m_log) {
        text += line + "\n";
    }
    FileStore& files = app().fileStore();
    files.write(LOG_FILE, std::move(text));
    Trace("log saved to " + files.locate(LOG_FILE), TYPE_INFO);
}

void DebugConsole::showErrorCmd(const Words& arguments)
{
    switchType(TYPE_ERROR, "error", arguments);
}

void DebugConsole::showWarningCmd(const Words& arguments)
{
    switchType(TYPE_WARNING, "echo", arguments);
}

void DebugConsole::showEchoCmd(const Words& arguments)
{
    switchType(TYPE_ECHO, "echo", arguments);
}

void DebugConsole::showInfoCmd(const Words& arguments)
{
    switchType(TYPE_INFO, "echo", arguments);
}

void DebugConsole::showWSCmd(const Words& arguments)
{
    switchType(TYPE_WS, "echo", arguments);
}

void DebugConsole::switchType(CDebug::Level type, std::string_view label, const Words& arguments)
{
    if (arguments.size() != 1) {
        Trace("not the good number of parameters", TYPE_ERROR);
        return;
    }
    // Any other word, such as "yes", switches the type off.
    const bool shown = arguments[0] == "1" || arguments[0] == "true";
    TYPE_AVAILABLE.at(type) = shown;
    // Sent after the switch, so "showInfo 0" hides its own confirmation from the panel, though the
    // full log has it.
    Trace(fmt::format("{} trace {}", label, shown ? "available" : "disable"), TYPE_INFO);
}

} // namespace plumwick
