/*
 * Each wait is a listener on the stage's frame event that counts down and then removes itself. The
 * listener holds the wait's only lasting strong reference, while the handle holds a weak one, so
 * dropping a handle cancels nothing.
 */
#include "framework/tools/CWaiter.h"

#include "runtime/Application.h"
#include "runtime/display/Stage.h"

namespace plumwick {

// Lives for as long as its listener on the stage does.
class CWaiter::Wait : public Owner {
public:
    Wait(Stage& stage, const Container& container, int frames, Callback<> call)
        : m_stage(stage), m_container(container.lease()), m_framesLeft(frames), m_call(std::move(call))
    {}

    bool isPending() const { return m_call && !m_container.expired(); }

    void onFrame()
    {
        // For 3 frames, two only count down and the third calls.
        if (isPending() && m_framesLeft > 1) {
            --m_framesLeft;
            return;
        }
        // Taken out first, since `cancel` clears the member and may release this object;
        // afterwards only the local is used.
        const Callback<> call = isPending() ? m_call : Callback<>();
        cancel();
        call();
    }

    void cancel()
    {
        m_call = {};
        m_stage.unlisten(Stage::ENTER_FRAME, this);
    }

private:
    Stage& m_stage;
    Lease m_container;
    int m_framesLeft;
    Callback<> m_call;
};

CWaiter CWaiter::after(int frames, Callback<> call, const Container* container)
{
    Stage& stage = app().stage();
    if (container == nullptr) {
        // The container only bounds the wait's life; the frames are always counted on the stage.
        container = *scope != nullptr ? *scope : &stage;
    }
    const auto wait = std::make_shared<Wait>(stage, *container, frames, std::move(call));
    stage.listen(Stage::ENTER_FRAME, wait.get(), [wait] { wait->onFrame(); });

    CWaiter handle;
    handle.m_wait = wait;
    return handle;
}

void CWaiter::remove()
{
    if (const auto wait = m_wait.lock()) {
        wait->cancel();
    }
}

bool CWaiter::isPending() const
{
    const auto wait = m_wait.lock();
    return wait && wait->isPending();
}

} // namespace plumwick
