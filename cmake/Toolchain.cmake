# How everything here is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# Nothing overrides our symbols from outside, and a battle must come out the same on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -fno-semantic-interposition -ffp-contract=off)
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-w>) # Clang builds only the fuzzer; the warnings that count are g++'s

add_compile_options(-Wno-restrict) # g++ 12 raises it inside std::string, for sound code

set(PELLIQUO_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(PELLIQUO_SANITIZE)
    add_compile_options(-fsanitize=${PELLIQUO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized) # the instrumentation provokes false alarms
    add_link_options(-fsanitize=${PELLIQUO_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)
