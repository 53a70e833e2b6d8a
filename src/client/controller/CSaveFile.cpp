/*
 * Reads, checks and writes the save file, and has `CCtrlMyData` take over whatever state was
 * found. `loadPlayer` installs a good save at once, but the template arrives through a callback,
 * possibly after `loadPlayer` has returned. Once `protect` has set `m_protected`, `write` leaves
 * the disk alone for the rest of the run. Failures to write are heard through the watch set in the
 * constructor, not from `write`.
 */
#include "client/controller/CSaveFile.h"

#include "client/config/Settings.h"
#include "client/controller/CCtrlMyData.h"
#include "framework/debug/CDebug.h"
#include "framework/mobile/CSave.h"
#include "framework/resources/CResourceManager.h"
#include "runtime/Application.h"
#include "runtime/core/Report.h"
#include "runtime/io/FileStore.h"
#include "runtime/io/Json.h"
#include "runtime/services/Services.h"
#include "runtime/time/Timers.h"
#include "shareddata/values/JsonValues.h"

#include <stdexcept>

namespace plumwick {

namespace {

constexpr int MAX_KEPT_ASIDE = 1000;

std::optional<Json> parseSave(std::string_view text)
{
    std::optional<Json> save = parseJson(text);
    // A profile object is all that a save must have to load. Missing resources are left for
    // `loadPlayer` to deal with.
    if (!save || !memberAt(objectAt(*save, "data"), "profile").is_object()) {
        return std::nullopt;
    }
    return save;
}

bool isFree(const std::string& path)
{
    try {
        return CSave::loadFile(path).empty();
    } catch (const std::runtime_error&) {
        // A path that cannot be read may hold an earlier copy, so it counts as taken.
        return false;
    }
}

} // namespace

CSaveFile::CSaveFile()
{
    app().fileStore().watch(Settings::current().SAVE_PATH,
                            {this, [this](std::error_code reason) { warnOnce(reason); }});
}

CSaveFile& CSaveFile::getInstance()
{
    return single<CSaveFile>();
}

CSaveFile::PlayerKind CSaveFile::loadPlayer()
{
    std::string text;
    try {
        text = CSave::loadFile(Settings::current().SAVE_PATH);
    } catch (const std::runtime_error& error) {
        protect(error.what());
        startFromTemplate();
        // A file is there, though unreadable, so the player is not counted as new.
        return PlayerKind::VISIT;
    }

    if (const auto save = parseSave(text)) {
        if (!memberAt(objectAt(*save, "data"), "resources").is_object()) {
            // It loads, but the next write would wipe out whatever is left of the player's progress.
            keepAside(text);
        }
        CDebug::log("use save values");
        CCtrlMyData::getInstance().initMyData(*save);
        return PlayerKind::VISIT;
    }
    if (!text.empty()) {
        keepAside(text);
    }
    startFromTemplate();
    return PlayerKind::NEW_USER;
}

void CSaveFile::resetPlayer(Callback<bool> done)
{
    loadTemplate([done = std::move(done)](const std::optional<Json>& save) {
        if (save) {
            CCtrlMyData::getInstance().initMyData(*save);
            // This works only after `initMyData`, which marks the state as loaded.
            CCtrlMyData::getInstance().saveMyData();
        }
        done(save.has_value());
    });
}

void CSaveFile::write(const Json& save) const
{
    if (!m_protected) {
        CSave::saveFile(Settings::current().SAVE_PATH, toJsonText(save));
    }
}

void CSaveFile::startFromTemplate()
{
    loadTemplate([this](const std::optional<Json>& save) {
        if (!save) {
            // Saved, a player who owns nothing would stay so even after the installation is mended.
            protect("the new player's template is missing or damaged");
        }
        // Even without a template the state is initialised, from an empty object, so the event
        // that the profile has changed still goes out.
        CCtrlMyData::getInstance().initMyData(save.value_or(Json::object()));
    });
}

void CSaveFile::loadTemplate(TemplateHandler handler)
{
    const auto onLoaded = [handler = std::move(handler)](const CResourceObject& answer) {
        // A missing text becomes "", which `parseSave` rejects, so handlers see an absent template
        // and a damaged one alike.
        handler(parseSave(CResourceManager::getInstance().takeText(answer.ID).value_or("")));
    };
    CResourceManager::getInstance().load(TEMPLATE_PATH, Settings::DOMAIN_MAIN, {this, onLoaded});
}

void CSaveFile::keepAside(const std::string& damagedText)
{
    for (int earlier = 0; earlier < MAX_KEPT_ASIDE; ++earlier) {
        // The first copy takes the plain path, the next ones end in .1, .2 and so on up to .999,
        // and no earlier copy is overwritten.
        const std::string suffix = earlier == 0 ? "" : "." + std::to_string(earlier);
        const std::string path = Settings::current().SAVE_PATH_ERROR + suffix;
        if (isFree(path)) {
            CSave::saveCopy(path, damagedText, Settings::current().SAVE_PATH);
            reportProblem("The save file is damaged, and is kept as " + path);
            return;
        }
    }
    // With no room for a copy, blocking all writes keeps the damaged original where it is.
    protect("the save file is damaged, and there is no place to keep it");
}

void CSaveFile::protect(std::string_view reason)
{
    m_protected = true;
    reportProblem("Progress will not be saved in this run: " + std::string(reason));
}

void CSaveFile::warnOnce(std::error_code reason)
{
    // The exchange sets the flag and tells whether it was set before, so only the first failure
    // passes.
    if (std::exchange(m_warned, true)) {
        return;
    }
    // The file store calls between turns, and a sheet is shown in a turn.
    app().timers().soon({this, [reason] { Services::explainUnsaved(reason); }});
}

} // namespace plumwick
