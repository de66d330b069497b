#pragma once

#include "CommonControl/ZmFrameDialog.h"

#include <QMap>
#include <QScopedPointer>
#include <QString>

namespace Ui {
class LanguageSelectView;
}

// The modal language dialog: lists the languages of "language.ini" beside the executable,
// preselects the current one and, on OK, stores a changed choice as "CurrentLanguage" in the
// language property list and emits LanguageChangeCloseService(), on which the main window restarts
// the program so that the start-up loader installs the new translation.
class LanguageSelectView : public ZmFrameDialog
{
    Q_OBJECT
public:
    explicit LanguageSelectView(QWidget *parent = nullptr);
    ~LanguageSelectView() override;

    // The form a stored display name is listed in: "italiano" becomes "Italiano", and a name
    // holding "fran" gets every "f" capitalised.
    static QString ShownName(const QString &stored);
    // The reverse of ShownName for the text of the list.
    static QString StoredName(const QString &shown);

    // The language key the dialog regards as current.
    QString CurrentKey() const { return m_strCurrentKey; }

    // Closes every window and starts this program again without arguments. The main window calls
    // it after it has stopped its own threads.
    static void newProcess();

signals:
    void LanguageChangeCloseService();

public slots:
    void SlotWriteText();

private:
    void InitView();
    void InitCombox();

    const QScopedPointer<Ui::LanguageSelectView> ui;
    QMap<QString, QString> m_mapLanguage; // language key -> display name, in key order
    QString m_strCurrentKey;
};
