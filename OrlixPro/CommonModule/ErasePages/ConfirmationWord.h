#pragma once

#include <QLatin1String>
#include <QString>

// The word the user types to confirm an erase (Erase All Data's confirmation page and the record
// erases' EraseSafeConfirm): the interface language's translation of "delete", or the English word
// "delete" in every language, so that a keyboard without the translation's letters is no dead end.
// Letter case and blanks around the word do not count.
inline bool IsConfirmationWord(const QString &typed, const QString &translated)
{
    const QString word = typed.simplified();
    return word.compare(translated, Qt::CaseInsensitive) == 0
        || word.compare(QLatin1String("delete"), Qt::CaseInsensitive) == 0;
}
