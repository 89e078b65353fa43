# Cross-compiling for 64-bit Windows with MinGW-w64 (the posix threads variant, which
# C++20's threads and <filesystem> need); programs are linked statically so that only
# system DLLs remain.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TORVIN_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TORVIN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TORVIN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TORVIN_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TORVIN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s")
set(ZLIB_USE_STATIC_LIBS ON)  # libz.a, not the import library of zlib1.dll

# Tests and tools built for Windows run here under Wine.
find_program(TORVIN_WINE wine)
if(TORVIN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TORVIN_WINE})
endif()
