#pragma once
// Generic containers of the run-time: dynamic arrays and a list of values of one type that
// tells its OnNotify event of every value added, removed or extracted.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Classes.h"
#include "SysUtils.h"

using Byte = std::uint8_t;

// A dynamic array; two arrays are equal when they hold equal elements in the same order.
template <class T>
using TArray = std::vector<T>;

// The generic list and its notifications live in their own namespace, beside the pointer list
// TList and the collections' notifications of Classes.h.
namespace Generics {

enum TCollectionNotification { cnAdded, cnRemoved, cnExtracted };

template <class T>
using TCollectionNotifyEvent = std::function<void(TObject* sender, const T& item, TCollectionNotification action)>;

// Values are compared with their operator== (arrays by their elements, pointers by identity).
// An index outside the list raises EArgumentOutOfRangeException "Argument out of range".
// Destroying the list notifies nobody: whoever listens may already be half gone.
template <class T>
class TList : public TObject {
public:
    TList() = default;

    int Count() const { return static_cast<int>(FItems.size()); }
    int Capacity() const { return static_cast<int>(FItems.capacity()); }
    // Below Count raises EArgumentOutOfRangeException.
    void SetCapacity(int capacity)
    {
        if (capacity < Count()) OutOfRange();
        if (capacity == Capacity()) return;
        std::vector<T> resized;
        resized.reserve(static_cast<size_t>(capacity));
        for (T& item : FItems) resized.push_back(std::move(item));
        FItems.swap(resized);
    }

    const T& Items(int index) const
    {
        CheckIndex(index, Count() - 1);
        return FItems[static_cast<size_t>(index)];
    }
    void SetItems(int index, const T& value)
    {
        CheckIndex(index, Count() - 1);
        T old = std::exchange(FItems[static_cast<size_t>(index)], value);
        Notify(old, cnRemoved);
        Notify(value, cnAdded);
    }

    int Add(const T& value)
    {
        FItems.push_back(value);
        Notify(value, cnAdded);
        return Count() - 1;
    }
    void Insert(int index, const T& value)
    {
        CheckIndex(index, Count());
        FItems.insert(FItems.begin() + index, value);
        Notify(value, cnAdded);
    }
    void Delete(int index)
    {
        CheckIndex(index, Count() - 1);
        T old = TakeAt(index);
        Notify(old, cnRemoved);
    }
    // Index the value had, -1 when absent.
    int Remove(const T& value)
    {
        const int index = IndexOf(value);
        if (index >= 0) Delete(index);
        return index;
    }
    // Takes the value out without it counting as removed; the value's default when absent.
    T Extract(const T& value)
    {
        const int index = IndexOf(value);
        if (index < 0) return T{};
        T old = TakeAt(index);
        Notify(old, cnExtracted);
        return old;
    }
    // Empties the list first, then notifies of each value in order.
    void Clear()
    {
        std::vector<T> old;
        old.swap(FItems);
        for (const T& item : old) Notify(item, cnRemoved);
    }
    int IndexOf(const T& value) const
    {
        for (size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i] == value) return static_cast<int>(i);
        return -1;
    }

    TCollectionNotifyEvent<T> OnNotify;

protected:
    virtual void Notify(const T& item, TCollectionNotification action)
    {
        if (OnNotify) OnNotify(this, item, action);
    }

private:
    [[noreturn]] static void OutOfRange() { throw EArgumentOutOfRangeException(L"Argument out of range"); }
    static void CheckIndex(int index, int last)
    {
        if (index < 0 || index > last) OutOfRange();
    }
    T TakeAt(int index)
    {
        T old = std::move(FItems[static_cast<size_t>(index)]);
        FItems.erase(FItems.begin() + index);
        return old;
    }

    std::vector<T> FItems;
};

}  // namespace Generics
