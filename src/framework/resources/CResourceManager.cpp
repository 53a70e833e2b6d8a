/*
 * Loads files by address, keeps their content under an id, and hands out text, pictures and movie
 * symbols. load() queues an entry in m_current, and start() either asks the application's loader
 * or, for a file already held, sets a short wait. Both ways end in answer(), which tells the
 * callbacks, the listeners, the file's pack and, when nothing is left, those who wait for an idle
 * queue. m_files has an entry as soon as a request starts, so being listed there does not mean
 * that the content has come. Movies also join a class domain, which has to stay in step with
 * m_files.
 */
#include "framework/resources/CResourceManager.h"

#include "framework/alias/DrelSettings.h"
#include "framework/debug/CDebug.h"
#include "framework/mobile/HostPage.h"
#include "framework/resources/CResourceEvent.h"
#include "framework/tools/CTools.h"
#include "runtime/Application.h"
#include "runtime/core/Report.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/graphics/Picture.h"
#include "runtime/io/Loader.h"
#include "runtime/movie/Movie.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace plumwick {

namespace {

constexpr int FRAMES_TO_ANSWER_FROM_MEMORY = 10;
// Both limits apply in getBitmapClone. A picture of 5000 by 4000 passes the first but has
// 20,000,000 pixels, so it is refused; 4000 by 4000 just passes.
constexpr double MAX_BITMAP_SIDE = 8190;
constexpr double MAX_BITMAP_PIXELS = 16'000'000;
constexpr std::array<std::string_view, 6> TEXT_EXTENSIONS{"xml", "txt", "json", "xlibs", "fnt", "gz"};

// The extension is searched for in all that follows the last dot, so a query behind it does no harm.
CResourceManager::Type typeOf(std::string_view url)
{
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole address is searched.
    const std::string_view tail = url.substr(url.rfind('.') + 1);
    const auto inTail = [tail](std::string_view extension) {
        return tail.find(extension) != std::string_view::npos;
    };
    if (inTail("atf")) {
        return CResourceManager::TYPE_URLLOADER_BINARY;
    }
    return std::ranges::any_of(TEXT_EXTENSIONS, inTail) ? CResourceManager::TYPE_URLLOADER
                                                        : CResourceManager::TYPE_LOADER;
}

std::string_view withoutQuery(std::string_view url)
{
    return url.substr(0, url.find('?'));
}

std::string_view withoutByteOrderMark(std::string_view text)
{
    // Left in place, these bytes would stand before the first character that a parser reads.
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.starts_with(MARK) ? text.substr(MARK.size()) : text;
}

} // namespace

// Whether there is a host page is read once, here, so HostPage::current has to be set before this
// object is built.
CResourceManager::CResourceManager() : m_standAlone(*HostPage::current == nullptr)
{
    refuseSecond<CResourceManager>(
        "CResourceManager already instanciated. Use Factory.getSingleton('ResourceManager').");
    if (m_standAlone) {
        CDebug::log("LOCAL VERSION for SecurityDomain", CDebug::TRACE_INFO);
    }
}

CResourceManager::~CResourceManager() = default;

Ref<Clip> CResourceManager::createClip(std::string_view linkageName)
{
    return create<Clip>(linkageName);
}

void CResourceManager::throwMissingSymbol(std::string_view linkageName)
{
    throw std::runtime_error(
        fmt::format("No loaded movie has a symbol \"{}\" of the kind asked for", linkageName));
}

// The caller has to go on with the returned id, which may not be the one it passed. If "a.png" was
// loaded as "x", loading it again as "y" returns "x".
std::string CResourceManager::load(std::string_view url, std::string_view domain, Done callback,
                                   std::string_view id, std::optional<Type> type, std::string_view packID)
{
    std::string loaderID = getIDFromURL(url).value_or(std::string(id));
    if (loaderID.empty()) {
        loaderID = unusedId();
    }

    if (const auto running = findLoad(loaderID); running != m_current.end()) {
        // The load under way keeps its own type, domain and pack; only the callback is added.
        running->callback.push_back(std::move(callback));
        return loaderID;
    }

    if (!packID.empty()) {
        // A new pack starts as a null pointer, filled in below. A pack id that is used again adds
        // to the same status.
        auto& status = m_packs[std::string(packID)];
        if (!status) {
            status = std::make_shared<CPackStatusObject>(CPackStatusObject{.packID = std::string(packID)});
        }
        status->filesAll.push_back(loaderID);
        status->filesLeft.push_back(loaderID);
    }

    m_current.push_back({.url = std::string(url),
                         .loaderID = loaderID,
                         .packID = std::string(packID),
                         .callback = {std::move(callback)},
                         .type = type.value_or(typeOf(url))});
    start(m_current.back(), domain);
    return loaderID;
}

