/*
 * Works out what definitions say at a given frame: the values of tracks and motions, and the
 * labels and children of clips.
 */
#include "runtime/movie/Definitions.h"

#include <algorithm>
#include <cmath>

namespace plumwick {

double Track::valueAt(double frame) const
{
    // The first key after the frame, so at a key's own frame that key is `previous`. Linear keys
    // of 0 at frame 1 and 100 at frame 11 give 50 at frame 6. There must be at least one key.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& previous = *std::prev(next);
    const double way = next->easing((frame - previous.frame) / (next->frame - previous.frame));
    return previous.value + (next->value - previous.value) * way;
}

int Motion::frameAt(int age) const
{
    // The second remainder lifts negative ages: with length 10, age -3 gives 7 and so frame 8.
    // Without looping it is held at frame 1.
    return (loops ? (age % length + length) % length : std::clamp(age, 0, length - 1)) + 1;
}

Pose Motion::poseAt(int frame) const
{
    Pose pose;
    for (const Track& track : tracks) {
        fieldOf(pose, track.property) = track.valueAt(frame);
    }
    return pose;
}

std::optional<int> ClipDefinition::frameOf(std::string_view label) const
{
    const auto found = std::ranges::find_if(labels, [&](const auto& each) { return each.second == label; });
    return found == labels.end() ? std::nullopt : std::optional(found->first);
}

const Placement* ClipDefinition::child(std::string_view name) const
{
    const auto found = std::ranges::find(children, name, &Placement::name);
    return found == children.end() ? nullptr : &*found;
}

bool Placement::isOn(int frame) const
{
    return frames.empty() || std::ranges::any_of(frames, [frame](const FrameRange& range) {
               return frame >= range.first && frame <= range.last;
           });
}

double& fieldOf(Pose& pose, DisplayObject::Property property)
{
    // Must stand in the order of DisplayObject::Property, whose value is the index.
    const std::array fields{&pose.x, &pose.y, &pose.scaleX, &pose.scaleY, &pose.rotation, &pose.alpha};
    return *fields[static_cast<std::size_t>(property)];
}

} // namespace plumwick
