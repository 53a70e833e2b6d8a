#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace plumwick {

// The single objects of one application: made on first use, destroyed in reverse order when it ends.
class Singles {
public:
    Singles() = default;
    Singles(const Singles&) = delete;
    Singles& operator=(const Singles&) = delete;
    ~Singles() { clear(); }

    void* find(std::type_index type) const;
    void* add(std::type_index type, std::shared_ptr<void> object);
    void clear();

    // Those of the running application.
    static Singles& current();

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    std::vector<Entry> m_entries;
};

// The application's one T: the body of every `getInstance`.
template <class T>
T& single()
{
    Singles& singles = Singles::current();
    void* object = singles.find(typeid(T));
    return *static_cast<T*>(object != nullptr ? object : singles.add(typeid(T), std::make_shared<T>()));
}

// The one T if it exists. Destructors use this, so as not to bring a single object back to life.
template <class T>
T* existingSingle()
{
    return static_cast<T*>(Singles::current().find(typeid(T)));
}

void refuseSecond(std::type_index type, std::string_view message);

// For the constructor of a single object: throws std::logic_error with the message when one T exists.
template <class T>
void refuseSecond(std::string_view message)
{
    refuseSecond(typeid(T), message);
}

} // namespace plumwick
