// The report of a broken invariant.
#include "platform/invariant.h"

#include <cstdio>
#include <cstdlib>

void Zolm_check_failed(const char* condition, const char* text, const char* file, int line)
{
    // The message names place, text and condition, and stderr is flushed before abort so the
    // report is not lost.
    std::fprintf(stderr, "zolm-ec3: %s:%d: %s (check failed: %s)\n", file, line, text, condition);
    std::fflush(stderr);
    std::abort();
}
