/*
 * Answers one command line at a time. The command word is offered to four groups in turn, and the
 * one that knows it reads the rest of the line and acts on the game. An exception from a command
 * becomes an answer with `ok` false, so the next line can still be carried out. The frame and
 * error counts are filled in last, after success and failure alike.
 */
#include "drive/Driver.h"

#include "drive/Arguments.h"
#include "drive/DisplayTree.h"
#include "host/headless/HeadlessGame.h"
#include "runtime/Outbox.h"
#include "runtime/core/Words.h"
#include "runtime/display/Input.h"
#include "runtime/events/KeyEvent.h"
#include "runtime/io/Json.h"

#include <chrono>
#include <ctime>

namespace plumwick {
namespace {

// Counts the threads of the graphics driver too, which do much of the drawing.
double processorMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Gives `ms`, the real time of each turn of the work, and `cpu`, the processor time of each.
void timeEach(int count, const std::function<void()>& work, Json& answer)
{
    // The times enter the answer only after the last turn, so work that throws leaves no partial
    // lists there. A count of nought gives two empty lists.
    Json real = Json::array();
    Json processor = Json::array();
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // Read after the real clock starts and again before it stops, so the processor's span lies
        // within the real one.
        const double processorStart = processorMilliseconds();
        work();
        // Several threads at work can make this larger than the real time.
        processor.push_back(processorMilliseconds() - processorStart);
        real.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    answer["ms"] = std::move(real);
    answer["cpu"] = std::move(processor);
}

NetworkType networkNamed(std::string_view name)
{
    if (name != "none" && name != "mobile" && name != "wifi") {
        throw std::runtime_error("expected none, mobile or wifi");
    }
    // The check above leaves wifi as the only name for the last branch.
    return name == "none" ? NetworkType::NONE : (name == "mobile" ? NetworkType::MOBILE : NetworkType::WIFI);
}

} // namespace

std::string Driver::run(std::string_view line)
{
    Json answer{{"ok", true}, {"frame", 0}, {"errors", 0}};
    // Cuts the carriage return of a Windows line ending. Words part only at spaces and tabs, so
    // "frames 3\r" would otherwise hand "3\r" to the number parser. Without one, find gives npos
    // and the whole line stays.
    Arguments arguments(line.substr(0, line.find('\r')));
    const std::string_view command = arguments.word();
    try {
        // The chain stops at the first group that gives true, so a command name must belong to one
        // group only. An empty line matches none and is answered as an unknown command.
        if (!passTime(command, arguments, answer) && !giveInput(command, arguments) &&
            !changeWorld(command, arguments) && !observe(command, arguments, answer)) {
            throw std::runtime_error("there is no command \"" + std::string(command) + '"');
        }
    } catch (const std::exception& error) {
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    // Read after the command, so frames it has just run are counted.
    answer["frame"] = m_game.frameCount();
    answer["errors"] = m_game.application().uncaughtErrors();
    return toJsonText(answer);
}

bool Driver::passTime(std::string_view command, Arguments& arguments, Json& answer)
{
    if (command == "frames") {
        m_game.frames(arguments.count());
    } else if (command == "draw") {
        // Done before the timing, so that its cost does not fall on the first turn.
        m_game.prepareToDraw();
        timeEach(
            arguments.count(),
            [this] {
                // The game's own frame is timed together with the drawing.
                m_game.frames(1);
                m_game.draw();
            },
            answer);
    } else if (command == "paint") {
        m_game.prepareToDraw();
        timeEach(
            arguments.count(),
            [this] {
                m_game.frames(1);
                m_game.paint();
            },
            answer);
    } else if (command == "floor") {
        m_game.prepareToDraw();
        // Unlike `draw` and `paint`, the timed work asks for no game frame.
        timeEach(
            arguments.count(), [this] { m_game.drawFloor(); }, answer);
    } else {
        return false;
    }
    return true;
}

bool Driver::giveInput(std::string_view command, Arguments& arguments)
{
    Input& input = m_game.application().input();
    if (command == "tap") {
        // Here and below the point is read to the end of the line before the call, so a malformed
        // one throws before any input is given.
        m_game.tap(arguments.point());
    } else if (command == "down") {
        input.down(arguments.point());
    } else if (command == "move") {
        input.move(arguments.point());
    } else if (command == "up") {
        input.up(arguments.point());
    } else if (command == "key") {
        pressKey(arguments);
    } else if (command == "text") {
        // Takes the text as it stands, inner spaces included; a bare `text` passes an empty one.
        input.text(arguments.remainder());
    } else {
        return false;
    }
    return true;
}

// Reads a key code and then modifiers in either order, as in "key 65 shift ctrl"; repeating one
// changes nothing. The key is sent only after the whole line has been accepted.
void Driver::pressKey(Arguments& arguments)
{
    const auto code = parseWhole(arguments.word());
    if (!code) {
        throw std::runtime_error("expected a key code");
    }
    KeyEvent key(*code);
    for (std::string_view word = arguments.word(); !word.empty(); word = arguments.word()) {
        // This must come before the choice below, which takes every word but ctrl for shift.
        if (word != "ctrl" && word != "shift") {
            throw std::runtime_error("expected ctrl or shift");
        }
        (word == "ctrl" ? key.ctrl : key.shift) = true;
    }
    m_game.application().input().key(key);
}

bool Driver::changeWorld(std::string_view command, Arguments& arguments)
{
    if (command == "skip") {
        const double seconds = arguments.number();
        // Checked before the calendar moves, so a line with a word too many changes nothing. The
        // network and activity commands keep the same order.
        arguments.end();
        m_game.skipCalendar(seconds);
    } else if (command == "network") {
        const NetworkType type = networkNamed(arguments.word());
        arguments.end();
        m_game.setNetwork(type);
    } else if (command == "activate" || command == "deactivate") {
        arguments.end();
        m_game.application().setActive(command == "activate");
    } else if (command == "quit") {
        // This line still gets its answer, since the loop in main looks at the exit status only
        // before reading another.
        m_game.application().exit();
    } else {
        return false;
    }
    return true;
}

bool Driver::observe(std::string_view command, Arguments& arguments, Json& answer)
{
    if (command == "tree") {
        answer["tree"] = describeStage(m_game.application().stage());
    } else if (command == "sent") {
        answer["sent"] = takeSent();
    } else if (command == "shot") {
        // The whole remainder is the path, so it may contain spaces.
        m_game.saveScreenshot(std::string(arguments.remainder()));
    } else {
        return false;
    }
    return true;
}

// Flattens each entry into one record, with the fields of its details beside `kind` and `name`.
Json Driver::takeSent()
{
    Json sent = Json::array();
    for (const Outbox::Entry& entry : m_game.application().outbox().take()) {
        Json record{{"kind", entry.kind}, {"name", entry.name}};
        // Details that do not parse count as empty, and the entry is still reported.
        const Json details = parseJson(entry.details).value_or(Json::object());
        for (const auto& [key, value] : details.items()) {
            // The entry's own fields win: details of {"name": "x", "level": 3} add only `level`.
            if (!record.contains(key)) {
                record[key] = value;
            }
        }
        sent.push_back(std::move(record));
    }
    return sent;
}

} // namespace plumwick
