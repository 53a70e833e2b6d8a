/*
 * Turns single movie elements into definitions, from pictures and motions to the labels and
 * scripts of frames. The readers ask MovieElement for attributes; it throws on a bad value and
 * remembers which were read, so that the key, filter and script readers can end by refusing the
 * rest. Poses and keys share one table of attributes. A clip's length must be set before its
 * frames are read, because frame numbers are checked against it.
 */
#include "runtime/movie/LeafReaders.h"

#include "runtime/core/Words.h"
#include "runtime/movie/MovieElement.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace plumwick {
namespace {

using Property = DisplayObject::Property;

constexpr Colour TEXT_COLOUR = 0xA52600;

// "scale" comes first, so that "scaleX" or "scaleY" beside it has the last word.
constexpr std::array<std::pair<const char*, Property>, 8> POSE_ATTRIBUTES{{
    {"scale", Property::SCALE_X},
    {"scale", Property::SCALE_Y},
    {"scaleX", Property::SCALE_X},
    {"scaleY", Property::SCALE_Y},
    {"x", Property::X},
    {"y", Property::Y},
    {"rotation", Property::ROTATION},
    {"alpha", Property::ALPHA},
}};

// Files a key under its property, starting a track at the first one. The keys stay sorted by
// frame, which the binary search in Track::valueAt relies on.
void addKey(std::vector<Track>& tracks, Property property, const Track::Key& key)
{
    auto track = std::ranges::find(tracks, property, &Track::property);
    if (track == tracks.end()) {
        track = tracks.insert(tracks.end(), Track{property});
    }
    // A later key replaces one at the same frame. With scale 2 and scaleX 3 in one element,
    // SCALE_X first gets 2 and then 3, while SCALE_Y keeps 2.
    std::erase_if(track->keys, [&](const Track::Key& earlier) { return earlier.frame == key.frame; });
    track->keys.insert(std::ranges::upper_bound(track->keys, key.frame, {}, &Track::Key::frame), key);
}

// Serves both the glow and the shadow, which is a glow with an angle and a distance. One blur
// value goes to both axes.
GlowFilter readGlow(MovieElement& element)
{
    const double blur = element.number("blur").value_or(6);
    return {element.colour("colour").value_or(BLACK),
            element.number("alpha").value_or(1),
            element.number("strength").value_or(1),
            {blur, blur}};
}

// Follows a dotted path down through the named children, one clip at a time, starting from the
// given clip. An empty path gives that clip itself.
const ClipDefinition& clipAt(const MovieElement& element, const ClipDefinition& clip, std::string_view path)
{
    const ClipDefinition* found = &clip;
    for (const std::string_view name : splitWords(path, ".")) {
        const Placement* child = found->child(name);
        // get_if gives null for a child that is something other than a clip, such as a picture, so
        // that fails just like a missing child.
        found = child != nullptr ? std::get_if<ClipDefinition>(child->content.get()) : nullptr;
        if (found == nullptr) {
            element.fail(fmt::format(R"(finds no clip "{}")", path));
        }
    }
    return *found;
}

// Takes a frame number or a label. A word that parses as a whole number is never looked up as a
// label, and the result must lie within 1 and the clip's length.
int frameIn(const MovieElement& element, const ClipDefinition& clip, std::string_view word)
{
    const auto frame = parseWhole(word) ? parseWhole(word) : clip.frameOf(word);
    if (!frame || *frame < 1 || *frame > clip.length) {
        element.fail(fmt::format(R"(finds no frame "{}")", word));
    }
    return *frame;
}

// Reads one command, such as "play door.handle 5", which plays the clip at that path from frame 5.
// The line must hold at least one word; readScript skips blank ones.
Command readCommand(const MovieElement& element, const ClipDefinition& clip, std::string_view line)
{
    const auto words = splitWords(line);
    if (words[0] == "send" && words.size() == 2) {
        return {Command::Verb::SEND, std::string(words[1])};
    }
    if (words[0] == "jump" && words.size() == 2) {
        // A jump is a PLAY with a frame on the script's own clip. With any other number of words,
        // "jump" and "send" fall through to the failure below.
        return {Command::Verb::PLAY, "", frameIn(element, clip, words[1])};
    }
    if ((words[0] != "play" && words[0] != "stop") || words.size() > 3) {
        element.fail(fmt::format(R"(cannot do "{}")", line));
    }
    Command command{words[0] == "play" ? Command::Verb::PLAY : Command::Verb::STOP};
    command.subject = words.size() > 1 ? words[1] : "";
    // Looked up even when no frame follows, so that a wrong path fails while the movie is read.
    const ClipDefinition& target = clipAt(element, clip, command.subject);
    if (words.size() > 2) {
        // The frame belongs to the target, so its labels and length count, not those of the clip
        // that holds the script.
        command.frame = frameIn(element, target, words[2]);
    }
    return command;
}

} // namespace

