# The installed libraries that we call. tools/packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt libcrypto libcurl minizip sqlite3 tinyxml2)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
find_library(LITEHTML litehtml REQUIRED)
find_program(FLATC flatc REQUIRED)
