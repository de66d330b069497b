#pragma once

#include "UI_Framework/CCustomWidget.h"

#include <QScopedPointer>

namespace Ui {
class EraseAllDataView;
}

// Page 1 of Erase All Data: the last stop before the whole device is backed up and erased. It lists
// three preparations, shows the security level as a link that opens the level dialog, and starts
// the run only when the user has typed the confirmation word and confirmed once more.
//
// m_nSafeLevel and m_nFillPassesLeft hold the number of fill passes of the shown level (2 High,
// 1 Medium, 0 Low); the model copies them when a run starts.
class EraseAllDataView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit EraseAllDataView(QWidget *parent = nullptr);
    ~EraseAllDataView() override;

    // Called once by the model after it has connected the page: makes sure the Level file exists
    // and shows the level it holds, then dresses the icon, the buttons and the field.
    void initView();
    // Shows the level id (0 High, 1 Medium, 2 Low; anything else counts as Medium) and sets the
    // pass counts to match.
    void settingLevel(int level);

    void InitShowEventData() override;
    void InitHideEventData() override;

    int m_nSafeLevel = 1;
    int m_nFillPassesLeft = 1;

signals:
    void onBackHome(int page);
    void onErase(int page);

public slots:
    void slotErase();
    void slotSettingEraseLevel();
    void slotSettingLevel(int level);
    void slotBackHome();

private:
    const QScopedPointer<Ui::EraseAllDataView> ui;
};