// Two files under one id would be joined, and one of them never loaded.
std::string CResourceManager::unusedId()
{
    for (;;) {
        std::string id = CTools::randomId();
        // Pack ids are checked too, because loadPack draws its ids from here.
        if (getLoader(id) == nullptr && findLoad(id) == m_current.end() && !m_packs.contains(id)) {
            return id;
        }
    }
}

void CResourceManager::start(CQueuedFileObject& load, std::string_view domain)
{
    const std::string id = load.loaderID;
    if (getIDFromURL(load.url)) {
        // Even a file in memory is answered some frames later and not inside load(), so the caller
        // has the id before its callback runs.
        load.delay = CWaiter::after(FRAMES_TO_ANSWER_FROM_MEMORY, {this, [this, id] { answer(id, true); }});
        return;
    }
    // Listed before any bytes arrive. From here on getIDFromURL knows the address, which is how a
    // second load() of it finds this one and joins it.
    m_files.push_back({.url = load.url,
                       .ID = id,
                       .packID = load.packID,
                       .domainName = std::string(domain),
                       .loaderContext = {checkPolicyFile, m_standAlone ? "" : securityDomain}});
    const std::string logName =
        load.type == TYPE_URLLOADER || load.type == TYPE_URLLOADER_BINARY ? "no url in URLLoader" : load.url;
    const auto onAnswer = [this, id, logName](const Response& response) {
        // The load is looked up by id again, since the queue may have changed while the request
        // ran.
        if (const auto found = findLoad(id); found != m_current.end()) {
            onResponse(*found, response);
        } else {
            CDebug::log("Error i nloading file " + logName, CDebug::TRACE_ERROR);
        }
    };
    load.request = app().loader().load({.url = load.url}, {this, onAnswer});
}

void CResourceManager::onResponse(const CQueuedFileObject& load, const Response& response)
{
    // A copy, because answer() takes the entry that `load` refers to out of the queue.
    const std::string id = load.loaderID;
    const auto isItsFile = [&load](const LoadedFile& file) {
        // A file held from before may have the same id but another address. Comparing both makes a
        // failure drop only the new one.
        return file.ID == load.loaderID && file.url == load.url;
    };

    std::optional<std::string> failure;
    if (!response.ok) {
        failure = response.error;
    } else if (const auto file = std::ranges::find_if(m_files, isItsFile); file != m_files.end()) {
        try {
            store(*file, load.type, response.body);
        } catch (const std::runtime_error& error) {
            // Content that cannot be parsed or decoded ends as a failed load, just like a failed
            // request.
            failure = error.what();
        }
    }

    if (failure) {
        reportFailure(load, *failure);
        // The entry goes before the answer, so a callback that tries the same address again starts
        // a real request.
        unloadWhere(isItsFile);
    }
    answer(id, !failure);
}

void CResourceManager::store(LoadedFile& file, Type type, const std::string& bytes)
{
    if (type == TYPE_URLLOADER) {
        file.data = withoutByteOrderMark(bytes);
    } else if (type == TYPE_URLLOADER_BINARY) {
        // Binary data stays byte for byte, even if it begins like a byte order mark.
        file.data = bytes;
    } else if (type != TYPE_FOREIGN_PICTURE && withoutQuery(file.url).ends_with(".movie")) {
        // The query is cut off first, so "ui.movie?version=3" is still a movie. If parsing throws,
        // the domain has not been touched.
        file.movie = Movie::parse(bytes, withoutQuery(file.url));
        domainNamed(file.domainName).add(file.movie);
    } else {
        file.picture = isWebAddress(file.url) ? Picture::decodeSmall(bytes) : Picture::decode(bytes);
    }
}

// A packed file that fails is a broken installation, whereas the network may fail at any time, and a
// person may have no picture.
void CResourceManager::reportFailure(const CQueuedFileObject& load, std::string_view reason)
{
    const std::string path(withoutQuery(load.url));
    const bool isLackingPicture = load.type == TYPE_FOREIGN_PICTURE && path.empty();
    // The insertion stands last, so only a path that is really reported is remembered. Since the
    // query is cut, "a.png?version=1" and "a.png?version=2" count as one path and are reported
    // once.
    if (!isWebAddress(path) && !isLackingPicture && m_reportedFailures.insert(path).second) {
        reportProblem(fmt::format("Cannot load \"{}\": {}", path, reason));
    }
}

