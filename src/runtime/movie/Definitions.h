#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "runtime/time/Easing.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What a movie file says, checked and ready to make display objects from (docs/movies.md).
namespace plumwick {

class Picture;
class Sound;
struct Placement;

// The keys of one property, in the order of their frames.
struct Track {
    struct Key {
        double frame = 1;
        double value = 0;
        Easing easing;
    };

    DisplayObject::Property property = DisplayObject::Property::X;
    std::vector<Key> keys;

    double valueAt(double frame) const;
};

struct Motion {
    int length = 1;
    bool loops = false;
    std::optional<Point> pivot;
    std::vector<Track> tracks;

    // `age` counts frames from 0, and is negative during a delay.
    int frameAt(int age) const;
    Pose poseAt(int frame) const;
};

struct Command {
    enum class Verb { PLAY, STOP, SEND };

    Verb verb = Verb::STOP;
    // The event to send, or the path of the clip to play or stop: "" for the script's own.
    std::string subject;
    std::optional<int> frame;
};

struct ClipDefinition {
    int length = 1;
    std::vector<Placement> children;
    std::multimap<int, std::string> labels;
    std::map<int, std::vector<Command>> scripts;
    std::optional<Rect> mask;
    std::optional<Rect> bounds;

    std::optional<int> frameOf(std::string_view label) const;
    const Placement* child(std::string_view name) const;
};

struct ButtonDefinition {
    // Up, over and down.
    std::array<ClipDefinition, 3> states;
    bool hasOwnOver = false;
    bool hasOwnDown = false;
    std::optional<Rect> touchArea;
};

struct PictureDefinition {
    std::string file;
    // A copy at half the density, which large pictures have so that small screens decode less.
    std::string halfFile;
    Rect bounds;
    // Pixels a unit.
    double density = 1;
    std::optional<Rect> stretchedTo;
    std::optional<Bitmap::Slice> borders;
    Colour tint = WHITE;
    mutable std::shared_ptr<const Picture> loaded;
};

struct TextDefinition {
    double width = 0;
    double height = 0;
    TextFormat format;
    TextField::VerticalAlign verticalAlign = TextField::VerticalAlign::MIDDLE;
    std::optional<Colour> outline;
    double outlineWidth = 0;
    double leading = 1;
    bool wraps = true;
    std::string value;
};

struct BoxDefinition {
    Rect rect;
    Colour colour = BLACK;
};

using Content =
    std::variant<ClipDefinition, ButtonDefinition, PictureDefinition, TextDefinition, BoxDefinition>;

// A child of a clip, or a symbol of the movie: what it is, and how it stands and moves.
struct Placement {
    enum class Touch { NORMAL, NONE, SELF };
    struct FrameRange {
        int first = 1;
        int last = 1;
    };

    std::shared_ptr<const Content> content;
    std::string name;
    std::string symbol;
    Pose pose;
    bool visible = true;
    Touch touch = Touch::NORMAL;
    // None means every frame.
    std::vector<FrameRange> frames;
    std::string maskedBy;
    std::vector<Track> tracks;
    std::vector<const Motion*> motions;
    int delay = 0;
    std::vector<Filter> filters;

    bool isOn(int frame) const;
};

struct SoundDefinition {
    std::string file;
    bool streamed = false;
    mutable std::weak_ptr<const Sound> loaded;
    // Effects stay in memory; a tune goes once it has stopped playing.
    mutable std::shared_ptr<const Sound> kept;
};

struct MovieDefinition {
    std::map<std::string, Placement, std::less<>> symbols;
    std::map<std::string, Motion, std::less<>> motions;
    std::map<std::string, SoundDefinition, std::less<>> sounds;
};

double& fieldOf(Pose& pose, DisplayObject::Property property);

} // namespace plumwick
