#pragma once

#include <exception>

/// A byte stream ran out of bytes or room, or met a value that its message does not allow.
struct biosexception : std::exception {
    enum BIOSEXCEPTION_CODE { READ_PAST_END = 1, NO_ROOM = 2, OUT_OF_RANGE = 3 };

    explicit biosexception(BIOSEXCEPTION_CODE code) : code(code) {}
    const char* what() const noexcept override { return "the message does not fit its format"; }

    BIOSEXCEPTION_CODE code;
};

/// A received string or list is longer than the field that it is meant for.
struct pxproexception : std::exception {
    static constexpr int TOO_LONG = 2;

    const char* what() const noexcept override { return "a string or list is too long for its field"; }

    int code = TOO_LONG;
};

[[noreturn]] inline void throw_error()
{
    throw biosexception(biosexception::NO_ROOM);
}
