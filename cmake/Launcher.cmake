# The script `launch`, and the target `playable`: all that it needs.

if(PELLIQUO_SANITIZE MATCHES address)
    # The C++ library comes along, since the sanitizer looks for its way of throwing when it is loaded.
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libasan.so OUTPUT_VARIABLE asan
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(SANITIZER_RUNTIME "${asan} libstdc++.so.6")
elseif(PELLIQUO_SANITIZE MATCHES thread)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libtsan.so OUTPUT_VARIABLE SANITIZER_RUNTIME
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
configure_file(cmake/launch.in launch @ONLY)

add_custom_target(playable)
add_dependencies(playable pelliquo pelliquo-server classes assets)
