#include "queuedefaults.h"

#include "cupsaction.h"
#include "cupsdestinations.h"

#include <QByteArray>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// What libcups asks of one destination, and the attributes it takes under
// their own names; of the others only the "-default" ones count.
const char *const askedAttributes[] = {
    "auth-info-required", "device-uri", "job-sheets-default", "marker-change-time", "marker-colors",
    "marker-high-levels", "marker-levels", "marker-low-levels", "marker-message", "marker-names", "marker-types",
    "printer-commands", "printer-defaults", "printer-info", "printer-is-accepting-jobs", "printer-is-shared",
    "printer-is-temporary", "printer-location", "printer-make-and-model", "printer-mandatory-job-attributes",
    "printer-name", "printer-state", "printer-state-change-time", "printer-state-reasons", "printer-type",
    "printer-uri-supported"};
const char *const namedAttributes[] = {
    "auth-info-required", "device-uri", "marker-change-time", "marker-colors", "marker-high-levels",
    "marker-levels", "marker-low-levels", "marker-message", "marker-names", "marker-types", "printer-commands",
    "printer-info", "printer-is-shared", "printer-is-temporary", "printer-make-and-model",
    "printer-mandatory-job-attributes", "printer-state", "printer-state-change-time", "printer-type",
    "printer-is-accepting-jobs", "printer-location", "printer-state-reasons", "printer-uri-supported"};

// libcups compares names so: ASCII letters without case, whatever the locale.
int compareWithoutCase(const char *a, const char *b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (; *a && *b; ++a, ++b) {
        if (lower(*a) != lower(*b))
            return lower(*a) < lower(*b) ? -1 : 1;
    }
    return *a ? 1 : *b ? -1 : 0;
}

bool isNamed(const char *name)
{
    for (const char *named : namedAttributes) {
        if (std::strcmp(name, named) == 0)
            return true;
    }
    return false;
}

bool isNumber(ipp_tag_t tag)
{
    return tag == IPP_TAG_INTEGER || tag == IPP_TAG_ENUM || tag == IPP_TAG_BOOLEAN || tag == IPP_TAG_RANGE;
}

// An attribute's values as libcups writes them into an option: one string as
// it is; else each value (a string's blanks, quotes and backslashes escaped)
// joined by commas, within libcups's 2 KiB.
QByteArray optionValue(ipp_attribute_t *attribute)
{
    const ipp_tag_t tag = ippGetValueTag(attribute);
    const int count = ippGetCount(attribute);
    if (count == 1 && !isNumber(tag))
        return QByteArray(ippGetString(attribute, 0, nullptr));
    char buffer[2048];
    char *at = buffer;
    char *const end = buffer + sizeof buffer - 1;
    for (int i = 0; i < count && at < end; ++i) {
        if (i)
            *at++ = ',';
        const size_t room = size_t(end - at + 1);
        switch (tag) {
        case IPP_TAG_INTEGER:
        case IPP_TAG_ENUM:
            std::snprintf(at, room, "%d", ippGetInteger(attribute, i));
            break;
        case IPP_TAG_BOOLEAN:
            std::snprintf(at, room, "%s", ippGetBoolean(attribute, i) ? "true" : "false");
            break;
        case IPP_TAG_RANGE: {
            int upper = 0;
            const int lower = ippGetRange(attribute, i, &upper);
            if (lower == upper)
                std::snprintf(at, room, "%d", lower);
            else
                std::snprintf(at, room, "%d-%d", lower, upper);
            break;
        }
        default:
            for (const char *value = ippGetString(attribute, i, nullptr); value && *value && at < end;) {
                if (std::strchr(" \t\n\\'\"", *value)) {
                    if (at >= end - 1)
                        break;
                    *at++ = '\\';
                }
                *at++ = *value++;
            }
            *at = '\0';
            break;
        }
        at += std::strlen(at);
    }
    *at = '\0';
    return QByteArray(buffer);
}

// One printer of the answer, as libcups makes a destination of it.
struct Printer
{
    const char *name = nullptr;
    int count = 0;
    cups_option_t *options = nullptr;

