#pragma once

#include <concepts>
#include <memory>
#include <utility>

/// An object that counts its own references, so that they can be handed to a plug-in and back, and that is freed by
/// the side that made it. Main thread only.
class RefCount {
public:
    RefCount() = default;
    RefCount(const RefCount&) = delete;
    RefCount& operator=(const RefCount&) = delete;
    virtual ~RefCount() = default;
    virtual void OnDestroy() { std::default_delete<RefCount>()(this); }

    void UpRefs() { ++references; }
    void DownRefs()
    {
        if (--references == 0)
            OnDestroy();
    }

private:
    int references = 0;
};

/// A counted reference to a `RefCount`, or to nothing.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(const RefPtr& other) : RefPtr(other.object) {}
    template <std::derived_from<T> Derived>
    RefPtr(const RefPtr<Derived>& other) : RefPtr(other.get())
    {
    }
    RefPtr& operator=(RefPtr other)
    {
        std::swap(object, other.object);
        return *this;
    }
    ~RefPtr()
    {
        if (object)
            object->DownRefs();
    }

    static RefPtr make() { return RefPtr(std::make_unique<T>().release()); }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }

private:
    explicit RefPtr(T* object) : object(object)
    {
        if (object)
            object->UpRefs();
    }

    T* object = nullptr;
};