void CResourceManager::answer(const std::string& id, bool success)
{
    // The load leaves the list first, so that one started by a callback gets an answer of its own.
    const auto found = findLoad(id);
    // The id has to be in the queue, as the result is not checked. onResponse has just been given
    // the entry, and cancel() removes the wait of one that leaves early.
    const CQueuedFileObject load = std::move(*found);
    m_current.erase(found);

    const CResourceObject result{
        .success = success, .url = load.url, .ID = load.loaderID, .packID = load.packID};
    for (const Done& callback : load.callback) {
        runGuarded([&] { callback(result); });
    }
    dispatch(CResourceEvent(success ? CResourceEvent::FILE_COMPLETE : CResourceEvent::FILE_ERROR, result));
    if (!result.packID.empty()) {
        notifyPack(result);
    }
    // If a callback or listener above has started another load, the queue is not empty and the
    // idle event waits for that one.
    notifyIfIdle();
}

// Taken by value, as the changes made here are meant for the pack's event and not for the caller's
// result.
void CResourceManager::notifyPack(CResourceObject result)
{
    const auto& status = m_packs.at(result.packID);
    std::erase(status->filesLeft, result.ID);
    if (!result.success) {
        status->filesFailed.push_back(result.ID);
    }
    result.packStatus = status;

    if (status->filesLeft.empty()) {
        // A pack is complete when each file has been answered, failed or not. With three files and
        // one failure, listeners get two PACK_PROGRESS events, then a PACK_COMPLETE with success
        // set and one id in filesFailed.
        result.success = true;
        dispatch(CResourceEvent(CResourceEvent::PACK_COMPLETE, result));
    } else {
        dispatch(CResourceEvent(CResourceEvent::PACK_PROGRESS, result));
    }
}

void CResourceManager::notifyIfIdle()
{
    if (m_current.empty()) {
        dispatch(CResourceEvent(CResourceEvent::QUEUE_COMPLETE));
    }
}

void CResourceManager::unload(std::string_view id)
{
    // The view may be of the very entry that goes.
    unloadWhere([id = std::string(id)](const LoadedFile& file) { return file.ID == id; });
}

void CResourceManager::unloadWhere(const std::function<bool(const LoadedFile&)>& matches)
{
    m_files.remove_if([&](const LoadedFile& file) {
        if (!matches(file)) {
            return false;
        }
        if (file.movie) {
            // The movie has to leave its domain along with the file, or its symbols could still be
            // found after the unloading.
            domainNamed(file.domainName).remove(*file.movie);
        }
        return true;
    });
}

// The callbacks of a cancelled load are not called, and no file event is sent for it.
void CResourceManager::cancel(std::string_view id)
{
    const auto found = findLoad(id);
    if (found == m_current.end()) {
        CDebug::log(fmt::format("Can't find file with id {}", id), CDebug::TRACE_ERROR);
        return;
    }
    if (found->request) {
        app().loader().cancel(*found->request);
    }
    found->delay.remove();
    // Removes the entry that start() made; otherwise the next load() of this address would take it
    // for a file in memory. It comes before the erase, which ends the life of the id passed here.
    unload(found->loaderID);
    m_current.erase(found);
    notifyIfIdle();
}

void CResourceManager::cancelWhere(const std::function<bool(const CQueuedFileObject&)>& matches)
{
    // The ids are gathered first, because cancel() erases from the very list that is walked, and a
    // listener to its idle event may change that list as well.
    std::vector<std::string> ids;
    for (const CQueuedFileObject& load : m_current) {
        if (matches(load)) {
            ids.push_back(load.loaderID);
        }
    }
    for (const std::string& id : ids) {
        cancel(id);
    }
}

CResourceManager::Queue::iterator CResourceManager::findLoad(std::string_view id)
{
    return std::ranges::find(m_current, id, &CQueuedFileObject::loaderID);
}

std::optional<std::string> CResourceManager::getIDFromURL(std::string_view url) const
{
    // The whole address is compared, query included, so "a.png" and "a.png?version=2" are two
    // files.
    const auto found = std::ranges::find(m_files, url, &LoadedFile::url);
    return found != m_files.end() ? std::optional(found->ID) : std::nullopt;
}

const LoadedFile* CResourceManager::getLoader(std::string_view id) const
{
    // The pointer is good only until that file is unloaded, and the entry may still be waiting for
    // its content.
    const auto found = std::ranges::find(m_files, id, &LoadedFile::ID);
    return found != m_files.end() ? &*found : nullptr;
}

std::optional<std::string> CResourceManager::takeText(std::string_view id)
{
    const LoadedFile* file = getLoader(id);
    if (file == nullptr) {
        return std::nullopt;
    }
    // Copied out before unload() destroys the entry. A second call for the same id gets nothing.
    std::string text = file->data;
    unload(id);
    return text;
}

