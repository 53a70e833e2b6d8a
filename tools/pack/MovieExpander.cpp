/*
 * Expands a movie source into a plain tree, in which includes, loops, conditions and templates
 * have been carried out. `expandElement` handles the elements in document order and either runs
 * one, puts a template in its place or copies it, and these steps lead back to it for the
 * children. A scope carries the variables and the current file, and within a template also the
 * element that uses it. Loaded files and templates belong to the expander and are shared by all
 * scopes, so a template must be defined before it is used.
 */
#include "pack/MovieExpander.h"

#include "runtime/core/Words.h"
#include "runtime/movie/MovieElement.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace plumwick {
namespace {

// Ends a template that uses itself, which would otherwise recurse until the stack is full.
constexpr int MAX_DEPTH = 100;
constexpr int MAX_REPEATS = 2000;

// A template's <key>s and <frame>s are no children, so they take no attributes meant for one.
bool isChild(XmlNode element)
{
    constexpr std::array<std::string_view, 7> OTHERS{"key",    "frame", "motion", "glow",
                                                     "shadow", "blur",  "matrix"};
    return std::ranges::find(OTHERS, element.name()) == OTHERS.end();
}

std::vector<XmlNode> childrenAfter(XmlNode parent, XmlNode last)
{
    std::vector<XmlNode> added;
    // The last child is null if the parent was empty before, and then all its children are new.
    for (XmlNode node = last ? last.next_sibling() : parent.first_child(); node; node = node.next_sibling()) {
        added.push_back(node);
    }
    return added;
}

// Says which value stays if the element already has the attribute: the one being given, or its
// own.
enum class Precedence { GIVEN, OWN };

void give(XmlNode element, const std::string& name, const std::string& value, Precedence precedence)
{
    // An empty value counts as no attribute at all, so an expression can leave one out by giving
    // "".
    if (value.empty()) {
        return;
    }
    pugi::xml_attribute own = element.attribute(name.c_str());
    if (!own) {
        element.append_attribute(name.c_str()) = value.c_str();
    } else if (name == "motion") {
        // Motions add up instead of replacing each other, with the element's own in front.
        own = (own.value() + (" " + value)).c_str();
    } else if (precedence == Precedence::GIVEN) {
        own = value.c_str();
    }
}

std::vector<Path> filesMatching(const Path& pattern)
{
    if (pattern.stem() != "*") {
        return {pattern};
    }
    std::vector<Path> files = filesIn(pattern.parent_path());
    std::erase_if(files, [&](const Path& file) { return file.extension() != pattern.extension(); });
    return files;
}

} // namespace

XmlNode MovieExpander::expand(const Path& source, XmlNode output)
{
    // Registered under its normal path, so that an include of the main source itself finds it
    // already loaded and skips it.
    const SourceFile& file = *(m_files[source.lexically_normal()] = std::make_unique<SourceFile>(source));
    copy(file.root(), {&file}, output);
    return output.last_child();
}

void MovieExpander::expandChildren(XmlNode parent, Scope& scope, XmlNode output)
{
    if (++m_depth > MAX_DEPTH) {
        fail(parent, scope, "is nested too deeply, perhaps within itself");
    }
    for (const XmlNode child : parent.children()) {
        if (child.type() != pugi::node_element) {
            fail(parent, scope, "holds stray text");
        }
        expandElement(child, scope, output);
    }
    --m_depth;
}

void MovieExpander::expandElement(XmlNode element, Scope& scope, XmlNode output)
{
    const std::string_view tag = element.name();
    if (tag == "include") {
        include(element, scope, output);
    } else if (tag == "let") {
        // The variables are set one after the other, so a later one can use an earlier one: a="2"
        // b="{a * 3}" makes b 6.
        for (const pugi::xml_attribute attribute : element.attributes()) {
            scope.variables[attribute.name()] = valueOf(element, attribute.name(), scope);
        }
    } else if (tag == "repeat") {
        repeat(element, scope, output);
    } else if (tag == "if") {
        // A false test passes a null node, which has no children in pugixml.
        expandBlock(isTrue(valueOf(element, "test", scope)) ? element : XmlNode(), scope, output);
    } else if (tag == "with") {
        share(element, scope, output);
    } else if (tag == "template") {
        define(element, scope);
    } else if (tag == "content" && scope.userScope != nullptr) {
        // What the user wrote inside its element is expanded in the user's scope, so the
        // template's parameters do not change its meaning. Outside a template the tag is treated
        // like any other.
        expandBlock(scope.user, *scope.userScope, output);
    } else if (const auto definition = m_templates.find(tag); definition != m_templates.end()) {
        use(definition->second, element, scope, output);
    } else {
        copy(element, scope, output);
    }
}

void MovieExpander::include(XmlNode element, Scope& scope, XmlNode output)
{
    const SourceFile* const including = scope.file;
    for (const Path& path :
         filesMatching((m_includeRoot / valueOf(element, "src", scope)).lexically_normal())) {
        if (!std::filesystem::exists(path)) {
            fail(element, scope, "finds no file " + path.string());
        }
        // A file is expanded once, and later includes of it do nothing. It is registered before
        // its children are expanded, so files that include each other come to an end.
        if (!m_files.contains(path)) {
            scope.file = (m_files[path] = std::make_unique<SourceFile>(path)).get();
            // Uses the scope of the including file, so variables that the included file sets at
            // its top remain visible after it.
            expandChildren(scope.file->root(), scope, output);
            scope.file = including;
        }
    }
}

