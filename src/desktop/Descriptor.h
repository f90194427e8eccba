#pragma once

#include <unistd.h>

#include <utility>

namespace desktop {

/// An open file or pipe, closed by scope.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor other)
    {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor()
    {
        if (number >= 0)
            close(number);
    }

    int get() const { return number; }

private:
    int number;
};

} // namespace desktop
