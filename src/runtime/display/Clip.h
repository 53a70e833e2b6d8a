#pragma once

#include "runtime/display/Container.h"

#include <memory>
#include <string_view>
#include <vector>

namespace plumwick {

class Movie;
struct ClipDefinition;
struct Command;
struct Placement;

// A container with a timeline, made from a symbol of a movie. Frames count from 1. It plays while it is on
// the stage, and a frame's script runs whenever the clip arrives there from another frame, so a jump sends
// that frame's events before it returns.
//
// The children that the movie gives it live as long as the clip, so whoever holds the clip may keep plain
// pointers to them.
class Clip : public Container {
public:
    // An empty clip of one frame.
    Clip();
    Clip(std::shared_ptr<const Movie> movie, const ClipDefinition& definition);
    ~Clip() override;

    int frame() const { return m_frame; }
    int frameCount() const;
    bool isOnLastFrame() const { return m_frame == frameCount(); }
    bool isPlaying() const { return m_playing; }

    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    // A frame beyond either end means that end. A label that the clip lacks throws, naming it.
    void playFrom(int frame) { jump(frame, true); }
    void playFrom(std::string_view label) { jump(frameOf(label), true); }
    void stopAt(int frame) { jump(frame, false); }
    void stopAt(std::string_view label) { jump(frameOf(label), false); }

    bool hasLabel(std::string_view label) const;
    int frameOf(std::string_view label) const;
    // The label of the present frame or of the nearest one before it, or "".
    std::string_view currentLabel() const;

    // For the runtime: whether `advance` has anything to do, and one frame of time.
    bool isMoving() const { return m_motionsRunning || (m_playing && frameCount() > 1); }
    void advance();
    Clip* asClip() override { return this; }

    // How many times its present size the running motions of a child will show it at the most, from now
    // until they end: 1 for a child that none moves or that is shown at no size now.
    double motionReach(const DisplayObject& child) const;

protected:
    DisplayObject* childNamed(std::string_view name) const override;

private:
    struct Slot {
        const Placement* placement = nullptr;
        Ref<DisplayObject> object;
        int motionAge = 0;
    };
    struct MotionPose {
        Matrix matrix;
        double alpha = 1;
        bool running = false;
    };

    // The pose that the slot's motions give its child at that age.
    static MotionPose motionPoseAt(const Slot& slot, int age);

    void setPlaying(bool playing);
    void setMotionsRunning(bool running);
    // Keeps the count of moving clips of the ancestors true; called whenever `isMoving` may have changed.
    void noteMoving();
    void jump(int frame, bool playing);
    void arrive(int frame);
    void layOut();
    void restart(Slot& slot);
    void rewind();
    bool applyMotions(Slot& slot);
    void runScript();
    void run(const Command& command);

    std::shared_ptr<const Movie> m_movie;
    const ClipDefinition* m_definition;
    std::vector<Slot> m_slots;
    int m_frame = 1;
    bool m_playing = true;
    bool m_motionsRunning = false;
    // Whether the containers count it as moving.
    bool m_countedMoving = false;
    int m_scriptDepth = 0;
    unsigned m_arrivals = 0;
};

} // namespace plumwick
