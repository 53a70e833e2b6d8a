/*
 * Turns an address into a bitmap that is shown as a child of the clip. `load` asks the resource
 * manager for it and keeps the returned id, and the answer arrives in `loaded`, which adds a clone
 * or ends in `fail`. `dispose` later uses that id and the presence of the bitmap to choose how to
 * let go.
 */
#include "framework/display/CImageFromUrl.h"

#include "framework/alias/DrelSettings.h"
#include "framework/debug/CDebug.h"
#include "framework/events/EventGame.h"
#include "framework/tools/CTools.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "runtime/io/Request.h"

namespace plumwick {

void CImageFromUrl::load(std::string_view url, std::string_view domain, bool prefix, bool reload)
{
    const DrelSettings& settings = DrelSettings::current();
    m_path = prefix ? settings.URL_STATIC_BASE + std::string(url) + "?version=" + settings.VERSION
                    : std::string(url);

    auto& resources = CResourceManager::getInstance();
    if (const auto held = resources.getIDFromURL(m_path); held && reload) {
        resources.unload(*held);
    }
    // The caller's address is tested here, not `m_path`, to which the static base may have been
    // added. An empty or a web address is loaded as a foreign picture, and for others no type is
    // given.
    const bool isPacked = !url.empty() && !isWebAddress(url);
    const auto type = isPacked ? std::nullopt : std::optional(CResourceManager::TYPE_FOREIGN_PICTURE);
    m_loaderIdImg = resources.load(
        m_path, domain, {this, [this](const CResourceObject& answer) { loaded(answer); }}, {}, type);
}

void CImageFromUrl::loaded(const CResourceObject& answer)
{
    if (!answer.success) {
        addDebugText();
        fail("Cimage cannot find res:" + answer.url);
        return;
    }
    m_bmpFile = CResourceManager::getInstance().getBitmapClone(answer.ID);
    if (!m_bmpFile) {
        fail("Bmp null when cloning:" + answer.url);
        return;
    }
    m_bmpFile->setSmoothing(m_smoothing);

    auto holder = makeRef<Container>();
    holder->setTakesTouches(false);
    holder->addChild(m_bmpFile);
    addChild(holder);

    // The loaded flag is set after this. A listener that calls `flipX` therefore just leaves a
    // wish, and the check below mirrors the clip once.
    dispatch(EventGame::LOADED);
    m_isLoaded = true;
    if (m_flipX) {
        flipX();
    }
}

void CImageFromUrl::fail(const std::string& logLine)
{
    CDebug::log(logLine, CDebug::TRACE_ERROR);
    dispatch(EventGame::ERROR_LOAD);
}

void CImageFromUrl::flipX()
{
    m_flipX = true;
    if (m_isLoaded) {
        setScaleX(-scaleX());
    }
}

void CImageFromUrl::dispose()
{
    CTools::removeChildren(this);

    // Emptying the id first makes a second call skip the loader.
    if (const std::string id = std::exchange(m_loaderIdImg, ""); !id.empty()) {
        auto& resources = CResourceManager::getInstance();
        if (m_bmpFile) {
            resources.unload(id);
        } else {
            resources.cancel(id);
        }
    }
    m_bmpFile.reset();
    m_debugText.reset();
}

void CImageFromUrl::addDebugText()
{
    if (!DrelSettings::current().DEBUG) {
        return;
    }
    m_debugText = makeRef<TextField>(400, 30);
    m_debugText->setColour(0xFF0000);
    m_debugText->setText(m_path);
    m_debugText->setY(5);
    addChild(m_debugText);
}

} // namespace plumwick
