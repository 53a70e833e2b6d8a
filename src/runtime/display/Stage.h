#pragma once

#include "runtime/display/Container.h"
#include "runtime/graphics/Damage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumwick {

class Clip;

// The root of the display list: the screen, in pixels. Frame and lifecycle events are sent on it, and input
// bubbles up to it.
class Stage : public Container {
public:
    static constexpr std::string_view ENTER_FRAME = "enter_frame";
    // These two strictly alternate, and the application starts active.
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    // Sent when the display state changes.
    static constexpr std::string_view RESIZE = "resize";

    static constexpr int FRAMES_PER_SECOND = 30;

    enum class DisplayState { NORMAL, FULL_SCREEN };

    explicit Stage(PixelSize screenSize);
    ~Stage() override;

    // The same for the whole run: a window of another shape letterboxes it.
    PixelSize screenSize() const { return m_screenSize; }

    // 0 stops timelines, frame events and tweens; any other rate means 30.
    int frameRate() const { return m_frameRate; }
    void setFrameRate(int rate) { m_frameRate = rate > 0 ? FRAMES_PER_SECOND : 0; }

    DisplayState displayState() const { return m_displayState; }
    void setDisplayState(DisplayState state);

    // Lies above all children, for the platform's own sheets.
    Container& overlay() const { return *m_overlay; }

    // The field that receives keys, for as long as it is on the stage.
    TextField* focus() const;
    void setFocus(TextField* field);

    // The quality "low" draws pictures unsmoothed. The scale mode is only kept: content is never scaled.
    std::string quality = "high";
    std::string scaleMode = "noScale";

    // What a touch at a screen position would reach; the stage itself where there is nothing.
    DisplayObject& touchTarget(Point position);

    // For the runtime.
    void advanceTimelines();
    bool needsDrawing() const { return m_dirty; }
    // Whether anything changed since the damage was last taken.
    bool hasChanges() const { return m_wholeIsDamaged || !m_formerAreas.empty() || !m_changed.empty(); }
    // All of it is to be painted again.
    void requestDrawing();
    // What changed on `target` since the last call, where `view` maps the stage's pixels to the target's. All
    // of the target when the view is another.
    Damage takeDamage(const Matrix& view, const Rect& target);
    // Paints the screen through `view`. With the damage just taken, cached containers paint only that, and
    // the painter may leave out the rest too; without it, everything is painted anew and no cache is used.
    void render(Painter& painter, const Matrix& view, const Damage* damage = nullptr);

protected:
    void onChanged(DisplayObject& unit) override;

private:
    PixelSize m_screenSize;
    int m_frameRate = FRAMES_PER_SECOND;
    DisplayState m_displayState = DisplayState::NORMAL;
    Ref<Container> m_overlay;
    std::weak_ptr<DisplayObject> m_focus;
    bool m_dirty = true;
    // Since the damage was last taken: where the objects that changed lay, and the objects themselves.
    std::vector<Rect> m_formerAreas;
    std::vector<std::weak_ptr<DisplayObject>> m_changed;
    bool m_wholeIsDamaged = true;
    bool m_rendering = false;
    // Which of those changed while the stage was being painted.
    std::vector<std::size_t> m_changedWhileRendering;
    std::optional<Matrix> m_lastView;
    std::uint64_t m_paintings = 0;
    // The round of pictures in which a painting of changes last went through to its end. The first in each
    // round passes over nothing, so that every picture on show counts as drawn in that round; so does the
    // one after a painting that broke off.
    std::optional<int> m_roundOfChanges;
    // Where a frame lists its moving clips, kept so that a frame allocates nothing for it.
    std::vector<Clip*> m_moving;
};

} // namespace plumwick