PictureDefinition readPicture(MovieElement& element)
{
    PictureDefinition picture;
    picture.file = element.requiredText("file");
    picture.halfFile = element.text("half").value_or("");
    picture.bounds = element.rect("area").value_or(Rect{});
    picture.density = element.number("density").value_or(1);
    picture.tint = element.colour("tint").value_or(WHITE);
    const auto width = element.number("width");
    const auto height = element.number("height");
    if (width || height) {
        // A side that is not given comes from the area, which must therefore be read first: an
        // area 40 by 30 with only a width of 80 is stretched to 80 by 30.
        picture.stretchedTo = {0, 0, width.value_or(picture.bounds.width),
                               height.value_or(picture.bounds.height)};
    }
    if (const auto borders = element.numbers("slice", 4)) {
        picture.borders = {(*borders)[0], (*borders)[1], (*borders)[2], (*borders)[3]};
    }
    return picture;
}

TextDefinition readText(MovieElement& element)
{
    using Vertical = TextField::VerticalAlign;
    TextDefinition text;
    text.width = element.requiredNumber("width");
    text.height = element.requiredNumber("height");
    text.format.font = element.text("font").value_or("TitanOne");
    text.format.size = element.number("size").value_or(24);
    text.format.colour = element.colour("colour").value_or(TEXT_COLOUR);
    text.format.align = element.choice<TextAlign>(
        "align", {{"left", TextAlign::LEFT}, {"center", TextAlign::CENTER}, {"right", TextAlign::RIGHT}},
        TextAlign::CENTER);
    text.verticalAlign = element.choice<Vertical>(
        "valign", {{"top", Vertical::TOP}, {"middle", Vertical::MIDDLE}, {"bottom", Vertical::BOTTOM}},
        Vertical::MIDDLE);
    text.outline = element.colour("outline");
    // Follows the size, so it is read after it: the default size of 24 gives an outline of 2.4.
    text.outlineWidth = element.number("outlineWidth").value_or(text.format.size / 10);
    text.leading = element.number("leading").value_or(1.15);
    text.wraps = element.flag("wrap", true);
    text.value = element.text("value").value_or("");
    return text;
}

BoxDefinition readBox(MovieElement& element)
{
    return {{0, 0, element.requiredNumber("width"), element.requiredNumber("height")},
            element.colour("colour").value_or(BLACK)};
}

SoundDefinition readSound(MovieElement& element)
{
    return {element.requiredText("file"), element.flag("stream", false)};
}

Motion readMotion(MovieElement& element)
{
    Motion motion;
    motion.length = element.whole("length").value_or(0);
    // A missing length counts as 0 and is refused too. Motion::frameAt divides by the length and
    // clamps to length - 1, so it must be at least 1.
    if (motion.length < 1) {
        element.failOn("length");
    }
    motion.loops = element.flag("loop", false);
    if (const auto pivot = element.numbers("pivot", 2)) {
        motion.pivot = {(*pivot)[0], (*pivot)[1]};
    }
    for (MovieElement& child : element.children()) {
        if (child.tag() != "key") {
            child.fail("cannot stand in a motion");
        }
        readKey(child, motion.tracks);
    }
    return motion;
}

