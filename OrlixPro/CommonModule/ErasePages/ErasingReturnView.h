#pragma once

#include "UI_Framework/CCustomWidget.h"

#include <QScopedPointer>

#include <functional>

namespace Ui {
class ErasingReturnView;
}

// The "Stopped by user" page of the three selective-erase features: the two steps of an erase with
// their pictures, and Home, which takes the feature back to its start page. Showing it gives the
// user the tabs back. Whichever step a run is stopped at, the deletion step's picture says whether
// an erase of the run removed anything. An erase cut by the stop tells so only at its next notice,
// after the page is shown, so the picture follows each run's first removal as it is reported.
class ErasingReturnView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit ErasingReturnView(QWidget *parent = nullptr);
    ~ErasingReturnView() override;

    // The pictures of the two steps: the deletion step done and the erasure step not, or neither.
    enum ReturnImage { eDeletionDone = 0, eNothingDone = 1 };
    void SetReturnShowImage(int type);
    // Each showing, and each run's first removal, sets the deletion step's picture by what deleted
    // answers then: whether the feature's run removed anything from the phone.
    void SetDeletionQuery(std::function<bool()> deleted) { m_deleted = std::move(deleted); }

    void InitShowEventData() override;

signals:
    void SignalSwitchPage(int page);

private slots:
    void OnClickedHomeBtn();
    void ShowDeletionPicture();

private:
    void InitCtrl();

    const QScopedPointer<Ui::ErasingReturnView> ui;
    std::function<bool()> m_deleted;
};
