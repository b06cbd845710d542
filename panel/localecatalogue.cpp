/*
 * Maps a locale name to a translation resource by its language, through a fixed table of six
 * languages.
 */
#include "localecatalogue.h"

#include "localelanguage.h"

QString catalogueForLocaleName(const QString &localeName)
{
    static const struct { const char *code; const char *catalogue; } catalogues[] = {
        {"en", ":/strings/english"}, {"fr", ":/strings/french"},
        {"de", ":/strings/german"},  {"it", ":/strings/italian"},
        {"pt", ":/strings/portuguese"}, {"es", ":/strings/spanish"},
    };
    const QString language = localeLanguage(localeName);
    for (const auto &entry : catalogues) {
        if (language == QLatin1String(entry.code))
            return QString::fromLatin1(entry.catalogue);
    }
    // Any other language, an empty one included, falls back to English.
    return QStringLiteral(":/strings/english");
}
