/*
 * Keeps texts by key in named dictionaries and looks them up with replacements and nested tags.
 * Content in any of its three forms is first flattened into a list of entries, which the adding
 * methods filter and write into one dictionary, a later text overwriting an earlier one under the
 * same key. Lookups go through getContent, which creates a dictionary that does not exist yet.
 * Expanding tags relies on a missing text coming back as its own key, since that is the only sign
 * that another dictionary has to be tried.
 */
#include "framework/text/CDictionaryManager.h"

#include "framework/alias/DrelSettings.h"
#include "framework/debug/CDebug.h"
#include "runtime/io/Json.h"

#include <algorithm>

namespace plumwick {

namespace {

using Entries = CDictionaryManager::Entries;

constexpr std::string_view TAG_START = "{*";
constexpr std::string_view TAG_END = "*}";

Entries entriesOfXml(XmlNode element)
{
    Entries entries;
    for (const XmlNode child : element.children()) {
        // Children without an id are skipped, so comments or stray text between the entries do no
        // harm.
        if (const auto id = child.attribute("id")) {
            std::string text;
            // A text may be split over several child nodes, so their values are joined in order.
            // Only direct children count, not deeper ones.
            for (const XmlNode piece : child.children()) {
                text += piece.value();
            }
            entries.emplace_back(id.value(), std::move(text));
        }
    }
    return entries;
}

Entries entriesOfJson(std::string_view text)
{
    Entries entries;
    // Text that does not parse, or whose top level is not an object, gives no entries.
    if (const std::optional<Json> object = parseJson(text); object && object->is_object()) {
        for (const auto& item : object->items()) {
            entries.emplace_back(item.key(), plainText(item.value()));
        }
    }
    return entries;
}

Entries entriesOf(const CDictionaryManager::Content& content, std::string_view type)
{
    // Testing the held alternative as well as the named type keeps std::get from throwing when the
    // two disagree.
    if (type == CDictionaryManager::CONTENT_JSON && std::holds_alternative<std::string>(content)) {
        return entriesOfJson(std::get<std::string>(content));
    }
    if (type == CDictionaryManager::CONTENT_OBJECT && std::holds_alternative<Entries>(content)) {
        return std::get<Entries>(content);
    }
    if (type == CDictionaryManager::CONTENT_XML && std::holds_alternative<XmlNode>(content)) {
        return entriesOfXml(std::get<XmlNode>(content));
    }
    return {};
}

// An empty list matches no key, which is how addContent lets everything through. An empty prefix
// matches every key.
bool startsWithAny(std::string_view key, const CDictionaryManager::Names& prefixes)
{
    return std::ranges::any_of(prefixes,
                               [key](const std::string& prefix) { return key.starts_with(prefix); });
}

void replaceFirst(std::string& text, std::string_view pattern, std::string_view value)
{
    if (const std::size_t at = text.find(pattern); at != std::string::npos) {
        text.replace(at, pattern.size(), value);
    }
}

// What follows each start of a tag, up to the next.
std::vector<std::string> piecesAfterTagStarts(std::string_view text)
{
    std::vector<std::string> pieces;
    // The view is cut behind each tag start, so every search begins afresh. "a{*X*}b{*Y*}" gives
    // "X*}b" and "Y*}", and the text before the first tag is dropped.
    for (std::size_t at = text.find(TAG_START); at != std::string_view::npos; at = text.find(TAG_START)) {
        text.remove_prefix(at + TAG_START.size());
        pieces.emplace_back(text.substr(0, text.find(TAG_START)));
    }
    return pieces;
}

} // namespace

CDictionaryManager::CDictionaryManager()
{
    refuseSecond<CDictionaryManager>(
        "CDictionaryManager already instanciated. Use Factory.getSingleton('DictionaryManager').");
}

CDictionaryObject* CDictionaryManager::getDictionary(std::string_view name, bool create)
{
    if (const auto found = m_dictionaries.find(name); found != m_dictionaries.end()) {
        return &found->second;
    }
    if (!create) {
        return nullptr;
    }
    // Map nodes stay where they are, so the returned pointer remains valid when further
    // dictionaries are added.
    return &m_dictionaries.emplace(name, CDictionaryObject{.ID = std::string(name)}).first->second;
}

void CDictionaryManager::addContent(const Content& content, std::string_view type,
                                    std::string_view dictionary)
{
    addContentWithNotFilters(content, type, dictionary, {});
}

void CDictionaryManager::addContentWithNotFilters(const Content& content, std::string_view type,
                                                  std::string_view dictionary, const Names& prefixes)
{
    TextMap& contents = getDictionary(dictionary)->contents;
    // The entries are a fresh list even for CONTENT_OBJECT, so moving the texts out does not touch
    // the caller's content.
    for (auto& [key, text] : entriesOf(content, type)) {
        if (!startsWithAny(key, prefixes)) {
            contents[key] = std::move(text);
        }
    }
}

void CDictionaryManager::addContentWithFilters(const Content& content, std::string_view type,
                                               std::string_view dictionary, const Names& prefixes)
{
    TextMap& contents = getDictionary(dictionary)->contents;
    // Set once the run has begun. With the prefix "A_" and the keys X, A_1, A_2, B, A_3, the loop
    // passes X, copies A_1 and A_2, and returns at B. The result therefore depends on the order of
    // the entries.
    bool copying = false;
    for (auto& [key, text] : entriesOf(content, type)) {
        if (startsWithAny(key, prefixes)) {
            contents[key] = std::move(text);
            copying = true;
        } else if (copying) {
            return;
        }
    }
}

void CDictionaryManager::getTextsToDico(const Names& keys, XmlNode element, std::string_view dictionary)
{
    TextMap& contents = getDictionary(dictionary)->contents;
    // Counts copied children, not distinct keys. With the keys A and B and the children A, A, B,
    // the second A uses up the last copy and B is not taken.
    std::size_t copies = 0;
    for (auto& [key, text] : entriesOfXml(element)) {
        if (copies < keys.size() && std::ranges::find(keys, key) != keys.end()) {
            contents[key] = std::move(text);
            ++copies;
        }
    }
}

std::string CDictionaryManager::getContent(std::string_view key, std::string_view dictionary,
                                           const Replacements& pairs)
{
    const TextMap& contents = getDictionary(dictionary)->contents;
    const auto found = contents.find(key);
    // The replacements are not applied to a key that comes back for want of a text.
    if (found == contents.end()) {
        return std::string(key);
    }

    std::string text = found->second;
    for (const Replacement& pair : pairs) {
        // Each round replaces the first occurrence found from the start of the text, so with a
        // limit of 3 a fourth occurrence stays. The limit also ends the loop when a value contains
        // its own pattern. Pairs run in order, so a later pattern can match what an earlier value
        // brought in.
        for (int round = 0; round < *MAX_LOOP_REPLACEMENTS && !text.empty(); ++round) {
            replaceFirst(text, pair.pattern, pair.value);
        }
    }
    return text;
}

std::string CDictionaryManager::getContentFromCommonDIco(std::string_view key, const Replacements& pairs)
{
    return getContent(key, DrelSettings::current().commonDictionary(), pairs);
}

std::string CDictionaryManager::getContentFromXmlDico(std::string_view key, XmlNode element)
{
    // Here the first child with the id wins, whereas a dictionary filled from the same element
    // keeps the last.
    for (auto& [id, text] : entriesOfXml(element)) {
        if (id == key) {
            return std::move(text);
        }
    }
    return std::string(key);
}

std::string CDictionaryManager::getContentRecursively(std::string_view key, std::string_view dictionary,
                                                      int depth, const Names& fallbacks)
{
    // Ends tags that refer to each other in a circle. With a depth of 3, the key's text, its tags
    // and their tags are read, and a tag one level deeper is replaced by its bare name.
    if (depth <= 0) {
        return std::string(key);
    }
    std::string text = getContent(key, dictionary);
    // The pieces are copies taken before any replacement, so changing the text below does not
    // disturb the loop. Tags inside an expansion have already been handled by the deeper call.
    for (const std::string& piece : piecesAfterTagStarts(text)) {
        const std::size_t length = piece.find(TAG_END);
        // Either the tag is empty, as in "{**}", or it is not closed before the next one starts.
        // It stays in the text as it stands.
        if (length == 0 || length == std::string::npos) {
            CDebug::log("Invalid tag format detected in " + std::string(key), CDebug::TRACE_WARNING);
            continue;
        }
        const std::string name = piece.substr(0, length);
        const std::string tag = std::string(TAG_START) + name + std::string(TAG_END);
        // One piece replaces one occurrence, so a tag used twice is expanded twice.
        replaceFirst(text, tag, expandTag(name, dictionary, depth - 1, fallbacks));
    }
    return text;
}

std::string CDictionaryManager::expandTag(const std::string& name, std::string_view dictionary, int depth,
                                          const Names& fallbacks)
{
    std::string text = getContentRecursively(name, dictionary, depth, fallbacks);
    // A text equal to the name counts as not found, and the search stops at the first dictionary
    // that gives something else. Only tags get here; the key first asked for is not looked up in
    // the fallbacks.
    for (auto fallback = fallbacks.rbegin(); text == name && fallback != fallbacks.rend(); ++fallback) {
        text = getContentRecursively(name, *fallback, depth, fallbacks);
    }
    return text;
}

} // namespace plumwick
