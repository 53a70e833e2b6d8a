#pragma once

#include "framework/enums/EAlign.h"
#include "runtime/display/Clip.h"

namespace plumwick {

// One interface of the GUI manager. It is drawn for the reference size, and keeps to its side or corner of a
// stage of any other size.
class CInterfaceObject : public Clip {
public:
    explicit CInterfaceObject(Stage* mainStage = nullptr, EAlign::Code fullscreenPosition = EAlign::NONE)
        : m_mainStage(mainStage), m_fullscreenPosition(fullscreenPosition)
    {}

    // Takes its place from the manager's offsets.
    virtual void applyFullscreen();
    virtual void zoomIn() {}
    virtual void zoomOut() {}

    Stage* mainStage() const { return m_mainStage; }
    EAlign::Code fullscreenPosition() const { return m_fullscreenPosition; }

protected:
    Stage* m_mainStage;
    EAlign::Code m_fullscreenPosition;
};

} // namespace plumwick
