/*
 * Runs a timeline over children that are made once, in the constructor, and then only switched
 * present or absent. Arriving at a frame lays the children out and then runs the frame's script,
 * which may jump and so arrive again before the first arrival returns. With each advance, motions
 * step before the frame does. Changes to playing or to running motions pass through one check that
 * keeps the ancestors' counts of moving clips in step.
 */
#include "runtime/display/Clip.h"

#include "runtime/movie/Definitions.h"
#include "runtime/movie/Movie.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace plumwick {
namespace {

// Deeper than this, scripts can only be jumping to each other for ever.
constexpr int MAX_SCRIPT_DEPTH = 32;

const ClipDefinition EMPTY_CLIP;

} // namespace

Clip::Clip() : m_definition(&EMPTY_CLIP)
{
    noteMoving();
}

Clip::Clip(std::shared_ptr<const Movie> movie, const ClipDefinition& definition)
    : m_movie(std::move(movie)), m_definition(&definition)
{
    setClipRect(definition.mask);
    setFixedBounds(definition.bounds);
    m_slots.reserve(definition.children.size());
    for (const Placement& placement : definition.children) {
        m_slots.push_back({&placement, m_movie->instantiate(placement)});
        addChild(m_slots.back().object);
    }
    // Masks wait for a second pass because a child may be masked by one that comes later in the
    // list.
    for (const Slot& slot : m_slots) {
        if (!slot.placement->maskedBy.empty()) {
            slot.object->setMask(Clip::childNamed(slot.placement->maskedBy)->shared_from_this());
        }
    }
    noteMoving();
    arrive(1);
}

Clip::~Clip() = default;

int Clip::frameCount() const
{
    return m_definition->length;
}

bool Clip::hasLabel(std::string_view label) const
{
    return m_definition->frameOf(label).has_value();
}

int Clip::frameOf(std::string_view label) const
{
    if (const auto frame = m_definition->frameOf(label)) {
        return *frame;
    }
    throw std::runtime_error(
        fmt::format(R"("{}" has no label "{}")", symbol().empty() ? name() : symbol(), label));
}

std::string_view Clip::currentLabel() const
{
    std::string_view current;
    for (const auto& [frame, label] : m_definition->labels) {
        if (frame <= m_frame) {
            current = label;
        }
    }
    return current;
}

DisplayObject* Clip::childNamed(std::string_view name) const
{
    // The slots come first, so a child from the movie is found even after it was taken out of the
    // child list, and wins over an added one of the same name.
    for (const Slot& slot : m_slots) {
        if (slot.placement->name == name) {
            return slot.object.get();
        }
    }
    return Container::childNamed(name);
}

void Clip::advance()
{
    if (m_motionsRunning) {
        bool running = false;
        for (Slot& slot : m_slots) {
            if (!slot.placement->motions.empty() && slot.object->isPresent()) {
                // A hidden child does not age, so its motion goes on from the same pose once it is
                // shown.
                slot.motionAge += slot.object->visible() ? 1 : 0;
                running = applyMotions(slot) || running;
            }
        }
        setMotionsRunning(running);
    }
    if (m_playing && frameCount() > 1) {
        // Wraps after the last frame: with 10 frames, 9 % 10 + 1 is 10 and 10 % 10 + 1 is 1.
        arrive(m_frame % frameCount() + 1);
    }
}

void Clip::setPlaying(bool playing)
{
    m_playing = playing;
    noteMoving();
}

void Clip::setMotionsRunning(bool running)
{
    m_motionsRunning = running;
    noteMoving();
}

void Clip::noteMoving()
{
    if (const bool moving = isMoving(); moving != m_countedMoving) {
        m_countedMoving = moving;
        countMoving(moving ? 1 : -1);
    }
}

void Clip::jump(int frame, bool playing)
{
    // Set before arriving, so that a play or stop in the new frame's script has the last word. A
    // jump to the present frame changes only this and runs no script.
    setPlaying(playing);
    frame = std::clamp(frame, 1, frameCount());
    if (frame != m_frame) {
        arrive(frame);
    }
}

void Clip::arrive(int frame)
{
    m_frame = frame;
    ++m_arrivals;
    layOut();
    runScript();
}

