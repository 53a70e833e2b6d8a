#pragma once

#include <functional>
#include <utility>

namespace plumwick {

void registerClassWide(std::function<void()> reset);

// Gives every class-wide value its initial value again. The application does this as it ends.
void resetClassWideValues();

// A changeable static member that starts afresh with every application, so that one process can stop the
// game and start it again.
//
//     static inline ClassWide<bool> enabled{true};
template <class T>
class ClassWide {
public:
    // Starts value-initialised, which also suits types that cannot be copied.
    ClassWide() : m_value()
    {
        registerClassWide([this] { m_value = T(); });
    }
    explicit ClassWide(T initial) : m_value(initial)
    {
        registerClassWide([this, initial] { m_value = initial; });
    }
    ClassWide(const ClassWide&) = delete;
    ClassWide& operator=(const ClassWide&) = delete;

    ClassWide& operator=(T value)
    {
        m_value = std::move(value);
        return *this;
    }

    operator const T&() const { return m_value; }
    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    T m_value;
};

} // namespace plumwick
