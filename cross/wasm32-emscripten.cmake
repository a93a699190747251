# Debian's emscripten, for WebAssembly (wasm32): its own platform file, with the programs run
# under Node.js. Its C library has no floating-point exception flags and its long double is
# binary128, so the calculation takes the portable extended type there.
set(CMAKE_CROSSCOMPILING_EMULATOR node)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# Exceptions thrown and caught as in C++ (emscripten's default aborts at a throw); memory that
# grows as a test needs it, and a stack of 1 MiB, for WebAssembly does not catch an overflow of
# its 64 KiB default; the exit status for ctest; the functions' names in a trace. Build it as
# Release: with DWARF (RelWithDebInfo) emscripten optimises its output less, and warns so.
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sALLOW_MEMORY_GROWTH=1 -sSTACK_SIZE=1048576 -sEXIT_RUNTIME=1 --profiling-funcs")