void MovieExpander::repeat(XmlNode element, const Scope& scope, XmlNode output)
{
    std::vector<std::string> values;
    if (element.attribute("in")) {
        const std::string list = valueOf(element, "in", scope);
        for (const std::string_view word : splitWords(list)) {
            values.emplace_back(word);
        }
    } else {
        const auto from = parseWhole(valueOf(element, "from", scope));
        const auto to = parseWhole(valueOf(element, "to", scope));
        // The limit is on the distance, so 0 to 2000 passes and makes 2001 rounds. If `to` is less
        // than `from`, there are no rounds and no error.
        if (!from || !to || *to > static_cast<long>(*from) + MAX_REPEATS) {
            fail(element, scope, "needs whole numbers from and to, not too far apart");
        }
        for (long value = *from; value <= *to; ++value) {
            values.push_back(std::to_string(value));
        }
    }
    // A copy, so that the loop variable is not seen after the loop.
    Scope inner = scope;
    for (const std::string& value : values) {
        inner.variables[valueOf(element, "var", scope)] = value;
        expandBlock(element, inner, output);
    }
}

void MovieExpander::share(XmlNode element, const Scope& scope, XmlNode output)
{
    const XmlNode last = output.last_child();
    // The children come first and get the shared attributes afterwards, where their own values
    // win. With one such element inside another, the inner one therefore has precedence.
    expandBlock(element, scope, output);
    const Attributes attributes = attributesOf(element, scope);
    for (const XmlNode added : childrenAfter(output, last)) {
        for (const auto& [name, value] : isChild(added) ? attributes : Attributes()) {
            give(added, name, value, Precedence::OWN);
        }
    }
}

void MovieExpander::define(XmlNode element, const Scope& scope)
{
    const std::string id = valueOf(element, "id", scope);
    const auto [known, isNew] = m_templates.try_emplace(id, Definition{scope.file, element});
    // Meeting the same element again, as in a loop, is accepted. A second element with the same id
    // is an error.
    if (!isNew && known->second.node != element) {
        fail(element, scope,
             fmt::format(R"(repeats "{}" of {})", id, known->second.file->locate(known->second.node)));
    }
}

void MovieExpander::use(const Definition& definition, XmlNode element, const Scope& scope, XmlNode output)
{
    // The body starts with a copy of the user's variables, and the parameters are laid over them.
    Scope inner{definition.file, scope.variables, element, &scope};
    Attributes others;
    for (auto& [name, value] : attributesOf(element, scope)) {
        // An attribute that the template declares becomes a variable, and the others are kept for
        // the element it produces. The template's id is its name and no parameter, so an id given
        // by the user is among the others.
        if (name != "id" && definition.node.attribute(name.c_str())) {
            inner.variables[name] = value;
        } else {
            others.emplace_back(name, value);
        }
    }
    for (const pugi::xml_attribute parameter : definition.node.attributes()) {
        if (std::string_view(parameter.name()) == "id" || element.attribute(parameter.name())) {
            continue;
        }
        if (std::string_view(parameter.value()) == "?") {
            fail(element, scope, fmt::format("needs the attribute {}", parameter.name()));
        }
        // Defaults are worked out in the inner scope, so they can use the values given and the
        // defaults declared before them.
        inner.variables[parameter.name()] = valueOf(definition.node, parameter.name(), inner);
    }

    const XmlNode last = output.last_child();
    expandChildren(definition.node, inner, output);
    const std::vector<XmlNode> added = childrenAfter(output, last);
    // The first real child stands for the template as a whole, so it takes the remaining
    // attributes, and these win over its own.
    if (const auto first = std::ranges::find_if(added, isChild); first != added.end()) {
        for (const auto& [name, value] : others) {
            give(*first, name, value, Precedence::GIVEN);
        }
        pugi::xml_attribute location = first->attribute(MovieElement::LOCATION);
        // The place of use is added to the place in the template. With templates inside templates
        // the text grows by one place for each level.
        location = (location.value() + (", used at " + scope.file->locate(element))).c_str();
    }
}

void MovieExpander::copy(XmlNode element, const Scope& scope, XmlNode output)
{
    XmlNode copied = output.append_child(element.name());
    for (const auto& [name, value] : attributesOf(element, scope)) {
        // Without this test the second value would silently replace the first.
        if (copied.attribute(name.c_str())) {
            fail(element, scope, "repeats the attribute " + name);
        }
        give(copied, name, value, Precedence::GIVEN);
    }
    copied.append_attribute(MovieElement::LOCATION) = scope.file->locate(element).c_str();
    expandBlock(element, scope, copied);
}

std::string MovieExpander::valueOf(XmlNode element, const char* attribute, const Scope& scope)
{
    if (!element.attribute(attribute)) {
        fail(element, scope, fmt::format("needs the attribute {}", attribute));
    }
    try {
        // The evaluator knows nothing of files, so its error is caught here and raised again with
        // the place of the element.
        return substitute(element.attribute(attribute).value(), scope.variables);
    } catch (const std::runtime_error& error) {
        fail(element, scope, error.what());
    }
}

MovieExpander::Attributes MovieExpander::attributesOf(XmlNode element, const Scope& scope)
{
    Attributes attributes;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        attributes.emplace_back(attribute.name(), valueOf(element, attribute.name(), scope));
    }
    return attributes;
}

void MovieExpander::fail(XmlNode element, const Scope& scope, std::string_view problem)
{
    std::string location = scope.file->locate(element);
    // Within a template, the place alone would not tell which use went wrong, so that of the user
    // is added.
    if (scope.userScope != nullptr) {
        location += ", used at " + scope.userScope->file->locate(scope.user);
    }
    throw std::runtime_error(fmt::format("{}: <{}> {}", location, element.name(), problem));
}

} // namespace plumwick
