#pragma once

#include "Global_Class/Records.h"
#include "UI_Framework/CCustomWidget.h"

#include <QList>
#include <QScopedPointer>

namespace Ui {
class ZmFragmentAppView;
}

// The fragment app grid: one tile per fragment app with its shown fragment value, the apps worth
// erasing ticked. The ticks live in the app entries (CGlobalData::m_obLFragmentApp), which the erase
// run reads; Erase Now is enabled while at least one app is ticked.
class ZmFragmentAppView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit ZmFragmentAppView(QWidget *parent = nullptr);
    ~ZmFragmentAppView() override;

    // Replaces every tile by the tiles of list's entries.
    void initData(QList<PHOTO_INFO> *list);
    // Whether the page is the model's current page.
    bool FragmentIsShow() const;

    void InitShowEventData() override;
    void InitHideEventData() override;

signals:
    void signalClickedErase(int page);
    void signalClickedBack(int page);

public slots:
    void slotCheckedSingleAppState(int aId, bool check);
    void checkEreaseButtonState();
    void slotClickedBackBtn();
    void slotClickedEraseNowBtn();

protected:
    // The grid's rows follow the height of its viewport.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initView();
    void initControl();
    // Rows as high as the grid's room allows for all of them, between a tile's height and 140 px.
    void FitRows();

    const QScopedPointer<Ui::ZmFragmentAppView> ui;
    QList<PHOTO_INFO> *m_pAppList = nullptr;
    bool m_bIsShow = false;
};