void Clip::layOut()
{
    for (Slot& slot : m_slots) {
        const Placement& placement = *slot.placement;
        DisplayObject& object = *slot.object;
        const bool present = placement.isOn(m_frame);
        // Has to be read before `setPresent` below overwrites it. An unnamed child starts over
        // when it comes back; a named one goes on from where it was.
        if (present && !object.isPresent() && placement.name.empty()) {
            restart(slot);
        }
        object.setPresent(present);
        if (!present) {
            continue;
        }
        for (const Track& track : placement.tracks) {
            object.drive(track.property, track.valueAt(m_frame));
        }
        if (!placement.motions.empty()) {
            // Laying out can only switch the motions on; `advance` finds out when they have all
            // ended.
            setMotionsRunning(applyMotions(slot) || m_motionsRunning);
        }
    }
}

void Clip::restart(Slot& slot)
{
    slot.motionAge = 0;
    if (Container* container = slot.object->asContainer()) {
        if (Clip* clip = container->asClip()) {
            clip->rewind();
        }
    }
}

void Clip::rewind()
{
    for (Slot& slot : m_slots) {
        if (slot.placement->name.empty()) {
            restart(slot);
        }
    }
    setPlaying(true);
    // Unlike `jump`, this arrives even when the clip is on frame 1 already, so the script of that
    // frame runs again.
    arrive(1);
}

Clip::MotionPose Clip::motionPoseAt(const Slot& slot, int age)
{
    const DisplayObject& object = *slot.object;
    MotionPose made;
    for (const Motion* motion : slot.placement->motions) {
        const int frame = motion->frameAt(age - slot.placement->delay);
        Pose pose = motion->poseAt(frame);
        // Without a pivot of its own, a motion turns and scales about the object's position as the
        // motions before it have left it. With pivot x 10 and scale 2, a point at 12 goes to 2,
        // then 4, then 14.
        const Point pivot = motion->pivot.value_or(made.matrix.map(Point{object.x(), object.y()}));
        pose.x += pivot.x;
        pose.y += pivot.y;
        made.matrix = pose.matrix() * Matrix::translation(-pivot.x, -pivot.y) * made.matrix;
        made.alpha *= pose.alpha;
        made.running = made.running || motion->loops || frame < motion->length;
    }
    return made;
}

// Tells whether any of the child's motions has frames left.
bool Clip::applyMotions(Slot& slot)
{
    const MotionPose pose = motionPoseAt(slot, slot.motionAge);
    slot.object->setMotion(pose.matrix, pose.alpha);
    return pose.running;
}

double Clip::motionReach(const DisplayObject& child) const
{
    const auto slot = std::ranges::find(m_slots, &child, [](const Slot& each) { return each.object.get(); });
    if (slot == m_slots.end() || slot->placement->motions.empty()) {
        return 1;
    }
    int longest = 0;
    for (const Motion* motion : slot->placement->motions) {
        longest = std::max(longest, motion->length);
    }
    const double now = motionPoseAt(*slot, slot->motionAge).matrix.magnification();
    double largest = now;
    // A delay still to come is added to the longest motion: at age 0 with delay 10 and length 20,
    // ages 1 to 30 are tried.
    const int end = std::max(slot->motionAge, slot->placement->delay) + longest;
    for (int age = slot->motionAge + 1; age <= end; ++age) {
        largest = std::max(largest, motionPoseAt(*slot, age).matrix.magnification());
    }
    return now > 0 ? largest / now : 1;
}

void Clip::runScript()
{
    const auto script = m_definition->scripts.find(m_frame);
    if (script == m_definition->scripts.end()) {
        return;
    }
    if (m_scriptDepth >= MAX_SCRIPT_DEPTH) {
        // The throw passes by the line that restores the depth in the calls still under way, so
        // this clip's depth is cleared here.
        m_scriptDepth = 0;
        stop();
        throw std::runtime_error(fmt::format(R"(the scripts of "{}" jump in a circle)", symbol()));
    }
    const int depth = m_scriptDepth++;
    const unsigned arrival = m_arrivals;
    for (const Command& command : script->second) {
        run(command);
        // Arrivals are compared and not frames, so the remaining commands are dropped even if the
        // jumps led back to this same frame.
        if (m_arrivals != arrival) {
            break;
        }
    }
    m_scriptDepth = depth;
}

void Clip::run(const Command& command)
{
    if (command.verb == Command::Verb::SEND) {
        dispatch(command.subject);
        return;
    }
    Clip& target = command.subject.empty() ? *this : clip(command.subject);
    // A command without a frame gets the target's present one, so it only starts or stops the
    // target.
    target.jump(command.frame.value_or(target.frame()), command.verb == Command::Verb::PLAY);
}

} // namespace plumwick
