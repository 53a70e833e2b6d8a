#pragma once

#include "framework/resources/CResourceObject.h"
#include "framework/resources/LoadedFile.h"
#include "framework/tools/CWaiter.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Owned.h"
#include "runtime/core/Singles.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/movie/ClassDomain.h"

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick {

class Bitmap;
class Clip;
struct Response;

// Loads every file that is read at run time, and holds it under a loader id until it is unloaded. Movies join
// a named class domain, from which their symbols are made by linkage name.
//
// A load is answered once, through its callback, and never during the call. A second load of an address joins
// the first while that is running, and is answered from memory after ten frames once it has ended. A movie
// or picture that cannot be decoded is a failed load.
class CResourceManager : public EventDispatcher {
public:
    using Done = Callback<const CResourceObject&>;

    // Display content (a movie or a picture), text, bytes, and a picture from an address that a stranger
    // chose. That is never read as a movie, whose symbols could take the place of the game's.
    enum Type { TYPE_LOADER, TYPE_URLLOADER, TYPE_URLLOADER_BINARY, TYPE_FOREIGN_PICTURE };

    // The application's own class domain.
    static constexpr std::string_view CURRENT_DOMAIN = "current_domain";

    CResourceManager();
    ~CResourceManager() override;
    static CResourceManager& getInstance() { return single<CResourceManager>(); }

    // A new clip by linkage name. Throws std::runtime_error, naming it, when no loaded movie has such a clip.
    static Ref<Clip> createClip(std::string_view linkageName);
    // The same for a symbol of another kind, such as a `Button` or a `Bitmap`.
    template <class T>
    static Ref<T> create(std::string_view linkageName)
    {
        Ref<T> object = std::dynamic_pointer_cast<T>(getInstance().getInstanceOf(linkageName));
        if (!object) {
            throwMissingSymbol(linkageName);
        }
        return object;
    }

    // Returns the loader id. Without a type, the address's extension decides.
    std::string load(std::string_view url, std::string_view domain = CURRENT_DOMAIN, Done callback = {},
                     std::string_view id = {}, std::optional<Type> type = {}, std::string_view packID = {});
    std::string load(std::string_view url, Done callback)
    {
        return load(url, CURRENT_DOMAIN, std::move(callback));
    }
    // A movie leaves its class domain, but what was made from it lives on. A load that is still running is
    // answered all the same.
    void unload(std::string_view id);
    // Stops a load that has not been answered, and unloads its id. Its callbacks are never called.
    void cancel(std::string_view id);

    std::optional<std::string> getIDFromURL(std::string_view url) const;
    // Valid until the file is unloaded.
    const LoadedFile* getLoader(std::string_view id) const;
    // The content of a text file, which is unloaded. Nothing when it is not held, as after a failed load.
    std::optional<std::string> takeText(std::string_view id);
    // A new bitmap of a loaded picture; nothing for one that is too large, or for any other file.
    Ref<Bitmap> getBitmapClone(std::string_view id) const;

    // The movie that defines a linkage name, from the named domain or else from any other.
    std::shared_ptr<const Movie> getDefinition(std::string_view linkageName,
                                               std::string_view domain = CURRENT_DOMAIN) const;
    std::optional<std::string> getDefinitionDomain(std::string_view linkageName) const;
    // Nothing when no loaded movie defines the name.
    Ref<DisplayObject> getInstanceOf(std::string_view linkageName,
                                     std::string_view domain = CURRENT_DOMAIN) const;

    // Returns the pack id. Progress is announced by `CResourceEvent`s.
    std::string loadPack(const std::vector<std::string>& urls, std::string_view domain = CURRENT_DOMAIN,
                         std::string_view packID = {});
    const CPackStatusObject* getPackStatus(std::string_view packID) const;
    void unloadPack(std::string_view packID);
    void unloadDomain(std::string_view domain);
    void emptyPack(std::string_view packID);
    void cancelPack(std::string_view packID);
    void cancelAll();

    // For the `loaderContext` of later loads.
    std::string securityDomain;
    bool checkPolicyFile = false;

private:
    // One load that has not been answered. It waits for either a request or a frame delay.
    struct CQueuedFileObject {
        std::string url;
        std::string loaderID;
        std::string packID;
        std::vector<Done> callback;
        Type type = TYPE_LOADER;
        std::optional<std::uint64_t> request;
        CWaiter delay;
    };
    using Queue = std::list<CQueuedFileObject>;

    std::string unusedId();
    void start(CQueuedFileObject& load, std::string_view domain);
    void onResponse(const CQueuedFileObject& load, const Response& response);
    void store(LoadedFile& file, Type type, const std::string& bytes);
    void answer(const std::string& id, bool success);
    void notifyPack(CResourceObject result);
    void notifyIfIdle();
    void cancelWhere(const std::function<bool(const CQueuedFileObject&)>& matches);
    void unloadWhere(const std::function<bool(const LoadedFile&)>& matches);
    void reportFailure(const CQueuedFileObject& load, std::string_view reason);
    Queue::iterator findLoad(std::string_view id);
    const ClassDomain* findDomain(std::string_view name) const;
    ClassDomain& domainNamed(std::string_view name);
    [[noreturn]] static void throwMissingSymbol(std::string_view linkageName);

    // Those besides the application's own.
    std::map<std::string, ClassDomain, std::less<>> m_domains;
    std::list<LoadedFile> m_files;
    std::map<std::string, std::shared_ptr<CPackStatusObject>, std::less<>> m_packs;
    Queue m_current;
    std::set<std::string> m_reportedFailures;
    // Whether the application runs without a host page.
    bool m_standAlone;
};

} // namespace plumwick