Ref<Bitmap> CResourceManager::getBitmapClone(std::string_view id) const
{
    const LoadedFile* file = getLoader(id);
    if (file != nullptr && file->movie) {
        // A movie is only a library, with nothing of its own to draw.
        CDebug::log("Bitmap size null " + file->url, CDebug::TRACE_ERROR);
    }
    if (file == nullptr || !file->picture) {
        return nullptr;
    }

    const Rect& size = file->picture->bounds();
    if (std::max(size.width, size.height) > MAX_BITMAP_SIDE || size.width * size.height > MAX_BITMAP_PIXELS) {
        CDebug::log("Size bigger than max", CDebug::TRACE_ERROR);
        return nullptr;
    }
    return makeRef<Bitmap>(file->picture);
}

const ClassDomain* CResourceManager::findDomain(std::string_view name) const
{
    if (name == CURRENT_DOMAIN) {
        return &app().domain();
    }
    const auto found = m_domains.find(name);
    return found != m_domains.end() ? &found->second : nullptr;
}

ClassDomain& CResourceManager::domainNamed(std::string_view name)
{
    // Asking for an unknown domain creates it, whereas findDomain returns null.
    return name == CURRENT_DOMAIN ? app().domain() : m_domains[std::string(name)];
}

std::shared_ptr<const Movie> CResourceManager::getDefinition(std::string_view linkageName,
                                                             std::string_view domain) const
{
    // The domain asked for is a preference and not a limit: if it lacks the symbol, the others are
    // searched.
    const ClassDomain* named = findDomain(domain);
    if (auto movie = named != nullptr ? named->movieDefining(linkageName) : nullptr) {
        return movie;
    }
    const std::optional<std::string> other = getDefinitionDomain(linkageName);
    // findDomain is not null here, since the name comes from a domain that was just found to have
    // the symbol.
    return other ? findDomain(*other)->movieDefining(linkageName) : nullptr;
}

std::optional<std::string> CResourceManager::getDefinitionDomain(std::string_view linkageName) const
{
    // The application's own domain comes first, so its symbol wins over one of the same name
    // elsewhere.
    if (app().domain().movieDefining(linkageName)) {
        return std::string(CURRENT_DOMAIN);
    }
    for (const auto& [name, domain] : m_domains) {
        if (domain.movieDefining(linkageName)) {
            return name;
        }
    }
    return std::nullopt;
}

Ref<DisplayObject> CResourceManager::getInstanceOf(std::string_view linkageName,
                                                   std::string_view domain) const
{
    const auto movie = getDefinition(linkageName, domain);
    return movie ? movie->create(linkageName) : nullptr;
}

std::string CResourceManager::loadPack(const std::vector<std::string>& urls, std::string_view domain,
                                       std::string_view packID)
{
    std::string id = packID.empty() ? unusedId() : std::string(packID);
    const DrelSettings& settings = DrelSettings::current();
    for (std::string url : urls) {
        if (settings.DEBUG) {
            // With version 7, "a.png" becomes "a.png?version=7" and "a.png?x=1" becomes
            // "a.png?x=1&version=7". The file is then known by this longer address.
            const char separator = url.find('?', 1) != std::string::npos ? '&' : '?';
            url += fmt::format("{}version={}", separator, settings.VERSION);
        }
        load(url, domain, {}, {}, {}, id);
    }
    // An empty list of addresses still gives an id, but no status is made and no pack event
    // follows.
    return id;
}

const CPackStatusObject* CResourceManager::getPackStatus(std::string_view packID) const
{
    const auto found = m_packs.find(packID);
    return found != m_packs.end() ? found->second.get() : nullptr;
}

void CResourceManager::unloadPack(std::string_view packID)
{
    // An empty pack id matches nothing; without that test it would unload the files that belong to
    // no pack. The pack's status stays.
    unloadWhere([packID](const LoadedFile& file) { return !packID.empty() && file.packID == packID; });
}

void CResourceManager::unloadDomain(std::string_view domain)
{
    const std::string name(domain);
    // The files go before the domain. Unloading a movie asks domainNamed() for its domain, which
    // would create it anew if it had been erased already.
    unloadWhere([&name](const LoadedFile& file) { return file.domainName == name; });
    m_domains.erase(name);
}

void CResourceManager::emptyPack(std::string_view packID)
{
    if (const auto found = m_packs.find(packID); found != m_packs.end()) {
        found->second->empty();
    }
}

void CResourceManager::cancelPack(std::string_view packID)
{
    // Here too an empty id must match nothing, or loads outside any pack would be cancelled.
    cancelWhere([packID](const CQueuedFileObject& load) { return !packID.empty() && load.packID == packID; });
}

void CResourceManager::cancelAll()
{
    // When nothing is under way, no cancel() runs and so no idle event is sent.
    cancelWhere([](const CQueuedFileObject&) { return true; });
}

} // namespace plumwick
