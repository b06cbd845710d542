#pragma once

#include <QString>

class QLabel;

// The error image a caption carries for a conflict or invalid input, and the
// one way to take it off again. A caption holds at most one mark, and taking
// it off gives back the caption exactly as it was.
class ErrorMark
{
public:
    // The rich-text fragment appended to a caption.
    static QString fragment();
    // The caption text without the mark.
    static QString removedFrom(const QString &text);
    static void append(QLabel *label);
    static void remove(QLabel *label);
    // The mark's message, the caption's tool tip. A keyboard user cannot
    // point at the mark: while there is a message the caption is also a
    // stop of Tab that shows it, and screen readers tell it as the caption's
    // description. An empty message takes the tip and the stop away.
    static void setMessage(QLabel *label, const QString &message);
};
