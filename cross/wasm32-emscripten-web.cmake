# Debian's emscripten, for the web page's calculation (cross/web): as small as it comes, with
# WebAssembly's own exceptions (the calculation catches a failure where it happens, and every
# browser that runs the page has them) and no debugging names.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_FLAGS_INIT -fwasm-exceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fwasm-exceptions)
# Smallest: -Oz, where CMake's MinSizeRel would take -Os.
set(CMAKE_CXX_FLAGS_MINSIZEREL_INIT "-Oz -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT -Oz)
