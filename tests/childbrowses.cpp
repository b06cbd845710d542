// Preloaded into the panel's child programs (LD_PRELOAD), not linked into
// any test: a counting avahi_client_new in front of avahi's, which libcups
// calls to begin each DNS-SD browse. Each call appends a line to the file
// that HALVANE_CHILD_BROWSES names: the program's name, then 1 when the
// system bus could be reached (a browse that an avahi-daemon on it answers,
// for up to a quarter of a second) or 0 when it could not (no browse can
// begin). Built without the sanitizers: the programs it goes into are not.
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// D-Bus addresses escape bytes as %XX.
std::string unescaped(const std::string &value)
{
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            out += char(std::strtol(value.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

bool connects(const std::string &path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;
    if (path.empty() || path.size() + offset >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool up = connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    close(fd);
    return up;
}

// Whether one of the system bus's addresses takes a connection; a transport
// other than a Unix socket counts as reachable.
bool systemBusReachable()
{
    const char *set = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    const std::string addresses = set ? set : "unix:path=/var/run/dbus/system_bus_socket";
    size_t from = 0;
    while (from <= addresses.size()) {
        size_t end = addresses.find(';', from);
        if (end == std::string::npos)
            end = addresses.size();
        const std::string address = addresses.substr(from, end - from);
        from = end + 1;
        if (address.empty())
            continue;
        if (address.compare(0, 5, "unix:") != 0)
            return true;
        const std::string pairs = address.substr(5);
        size_t at = 0;
        while (at <= pairs.size()) {
            size_t stop = pairs.find(',', at);
            if (stop == std::string::npos)
                stop = pairs.size();
            const std::string pair = pairs.substr(at, stop - at);
            at = stop + 1;
            if (pair.compare(0, 5, "path=") == 0 && connects(unescaped(pair.substr(5)), false))
                return true;
            if (pair.compare(0, 9, "abstract=") == 0 && connects(unescaped(pair.substr(9)), true))
                return true;
        }
    }
    return false;
}

void note(bool reachable)
{
    const char *path = std::getenv("HALVANE_CHILD_BROWSES");
    if (!path || !*path)
        return;
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%s %d\n", program_invocation_short_name, reachable ? 1 : 0);
    const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    // One write per line: lines of programs running at once stay whole.
    if (write(fd, line, size_t(length)) != length)
        std::fputs("childbrowses: the line was not written\n", stderr);
    close(fd);
}

} // namespace

// avahi's own types, as far as a call through them needs.
extern "C" {
struct AvahiClient;
struct AvahiPoll;
typedef int AvahiClientFlags;
typedef void (*AvahiClientCallback)(AvahiClient *client, int state, void *userdata);

__attribute__((visibility("default"))) AvahiClient *avahi_client_new(const AvahiPoll *poll_api, AvahiClientFlags flags,
                                                                      AvahiClientCallback callback, void *userdata,
                                                                      int *error)
{
    using Real = AvahiClient *(*)(const AvahiPoll *, AvahiClientFlags, AvahiClientCallback, void *, int *);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "avahi_client_new"));
    const int saved = errno;
    note(systemBusReachable());
    errno = saved;
    if (!real) {
        std::fputs("childbrowses: no avahi_client_new after this library's own\n", stderr);
        std::abort();
    }
    return real(poll_api, flags, callback, userdata, error);
}
}
