// openpty and forkpty, which every system has but each declares in a header of its own.
#pragma once

#if __has_include(<pty.h>)
#include <pty.h>  // glibc, musl
#elif __has_include(<util.h>)
#include <util.h>  // macOS, NetBSD, OpenBSD
#else
#include <libutil.h>  // FreeBSD, DragonFly
#endif