    void take(ipp_attribute_t *attribute)
    {
        const ipp_tag_t tag = ippGetValueTag(attribute);
        const char *attributeName = ippGetName(attribute);
        if (!attributeName
            || !(isNumber(tag) || tag == IPP_TAG_TEXT || tag == IPP_TAG_TEXTLANG || tag == IPP_TAG_NAME
                 || tag == IPP_TAG_NAMELANG || tag == IPP_TAG_KEYWORD || tag == IPP_TAG_URI))
            return;
        if (isNamed(attributeName)) {
            count = cupsAddOption(attributeName, optionValue(attribute).constData(), count, &options);
            return;
        }
        if (std::strcmp(attributeName, "printer-name") == 0 && tag == IPP_TAG_NAME) {
            name = ippGetString(attribute, 0, nullptr);
            return;
        }
        const char *suffix = std::strstr(attributeName, "-default");
        if (!suffix || std::strncmp(attributeName, "notify-", 7) == 0
            || std::strncmp(attributeName, "print-quality-", 14) == 0
            || !(tag == IPP_TAG_BOOLEAN || tag == IPP_TAG_ENUM || tag == IPP_TAG_INTEGER || tag == IPP_TAG_KEYWORD
                 || tag == IPP_TAG_NAME || tag == IPP_TAG_RANGE))
            return;
        const QByteArray option = QByteArray(attributeName, int(suffix - attributeName)).left(1023);
        // The first media wins.
        if (compareWithoutCase(option.constData(), "media") != 0 || !cupsGetOption("media", count, options))
            count = cupsAddOption(option.constData(), optionValue(attribute).constData(), count, &options);
    }
};

bool isBlank(char c)
{
    return c == ' ' || c == '\f' || c == '\n' || c == '\r' || c == '\t' || c == '\v';
}

// The next line with something on it, as libcups reads a line of a
// configuration file (cupsFileGetConf: a comment and the blanks around it
// stripped, the first word in line, the rest in value, null when none), but
// a line at a time, so that reading stops past the cap. False at the end.
bool nextLine(cups_file_t *file, char *line, size_t size, char **value, bool *pastCap)
{
    *value = nullptr;
    while (cupsFileGets(file, line, size)) {
        if (cupsFileTell(file) > QueueDefaults::lpoptionsFileCap) {
            *pastCap = true;
            return false;
        }
        // Only the first "#" counts, quoted by a backslash or not.
        if (char *hash = std::strchr(line, '#')) {
            if (hash > line && hash[-1] == '\\') {
                std::memmove(hash - 1, hash, std::strlen(hash) + 1);
            } else {
                while (hash > line && isBlank(hash[-1]))
                    --hash;
                *hash = '\0';
            }
        }
        char *at = line;
        while (isBlank(*at))
            ++at;
        std::memmove(line, at, std::strlen(at) + 1);
        if (!line[0])
            continue;
        for (at = line; *at && !isBlank(*at); ++at) {
        }
        while (isBlank(*at))
            *at++ = '\0';
        if (*at) {
            *value = at;
            for (at += std::strlen(at) - 1; at > *value && isBlank(*at); --at)
                *at = '\0';
        }
        return true;
    }
    return false;
}

// The options of the queue's own line (no instance) in one lpoptions file,
// added over the ones given: its first such line, as libcups takes it. Only a
// regular file is read (a pipe or a device may never end; /dev/null is empty
// all the same), and none past the cap: false then, nothing is known of it.
bool applyLpoptionsFile(const QByteArray &path, const QByteArray &queue, int *count, cups_option_t **options)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return true;
    struct stat info;
    cups_file_t *file = nullptr;
    // libcups's own reader, compressed files and all.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !(file = cupsFileOpenFd(fd, "r"))) {
        ::close(fd);
        return true;
    }
    bool pastCap = false;
    char line[8192];
    char *rest = nullptr;
    while (nextLine(file, line, sizeof line, &rest, &pastCap)) {
        if ((compareWithoutCase(line, "dest") != 0 && compareWithoutCase(line, "default") != 0) || !rest)
            continue;
        // "Dest NAME[/INSTANCE] OPTIONS"
        char *name = rest;
        char *at = name;
        while (*at && *at != '/' && !std::isspace(static_cast<unsigned char>(*at)))
            ++at;
        const bool instance = *at == '/';
        while (*at && !std::isspace(static_cast<unsigned char>(*at)))
            ++at;
        if (*at)
            *at++ = '\0';
        if (instance)
            *std::strchr(name, '/') = '\0';
        if (instance || compareWithoutCase(name, queue.constData()) != 0)
            continue;
        *count = cupsParseOptions(at, *count, options);
        break;
    }
    cupsFileClose(file);
    return !pastCap;
}

