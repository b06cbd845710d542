#include "browsecounter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace {
std::atomic<int> browses{0};
}

// avahi's own types, as far as a call through them needs: the header comes
// with a development package a build does not otherwise need.
extern "C" {
struct AvahiClient;
struct AvahiPoll;
typedef int AvahiClientFlags;
typedef int AvahiClientState;
typedef void (*AvahiClientCallback)(AvahiClient *client, AvahiClientState state, void *userdata);

AvahiClient *avahi_client_new(const AvahiPoll *poll_api, AvahiClientFlags flags, AvahiClientCallback callback,
                              void *userdata, int *error)
{
    using Real = AvahiClient *(*)(const AvahiPoll *, AvahiClientFlags, AvahiClientCallback, void *, int *);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "avahi_client_new"));
    browses.fetch_add(1);
    if (!real) {
        // libcups only calls this when it was linked with avahi: not found is a broken setup.
        std::fprintf(stderr, "browsecounter: no avahi_client_new after this program's own\n");
        std::abort();
    }
    return real(poll_api, flags, callback, userdata, error);
}
}

int browseCount()
{
    return browses.load();
}
