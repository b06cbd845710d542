/*
 * Splits a locale name at "_" and "." to get its language, then tests for English or the C locale.
 */
#include "localelanguage.h"

QString localeLanguage(const QString &localeName)
{
    return localeName.section(QLatin1Char('_'), 0, 0);
}

bool isEnglishLocale(const QString &localeName)
{
    // "C.UTF-8" is the C locale too.
    const QString language = localeLanguage(localeName).section(QLatin1Char('.'), 0, 0);
    return language == QLatin1String("en") || language == QLatin1String("C") || language == QLatin1String("POSIX");
}
