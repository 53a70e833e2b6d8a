/*
 * Turns the element tree of a movie into its definition in two passes. The first reads motions and
 * sounds at once and sets the other top-level elements aside by name; the second resolves those
 * into placements. Resolving recurses: a placement reads its content, whose parts are placements
 * again, and a placed symbol is looked up, or read on the spot, and then copied. The whole
 * recursion shares the reader's maps, its set of started names and its depth counter, so one
 * reader serves one movie. The first error throws and abandons it.
 */
#include "runtime/movie/MovieReader.h"

#include "runtime/core/Words.h"
#include "runtime/movie/LeafReaders.h"

#include <fmt/format.h>

#include <algorithm>

namespace plumwick {
namespace {

constexpr int MAX_DEPTH = 64;
// A tag's position here is also the index of its clip in the button's states, so the two orders
// must agree.
constexpr std::array<std::string_view, 3> STATE_TAGS{"up", "over", "down"};

// Masks are looked up by name, so a name may occur once in a clip; unnamed children are not
// compared. The element only tells where an error is.
void addChild(ClipDefinition& clip, Placement child, const MovieElement& element)
{
    if (!child.name.empty() && clip.child(child.name) != nullptr) {
        element.fail(fmt::format(R"(repeats the name "{}")", child.name));
    }
    clip.children.push_back(std::move(child));
}

// Needs the clip to have all its children, since a mask may come after the child that it covers.
void checkMasks(const ClipDefinition& clip, const MovieElement& element)
{
    for (const Placement& child : clip.children) {
        if (!child.maskedBy.empty() && clip.child(child.maskedBy) == nullptr) {
            element.fail(fmt::format(R"(has no child "{}" to use as a mask)", child.maskedBy));
        }
    }
}

} // namespace

std::unique_ptr<MovieDefinition> MovieReader::read(const MovieElement& root)
{
    if (root.tag() != "movie") {
        root.fail("is no movie");
    }
    MovieReader reader;
    for (MovieElement& element : root.children()) {
        reader.declare(element);
    }
    // Symbols that nothing places are read too, so that their errors also surface. One that an
    // earlier symbol has pulled in is returned at once.
    for (const auto& [name, element] : reader.m_declared) {
        reader.symbol(name, element);
    }
    return std::move(reader.m_movie);
}

void MovieReader::declare(MovieElement& element)
{
    const std::string name = element.requiredText("name");
    bool isNew = false;
    if (element.tag() == "motion") {
        isNew = m_movie->motions.emplace(name, readMotion(element)).second;
        element.refuseUnreadAttributes();
    } else if (element.tag() == "sound") {
        isNew = m_movie->sounds.emplace(name, readSound(element)).second;
        element.refuseUnreadAttributes();
    } else {
        // Only kept for now, because it may place symbols or name motions that come later in the
        // file. Names are compared within one map, so a sound and a symbol may share one.
        isNew = m_declared.emplace(name, element).second;
    }
    if (!isNew) {
        element.fail(fmt::format(R"(repeats the name "{}")", name));
    }
}

const Placement& MovieReader::symbol(const std::string& name, const MovieElement& user)
{
    if (const auto known = m_movie->symbols.find(name); known != m_movie->symbols.end()) {
        return known->second;
    }
    const auto declared = m_declared.find(name);
    if (declared == m_declared.end()) {
        user.fail(fmt::format(R"(finds no symbol "{}")", name));
    }
    // Names are never taken out of this set, but a finished symbol has already been returned
    // above. A name met again here is therefore still being read: if "a" places "b" and "b" places
    // "a", the second call for "a" fails instead of recursing forever.
    if (!m_beingRead.insert(name).second) {
        user.fail(fmt::format(R"(puts "{}" inside itself)", name));
    }
    Placement placement = readPlacement(declared->second);
    placement.symbol = name;
    placement.name.clear();
    return m_movie->symbols.emplace(name, std::move(placement)).first->second;
}

Placement MovieReader::readPlacement(MovieElement element)
{
    // Symbols read on the way count as well as nested elements, which bounds the recursion: level
    // 64 passes and level 65 fails.
    if (++m_depth > MAX_DEPTH) {
        element.fail("is nested too deeply");
    }
    // An instance starts as a copy of its symbol, and changes what it names.
    const bool isInstance = element.tag() == "place";
    Placement placement = isInstance ? symbol(element.requiredText("symbol"), element) : Placement{};
    std::vector<MovieElement> parts;
    for (MovieElement& child : element.children()) {
        if (child.tag() == "key") {
            readKey(child, placement.tracks);
        } else if (const auto filter = readFilter(child)) {
            placement.filters.push_back(*filter);
        } else {
            parts.push_back(child);
        }
    }
    if (!isInstance) {
        // Held by a shared pointer, so that instances copied from this placement need not read the
        // content again.
        placement.content = std::make_shared<Content>(readContent(element, parts));
    }
    // Keys and filters were sorted out above and may stand in any placement; other children belong
    // only in a clip or a button.
    if (!parts.empty() && (isInstance || (element.tag() != "clip" && element.tag() != "button"))) {
        parts.front().fail(fmt::format("cannot stand in a <{}>", element.tag()));
    }
    readStance(element, placement);
    // Has to follow the content and the stance, because an attribute counts as unread until one of
    // them has asked for it.
    element.refuseUnreadAttributes();
    --m_depth;
    return placement;
}

// For an instance, the placement already holds the symbol's values. Visibility, touch and delay
// keep them where the attribute is missing; name, frames and mask are replaced even then, and
// motions are added to the symbol's.
void MovieReader::readStance(MovieElement& element, Placement& placement) const
{
    using Touch = Placement::Touch;
    placement.name = element.text("name").value_or("");
    readPose(element, placement.pose);
    placement.visible = element.flag("visible", placement.visible);
    placement.touch =
        element.choice<Touch>("touch", {{"none", Touch::NONE}, {"self", Touch::SELF}}, placement.touch);
    placement.frames = readFrameRanges(element);
    placement.maskedBy = element.text("maskedBy").value_or("");
    placement.delay = element.whole("delay").value_or(placement.delay);
    for (const std::string_view name : splitWords(element.text("motion").value_or(""))) {
        const auto motion = m_movie->motions.find(name);
        if (motion == m_movie->motions.end()) {
            element.fail(fmt::format(R"(finds no motion "{}")", name));
        }
        // Points into the movie's own motions, which are complete before any symbol is read. Their
        // entries must stay in place for as long as the placement is used.
        placement.motions.push_back(&motion->second);
    }
}

Content MovieReader::readContent(MovieElement& element, std::vector<MovieElement>& parts)
{
    const std::string_view tag = element.tag();
    if (tag == "clip") {
        return readTimeline(element, parts);
    }
    if (tag == "button") {
        return readButton(element, parts);
    }
    if (tag == "picture") {
        return readPicture(element);
    }
    if (tag == "text") {
        return readText(element);
    }
    if (tag == "box") {
        return readBox(element);
    }
    element.fail("is no element of a movie here, and no template defined before it");
}

ClipDefinition MovieReader::readTimeline(MovieElement& element, std::vector<MovieElement>& parts)
{
    ClipDefinition clip;
    clip.length = element.whole("length").value_or(1);
    if (clip.length < 1) {
        element.failOn("length");
    }
    clip.mask = element.rect("mask");
    clip.bounds = element.rect("bounds");
    for (MovieElement& part : parts) {
        if (part.tag() == "frame") {
            readLabel(part, clip);
        } else {
            addChild(clip, readPlacement(part), part);
        }
    }
    // Scripts wait for a second pass, so that each is read against a clip that already has all its
    // labels and children, wherever they stand in the file.
    for (MovieElement& part : parts) {
        if (part.tag() == "frame") {
            readScript(part, clip);
        }
    }
    checkMasks(clip, element);
    return clip;
}

ButtonDefinition MovieReader::readButton(MovieElement& element, std::vector<MovieElement>& parts)
{
    ButtonDefinition button;
    button.touchArea = element.rect("hit");
    const auto has = [&](std::string_view tag) {
        return std::ranges::find(parts, tag, &MovieElement::tag) != parts.end();
    };
    // Noted separately, because a missing state is filled from "up" below and its children no
    // longer show the difference.
    button.hasOwnOver = has("over");
    button.hasOwnDown = has("down");
    // A part that is no state goes into all three. With "up" and "down" but no "over", the
    // children of "up" land in states 0 and 1, and those of "down" in state 2.
    for (const MovieElement& part : parts) {
        const bool isState = std::ranges::find(STATE_TAGS, part.tag()) != STATE_TAGS.end();
        for (const MovieElement& child : isState ? part.children() : std::vector{part}) {
            const Placement placement = readPlacement(child);
            for (std::size_t state = 0; state < STATE_TAGS.size(); ++state) {
                // A state that the button does not spell out looks like the up state.
                if (!isState || part.tag() == (has(STATE_TAGS[state]) ? STATE_TAGS[state] : "up")) {
                    addChild(button.states[state], placement, child);
                }
            }
        }
    }
    // Each state is checked by itself, so a mask must be in the same state as the child that it
    // covers.
    for (const ClipDefinition& state : button.states) {
        checkMasks(state, element);
    }
    return button;
}

} // namespace plumwick
