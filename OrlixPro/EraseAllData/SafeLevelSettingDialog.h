#pragma once

#include "CommonControl/ZmFrameDialog.h"

#include <QScopedPointer>

class QButtonGroup;

namespace Ui {
class SafeLevelSettingDialog;
}

// The modal "Set security level" dialog: three options, Low, Medium and High from the top, under
// the level ids 2, 1 and 0. It starts on the level of the Level file (Medium when the file is
// missing or holds anything else). OK saves the chosen level to the file, sets MainView::s_iSetLevel
// and emits onSettingLevel; when the file cannot be written nothing changes
// and nothing is emitted. The dialog closes either way; Cancel and the title bar only close it.
//
// Callers build it on the stack with themselves as parent, connect onSettingLevel, run exec() and
// read nothing back.
class SafeLevelSettingDialog : public ZmFrameDialog
{
    Q_OBJECT
public:
    explicit SafeLevelSettingDialog(QWidget *parent = nullptr);
    ~SafeLevelSettingDialog() override;

    // Test seam: the next dialog that runs exec() returns at once without showing itself, as if
    // the user had chosen level (0, 1 or 2) and pressed OK; any other value is a Cancel. The
    // dialog is recorded in ModalScript. One answer serves one dialog.
    static void SetNextAnswer(int level);

signals:
    void onSettingLevel(int level);

public slots:
    int exec() override;
    void slotSettinLevel();

private:
    void initView();

    const QScopedPointer<Ui::SafeLevelSettingDialog> m_ui;
    QButtonGroup *m_pButtonGroup = nullptr;
};
