#pragma once

// A CUPS outcome by name, for tests that compare what came of a request.

#include "cupsaction.h"

#include <QString>

inline QString outcomeName(CupsOutcome outcome)
{
    switch (outcome) {
    case CupsOutcome::Answered:
        return QStringLiteral("answered");
    case CupsOutcome::NoAnswer:
        return QStringLiteral("no answer");
    case CupsOutcome::Refused:
        return QStringLiteral("refused");
    case CupsOutcome::NotPpd:
        return QStringLiteral("not a PPD");
    }
    return QString();
}
