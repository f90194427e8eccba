#pragma once

#include <memory>

namespace vela2d {

/// Gives `T` a `getInstance()`: the one object is made on first use, its `init()` runs if it has one (and may itself
/// ask for the instance), and it is never destroyed, so a worker thread that outlives `main` cannot find it gone.
/// The first use must not race with another thread's.
///
///     class CellWait : public Cell, public vela2d::Singleton<CellWait> { ... };
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance()
    {
        if (!instance) {
            instance = std::construct_at(std::allocator<T>().allocate(1));
            if constexpr (requires { instance->init(); })
                instance->init();
        }
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance = nullptr;
};

} // namespace vela2d
