/*
 * Turns a player's action on a game object into a story for the social network. `parseOpenGraph`
 * fills the table of page names, and `callOpenGraph` builds a story from it, then posts it, holds
 * it in `m_waiting` while the permission is asked for, or drops it. At most one story waits at a
 * time. Both answers to the request go through `endWait`, which removes the listeners and empties
 * `m_waiting` together, so neither outlives the other.
 */
#include "client/controller/COpenGraphManager.h"

#include "client/config/Constants.h"
#include "client/config/Settings.h"
#include "client/controller/CCtrlMapData.h"
#include "client/controller/CStatics.h"
#include "client/services/CFacebookManager.h"
#include "framework/events/CEventManager.h"
#include "framework/text/Translate.h"
#include "framework/tools/Texts.h"
#include "runtime/io/Json.h"
#include "shareddata/values/XmlValues.h"

namespace plumwick {

namespace {

constexpr std::string_view PUBLISH = CFacebookManager::PERM_PUBLISH_ACTIONS;

struct Wording {
    std::string title;
    std::string description;
};

Wording wordingOf(std::string_view type, std::string_view id)
{
    const CCtrlMapData& map = CCtrlMapData::getInstance();
    if (type == Constants::TYPE_LEVEL_OG) {
        return {translate("OG_LEVEL_TITLE", {{"[VALUE]", map.getIdStory(id)}}), translate("OG_LEVEL_DESC")};
    }
    // The type is tested along with the lookup, so an id that happens to name a chapter does not
    // give another type the chapter's wording. A chapter id that the map lacks falls through to
    // the general wording at the end.
    if (const CChapterData* chapter = map.getChapterById(id); chapter && type == Constants::TYPE_CHAPTER_OG) {
        return {translate("OG_CHAPTER_TITLE", {{"[VALUE]", chapter->idStory}}), translate("OG_CHAPTER_DESC")};
    }
    if (const CBoosterData* boost = CStatics::getInstance().getBoost(id);
        boost && type == Constants::TYPE_BOOSTER_OG) {
        return {translate(boost->title), translate("OG_BOOSTER_DESC")};
    }
    if (type == Constants::TYPE_SPECIAL_ITEM_OG) {
        // The id itself forms the text keys: "abc" looks up ABC_TITLE and ABC_DESC.
        const std::string key = upperCased(id);
        return {translate(key + "_TITLE"), translate(key + "_DESC", {{"[APP]", translate("APP_NAME")}})};
    }
    return {translate("APP_NAME"), translate("OG_LEVEL_DESC")};
}

} // namespace

COpenGraphManager& COpenGraphManager::getInstance()
{
    return single<COpenGraphManager>();
}

void COpenGraphManager::parseOpenGraph(XmlNode root)
{
    m_storyNames.clear();
    for (const XmlNode row : root.child("openGraphs").children("openGraph")) {
        // When a type and id appear twice, the first row is kept.
        m_storyNames[textAttribute(row, "type")].try_emplace(textAttribute(row, "id"),
                                                             textAttribute(row, "urlOG"));
    }
}

std::string COpenGraphManager::getUrlOG(std::string_view type, std::string_view id) const
{
    const auto* names = findIn(m_storyNames, type);
    const std::string* name = names != nullptr ? findIn(*names, id) : nullptr;
    // A missing object gives "" and not the bare `URL_OG`, because `callOpenGraph` recognises it
    // by the empty address.
    return name != nullptr ? Settings::current().URL_OG + *name : "";
}

void COpenGraphManager::callOpenGraph(std::string_view action, std::string_view type, std::string_view id,
                                      const void* /*object*/, bool /*flag*/, bool explicitlyShared)
{
    Story story{std::string(action), std::string(type), std::string(id), getUrlOG(type, id),
                explicitlyShared};
    if (story.url.empty()) {
        return;
    }
    // A new story ends an earlier wait, whatever becomes of the new one. Without the permission, a
    // first shared story waits; a second drops it and is not held either; a third would ask again.
    const bool anotherWaited = endWait().has_value();
    if (CFacebookManager::getInstance().checkPermission(PUBLISH)) {
        post(story);
    } else if (explicitlyShared && !anotherWaited) {
        waitForPermission(std::move(story));
    }
}

void COpenGraphManager::waitForPermission(Story story)
{
    // The story and both listeners are in place before the request goes out, so an answer that
    // comes during the call still finds them. The `value()` holds because the listener exists only
    // while a story waits.
    m_waiting = std::move(story);
    CEventManager& bus = CEventManager::getInstance();
    bus.listen(CFacebookManager::grantedEvent(PUBLISH), this, [this] { post(endWait().value()); });
    bus.listen(CFacebookManager::declinedEvent(PUBLISH), this, [this] { endWait(); });
    CFacebookManager::getInstance().requestNewPublishPermissions();
}

std::optional<COpenGraphManager::Story> COpenGraphManager::endWait()
{
    CEventManager::getInstance().unlistenAll(this);
    return std::exchange(m_waiting, std::nullopt);
}

void COpenGraphManager::post(const Story& story)
{
    const Settings& settings = Settings::current();
    const Wording wording = wordingOf(story.type, story.id);

    Json properties;
    Json& og = properties["og"];
    og["url"] = story.url;
    og["type"] = settings.APP_NAME + ":" + story.type;
    og["title"] = wording.title;
    // The picture is found by the id in capitals: "ab1" leads to opengraph/AB1.jpg under
    // `URL_IMG`.
    og["image"]["url"] = settings.URL_IMG + "opengraph/" + upperCased(story.id) + ".jpg";
    og["description"] = wording.description;
    CFacebookManager::getInstance().facebookOpenGraphDialog(settings.APP_NAME + ":" + story.action,
                                                            story.type, story.explicitlyShared, properties);
}

} // namespace plumwick
