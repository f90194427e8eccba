# The Java side. The virtual machine, the compiler and jni.h all come from one JDK, since a machine may have several.

file(GLOB debianJdks /usr/lib/jvm/java-17-openjdk-*)
find_path(JDK bin/javac HINTS ${debianJdks} ENV JAVA_HOME NO_DEFAULT_PATH REQUIRED)

add_library(Jni INTERFACE)
target_include_directories(Jni SYSTEM INTERFACE "${JDK}/include" "${JDK}/include/linux")

# Compiles every source under the current folder's FOLDER into the build folder's NAME, after the targets that follow.
function(add_java_classes name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.java")
    set(classes "${PROJECT_BINARY_DIR}/${name}.d")
    list(TRANSFORM ARGN REPLACE ".+" "${PROJECT_BINARY_DIR}/\\0.d" OUTPUT_VARIABLE used)
    list(TRANSFORM used APPEND "/stamp" OUTPUT_VARIABLE stamps)
    string(JOIN ":" path "${classes}" ${used})
    # Joining strings the modern way costs 30 ms the first time, which is before the first frame.
    add_custom_command(OUTPUT "${classes}/stamp"
                       COMMAND "${CMAKE_COMMAND}" -E rm -rf "${classes}"
                       COMMAND "${JDK}/bin/javac" -encoding UTF-8 -Xlint:all,-path -Werror -XDstringConcat=inline
                               -cp "${path}" -d "${classes}" ${sources}
                       COMMAND "${CMAKE_COMMAND}" -E touch "${classes}/stamp"
                       DEPENDS ${sources} ${stamps} ${ARGN} COMMENT "Compiling ${name}" VERBATIM)
    add_custom_target(${name} ALL DEPENDS "${classes}/stamp")
endfunction()
