#pragma once

#include "runtime/display/Container.h"

#include <memory>
#include <string>

namespace plumwick {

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
    void requestDrawing() { m_dirty = true; }
    // Paints the screen through `view`, which maps its pixels to the painter's.
    void render(Painter& painter, const Matrix& view);

protected:
    void onChanged() override { m_dirty = true; }

private:
    PixelSize m_screenSize;
    int m_frameRate = FRAMES_PER_SECOND;
    DisplayState m_displayState = DisplayState::NORMAL;
    Ref<Container> m_overlay;
    std::weak_ptr<DisplayObject> m_focus;
    bool m_dirty = true;
};

} // namespace plumwick
