// Invariant checks. They are compiled into the test and sanitizer builds
// (KNIGHTS_CHECKS) and cost nothing elsewhere: a failed check names itself and
// aborts, so a stress run stops at the fault.
#pragma once

#if defined(KNIGHTS_CHECKS) && KNIGHTS_CHECKS
#include <cstdio>
#include <cstdlib>
#define KNIGHTS_CHECK(condition, what)                                                                                 \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", __FILE__, __LINE__, what, #condition);          \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
#else
#define KNIGHTS_CHECK(condition, what) ((void)0)
#endif
