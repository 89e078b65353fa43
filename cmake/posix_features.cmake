# Calls that Linux has but POSIX.1-2008 does not, looked for once here: each one found is a
# definition TORVIN_HAVE_<CALL>, and the one place that makes the call has a POSIX fallback.
# Setting the variable OFF on the command line builds the fallback instead (CI's clang and
# libc++ build does, so that the fallbacks are built and tested).
if(WIN32)
  return()
endif()
include(CheckCXXSymbolExists)

# A temporary file opened close-on-exec at once: POSIX.1-2024; glibc, macOS 10.12, the BSDs.
# Fallback: mkstemp, then FD_CLOEXEC (saving maze files).
check_cxx_symbol_exists(mkostemp "stdlib.h;unistd.h" TORVIN_HAVE_MKOSTEMP)
# A rename that never replaces (RENAME_NOREPLACE): Linux 3.15 and glibc 2.28. Fallback: where a
# file system makes no hard links, a new file is written whole under its final name, created
# exclusively (saving maze files).
check_cxx_symbol_exists(renameat2 "stdio.h" TORVIN_HAVE_RENAMEAT2)

foreach(feature TORVIN_HAVE_MKOSTEMP TORVIN_HAVE_RENAMEAT2)
  if(${feature})
    add_compile_definitions(${feature})
  endif()
endforeach()
