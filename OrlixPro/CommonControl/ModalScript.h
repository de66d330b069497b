#pragma once

#include <QList>
#include <QString>

// Scripted answers for modal dialogs, for tests: a dialog that consults the script before its
// exec() takes the next queued answer, returns it at once without showing anything, and records
// what it would have shown. Each answer serves exactly one dialog. GUI thread only.
class ModalScript
{
public:
    struct Shown
    {
        QString dialog; // class name of the dialog
        QString title;
        QString text;
        int buttons = 0;
    };

    static void PushAnswer(int answer);
    static bool HasAnswer();
    // True (and *answer set) when an answer was queued; the answer is used up.
    static bool TakeAnswer(int *answer);
    static void RecordShown(const Shown &shown);
    static QList<Shown> ShownDialogs();
    // Drops queued answers and records.
    static void Reset();
};
