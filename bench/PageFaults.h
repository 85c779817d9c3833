#pragma once
// Minor page faults of the calling thread so far. Taken around a timed call they count the pages
// it touched for the first time (a fresh heap, new back buffers, pages the allocator gave back
// since): a cost in CPU time that instruction counts do not show.

#include <sys/resource.h>

namespace page_faults
{

inline long Minor()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

} // namespace page_faults
