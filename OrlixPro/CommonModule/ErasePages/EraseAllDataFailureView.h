#pragma once

#include "UI_Framework/CCustomWidget.h"

#include <QScopedPointer>

namespace Ui {
class EraseAllDataFailureView;
}

// The result page of an erase run that failed or that the user stopped, shared by the four erase
// features: a title, the two steps of an erase with a status picture each, what may not have been
// erased, a help link and Home. The set-up functions choose the state; the last call wins, except
// that the help link, once a stop set-up hid it, stays hidden.
class EraseAllDataFailureView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit EraseAllDataFailureView(QWidget *parent = nullptr);
    ~EraseAllDataFailureView() override;

    // The argument of each set-up tells whether the fill row ("Fill the empty space on the device")
    // is listed.
    void initEraseFailureView(bool withFill);
    void initFillFailureView(bool withFill);
    void initEraseStopView(bool withFill);
    void initFillStopView(bool withFill);

    // The address the help link opens, below the maker's main site.
    static QUrl FaqUrl();

signals:
    void SignalSwitchPage(int page);

public slots:
    // Opens the technical FAQ page; the link's own target is not used.
    void slotWhyFialed(QString url);
    void TestClickedToHome();

private:
    void SetUp(const QString &title, const QString &leftImage, bool deletionDone, bool withFill);

    const QScopedPointer<Ui::EraseAllDataFailureView> ui;
};
