#pragma once

#include "framework/text/Replacement.h"
#include "runtime/Options.h"
#include "runtime/core/ClassWide.h"
#include "runtime/core/Owner.h"
#include "runtime/core/Singles.h"
#include "runtime/io/Xml.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace plumwick {

struct CDictionaryObject {
    std::string ID;
    TextMap contents;
};

// Named dictionaries of texts by key. A key that a dictionary lacks comes back as it is, so a missing text is
// visible but never fatal.
class CDictionaryManager : public Owner {
public:
    // Keys with their texts, in order.
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // A JSON text, entries, or an element whose children carry an `id`. Content that is not of the type named
    // with it adds nothing.
    using Content = std::variant<std::string, Entries, XmlNode>;
    using Names = std::vector<std::string>;

    static constexpr std::string_view CONTENT_JSON = "content_json";
    static constexpr std::string_view CONTENT_OBJECT = "content_object";
    static constexpr std::string_view CONTENT_XML = "content_xml";
    static constexpr std::string_view DICT_DEFAULT = "dict_default";

    // How many occurrences of one pattern are replaced.
    static inline ClassWide<int> MAX_LOOP_REPLACEMENTS{3};

    CDictionaryManager();
    static CDictionaryManager& getInstance() { return single<CDictionaryManager>(); }

    CDictionaryObject* getDictionary(std::string_view name, bool create = true);

    void addContent(const Content& content, std::string_view type = CONTENT_JSON,
                    std::string_view dictionary = DICT_DEFAULT);
    // Skips the keys that start with one of the prefixes.
    void addContentWithNotFilters(const Content& content, std::string_view type, std::string_view dictionary,
                                  const Names& prefixes);
    // Copies only the first unbroken run of keys that start with one of the prefixes.
    void addContentWithFilters(const Content& content, std::string_view type, std::string_view dictionary,
                               const Names& prefixes);
    // Copies the element's children that have one of the keys, and no more children than there are keys.
    void getTextsToDico(const Names& keys, XmlNode element, std::string_view dictionary);

    std::string getContent(std::string_view key, std::string_view dictionary = DICT_DEFAULT,
                           const Replacements& pairs = {});
    // From the common dictionary of the settings' language.
    std::string getContentFromCommonDIco(std::string_view key, const Replacements& pairs = {});
    static std::string getContentFromXmlDico(std::string_view key, XmlNode element);
    // Also expands the tags "{*KEY*}" in the text, trying the fallback dictionaries from last to first.
    std::string getContentRecursively(std::string_view key, std::string_view dictionary = DICT_DEFAULT,
                                      int depth = 3, const Names& fallbacks = {});

private:
    std::string expandTag(const std::string& name, std::string_view dictionary, int depth,
                          const Names& fallbacks);

    std::map<std::string, CDictionaryObject, std::less<>> m_dictionaries;
};

} // namespace plumwick
