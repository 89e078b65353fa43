# Hardening, as Debian builds its packages (dpkg-buildflags with hardening=+all): a
# stack protector, fortified C library calls, format checks, and relocations made
# read-only once bound at start-up. Each only where the toolchain has it; not for
# Windows, whose MinGW would need libssp for the first two, nor for WebAssembly,
# whose C library has no stack guard and whose linker knows no relocations to protect.
if(WIN32 OR EMSCRIPTEN)
  return()
endif()
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

check_cxx_compiler_flag(-fstack-protector-strong TORVIN_HAS_STACK_PROTECTOR_STRONG)
if(TORVIN_HAS_STACK_PROTECTOR_STRONG)
  add_compile_options(-fstack-protector-strong)
endif()
# The format checks join the other warnings on TORVIN's own code.
target_compile_options(torvin_warnings INTERFACE -Wformat -Wformat-security)

# Fortified calls need optimisation, so not in Debug builds (the -O0 sanitizer build);
# nor in sanitized builds at all, which check the same calls better. Left as it is
# when the flags given (a distribution's CPPFLAGS) or the compiler itself set it.
if(NOT TORVIN_SANITIZE AND NOT TORVIN_FUZZ AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  set(CMAKE_REQUIRED_FLAGS -O2)
  check_cxx_source_compiles([[
    #ifdef _FORTIFY_SOURCE
    #error the compiler fortifies by itself
    #endif
    int main() { return 0; }]] TORVIN_COMPILER_LEAVES_FORTIFY_UNSET)
  unset(CMAKE_REQUIRED_FLAGS)
  if(TORVIN_COMPILER_LEAVES_FORTIFY_UNSET)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  endif()
endif()

check_linker_flag(CXX LINKER:-z,relro,-z,now TORVIN_HAS_BIND_NOW)
if(TORVIN_HAS_BIND_NOW)
  add_link_options(LINKER:-z,relro,-z,now)
endif()
