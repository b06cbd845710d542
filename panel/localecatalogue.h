#pragma once

#include <QString>

// The compiled-in translation catalogue for a locale name; English for any
// language the panel has no catalogue of.
QString catalogueForLocaleName(const QString &localeName);
