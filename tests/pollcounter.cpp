/*
 * Counts each thread's poll calls by defining poll itself and forwarding every call to the next
 * poll in symbol lookup order; threadPollCount reads the calling thread's count.
 */
#include "pollcounter.h"

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <poll.h>

namespace {
thread_local int polls = 0;
}

extern "C" int poll(struct pollfd *fds, nfds_t count, int timeout)
{
    using Real = int (*)(struct pollfd *, nfds_t, int);
    // Looked up once, on the first call from any thread; without a next poll the process aborts
    // rather than calling through a null pointer.
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "poll"));
    if (!real) {
        std::fprintf(stderr, "pollcounter: no poll after this program's own\n");
        std::abort();
    }
    ++polls;
    return real(fds, count, timeout);
}

int threadPollCount()
{
    return polls;
}