// Where libcups looks for the user's file: HOME, else the account's folder.
bool findHome(QByteArray *home)
{
    if (qEnvironmentVariableIsSet("HOME")) {
        *home = qgetenv("HOME");
        return true;
    }
    struct passwd entry;
    struct passwd *found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) != 0 || !found)
        return false;
    *home = QByteArray(found->pw_dir);
    return true;
}

} // namespace

QueueDefaults::QueueDefaults(CupsAction &action, const QString &queue)
{
    // On the action that ran lpoptions: the same server and bounds, the
    // answer read whole under its cap, and no wait again once CUPS gave no
    // answer in it.
    const QByteArray name = queue.toUtf8();
    char uri[1024];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", action.server().port,
                     "/printers/%s", name.constData());
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(sizeof askedAttributes / sizeof *askedAttributes), nullptr, askedAttributes);
    ipp_t *response = action.ask(request);
    if (!response)
        return;

    // Each printer of the answer; the first by name stands, as in libcups.
    Printer chosen;
    for (ipp_attribute_t *attribute = ippFirstAttribute(response); attribute;) {
        if (ippGetGroupTag(attribute) != IPP_TAG_PRINTER) {
            attribute = ippNextAttribute(response);
            continue;
        }
        Printer printer;
        for (; attribute && ippGetGroupTag(attribute) == IPP_TAG_PRINTER; attribute = ippNextAttribute(response))
            printer.take(attribute);
        if (printer.name && (!chosen.name || compareWithoutCase(printer.name, chosen.name) <= 0))
            std::swap(printer, chosen);
        cupsFreeOptions(printer.count, printer.options);
    }
    m_found = chosen.name != nullptr;
    m_count = chosen.count;
    m_options = chosen.options;
    ippDelete(response);

    if (!m_found) {
        // An answer without the queue (an error, a queue gone) says "not
        // found" only when a fresh listing lacks it too: asked anew (the
        // action's own listing came before lpoptions), on a connection of
        // its own.
        CupsAction again(action.shared());
        const CupsDestinations destinations(again);
        m_answered = destinations.answered() && !destinations.contains(queue);
        return;
    }
    const QByteArray serverRoot = qEnvironmentVariableIsSet("CUPS_SERVERROOT") ? qgetenv("CUPS_SERVERROOT")
                                                                               : QByteArray("/etc/cups");
    QByteArray home;
    m_answered = applyLpoptionsFile(serverRoot + "/lpoptions", name, &m_count, &m_options)
        && (!findHome(&home) || applyLpoptionsFile(home + "/.cups/lpoptions", name, &m_count, &m_options));
}

QueueDefaults::~QueueDefaults()
{
    cupsFreeOptions(m_count, m_options);
}

bool QueueDefaults::hold(const QString &optionText) const
{
    cups_option_t *wanted = nullptr;
    const int count = cupsParseOptions(optionText.toUtf8().constData(), 0, &wanted);
    bool held = true;
    for (int i = 0; i < count && held; ++i) {
        const char *value = cupsGetOption(wanted[i].name, m_count, m_options);
        held = value && strcasecmp(value, wanted[i].value) == 0;
    }
    cupsFreeOptions(count, wanted);
    return held;
}

QHash<QString, QString> QueueDefaults::options() const
{
    QHash<QString, QString> options;
    for (int i = 0; i < m_count; ++i)
        options.insert(QString::fromUtf8(m_options[i].name), QString::fromUtf8(m_options[i].value));
    return options;
}
