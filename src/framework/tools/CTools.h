#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace plumwick {

class Container;
class DisplayObject;

// Small general tools for numbers, lists and display containers.
class CTools {
public:
    // From `min` up to, but not including, `max`.
    static int randomInt(int min, int max);
    // The same with the maximum first.
    static int getRandValue(int max, int min) { return randomInt(min, max); }
    // -1 or 1 with equal chance. It is no ordering, so it must not be given to std::sort.
    static int randomSortFunction();
    // A decimal text made of the time and a random number, which is distinct in practice.
    static std::string randomId();

    // `b` at t = 0 and `a` at t = 1.
    static double linearInterpol(double a, double b, double t) { return b + t * (a - b); }
    // A half goes upwards, so -2.5 gives -2.
    static double RoundNumber(double number, int digits = 0);

    // Empties the container, and disposes of each child that is `Disposable`.
    static void removeChildren(Container* container);
    // Stops every clip inside the object, at any depth, but not the object itself.
    static void stopChildren(DisplayObject* object);

    template <class T>
    static void clearArray(std::vector<T>& list)
    {
        list.clear();
    }

    // Records and JSON values hold their parts by value, so their copies are deep.
    template <class T>
    static T cloneObject(const T& object)
    {
        return object;
    }

    // The first element whose field equals the value, or nothing.
    template <class T, class Value, class Field>
    static const T* getArrayItemFromId(const std::vector<T>& list, const Value& value, Field T::*field)
    {
        const auto found = std::ranges::find(list, value, field);
        return found != list.end() ? &*found : nullptr;
    }

    template <class T, class Value>
    static const T* getArrayItemFromId(const std::vector<T>& list, const Value& value)
    {
        return getArrayItemFromId(list, value, &T::id);
    }

    // The pointers or optionals of the list that hold something, but for those at the excluded indices.
    template <class T>
    static std::vector<T> removeObjectNull(const std::vector<T>& list,
                                           const std::vector<std::size_t>& excluded = {})
    {
        std::vector<T> kept;
        for (std::size_t index = 0; index < list.size(); ++index) {
            if (list[index] && std::ranges::find(excluded, index) == excluded.end()) {
                kept.push_back(list[index]);
            }
        }
        return kept;
    }
};

} // namespace plumwick
