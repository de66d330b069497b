#pragma once

#include "UI_Framework/CCustomWidget.h"

#include <QScopedPointer>
#include <QUrl>

class QMovie;

namespace Ui {
class EraseAllDataFinishedView;
}

// The success page that ends an erase run in the four erase features: a success animation, the
// feature's result sentence, a hint to set the device up again (only where the run wiped the whole
// device: ShowSetUpHint), Done (back to the feature's start page) and two buttons that share the
// product page on Facebook and Twitter in the browser.
class EraseAllDataFinishedView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit EraseAllDataFinishedView(QWidget *parent = nullptr);
    ~EraseAllDataFinishedView() override;

    void setLabelText(QString text);
    // Whether the hint "Please set up your device to access it." is shown (it is after construction):
    // only Erase All Data leaves a device that must be set up again; a record or fragment erase
    // leaves it as it was.
    void ShowSetUpHint(bool shown);
    // Shows text in the hint's row instead, word-wrapped within the page; an empty text hides the row.
    void ShowNote(const QString &text);
    // Whether the success animation is shown (it is after construction): a run that erased nothing
    // has no success to show, and nothing stands in its place.
    void ShowSucceedImage(bool shown);

    // The product page on the maker's main site, and the two share addresses built on it.
    static QString ProductPage();
    static QUrl FacebookShareUrl();
    static QUrl TwitterShareUrl();

signals:
    void SignalSwitchPage(int page);

public slots:
    void slotOpenLink();
    void SLOT_twitterShare();
    void DoneButtonClicked();

private:
    const QScopedPointer<Ui::EraseAllDataFinishedView> ui;
    QMovie *m_pSucceedMovie = nullptr; // child of label_image
};