void readPose(MovieElement& element, Pose& pose)
{
    for (const auto& [attribute, property] : POSE_ATTRIBUTES) {
        if (const auto value = element.number(attribute)) {
            fieldOf(pose, property) = *value;
        }
    }
}

// One element can set several properties: each attribute it names adds a key to that property's
// track, all with the same frame and easing. The frame may be a fraction.
void readKey(MovieElement& element, std::vector<Track>& tracks)
{
    const double frame = element.requiredNumber("at");
    const auto easing = Easing::named(element.text("ease").value_or("linear"));
    if (!easing) {
        element.failOn("ease");
    }
    for (const auto& [attribute, property] : POSE_ATTRIBUTES) {
        if (const auto value = element.number(attribute)) {
            addKey(tracks, property, {frame, *value, *easing});
        }
    }
    element.refuseUnreadAttributes();
}

// Reads words such as "3", "5-8" and "12-", which give 3 to 3, 5 to 8, and 12 to the largest int.
// Without the attribute the list is empty, which Placement::isOn takes as every frame.
std::vector<Placement::FrameRange> readFrameRanges(MovieElement& element)
{
    std::vector<Placement::FrameRange> ranges;
    for (const std::string_view word : splitWords(element.text("on").value_or(""))) {
        const std::size_t dash = word.find('-');
        // Without a dash the count is npos, so substr takes the whole word.
        const auto first = parseWhole(word.substr(0, dash));
        auto last = dash == std::string_view::npos ? first : parseWhole(word.substr(dash + 1));
        // An open end has no number after its dash, so it gets its value here, before the check
        // for missing ends.
        if (word.ends_with('-')) {
            last = std::numeric_limits<int>::max();
        }
        if (!first || !last) {
            element.failOn("on");
        }
        ranges.push_back({*first, *last});
    }
    return ranges;
}

std::optional<Filter> readFilter(MovieElement& element)
{
    std::optional<Filter> filter;
    if (element.tag() == "glow") {
        filter = readGlow(element);
    } else if (element.tag() == "shadow") {
        filter = DropShadowFilter{readGlow(element), element.number("angle").value_or(90),
                                  element.number("distance").value_or(4)};
    } else if (element.tag() == "blur") {
        const double amount = element.requiredNumber("amount");
        filter = BlurFilter{amount, amount};
    } else if (element.tag() == "matrix") {
        ColourMatrixFilter matrix;
        // Throws when the attribute is missing, so that value() below has something to give.
        // numbers() then insists on the exact count, so the copy fits the matrix.
        element.requiredText("values");
        std::ranges::copy(element.numbers("values", matrix.matrix.size()).value(), matrix.matrix.begin());
        filter = matrix;
    }
    if (filter) {
        // Only for a tag known here; the attributes of another element are left for its own
        // reader.
        element.refuseUnreadAttributes();
    }
    return filter;
}

void readLabel(MovieElement& element, ClipDefinition& clip)
{
    const int frame = frameIn(element, clip, element.requiredText("at"));
    if (const auto label = element.text("label")) {
        // Labels are unique within a clip, so a name leads to one frame, though one frame may
        // carry several labels.
        if (clip.frameOf(*label)) {
            element.fail(fmt::format(R"(repeats the label "{}")", *label));
        }
        clip.labels.emplace(frame, *label);
    }
}

void readScript(MovieElement& element, ClipDefinition& clip)
{
    const int frame = frameIn(element, clip, element.requiredText("at"));
    for (const std::string_view line : splitWords(element.text("do").value_or(""), ";")) {
        // Skips the blank piece that a stray or final ";" can leave, as readCommand looks at the
        // first word unasked.
        if (!splitWords(line).empty()) {
            // Appends, so several elements for one frame run together in the order they were read.
            // A frame without commands gets no entry.
            clip.scripts[frame].push_back(readCommand(element, clip, line));
        }
    }
    // The label must have been read from this same element by now, through readLabel, or it would
    // be refused here as unknown.
    element.refuseUnreadAttributes();
}

} // namespace plumwick
