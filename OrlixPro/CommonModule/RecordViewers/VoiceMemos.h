#pragma once

#include "Global_Class/Records.h"

#include <QList>
#include <QScopedPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class VoiceMemos;
}

class QAction;
class QMenu;

// The voice memos of a scan in the result browser's right pane: tiles of five to a row, each the
// audio picture over the memo's name. The memos are erased all together with their category, so
// the page offers no choice per memo: its right-button menu only tells the browser all or none,
// and no record of the list (not owned) is ever written.
class VoiceMemos : public QWidget
{
    Q_OBJECT
public:
    VoiceMemos(int eraseType, QList<VOICEMEMO> *list, QWidget *parent);
    ~VoiceMemos() override;

    // Rebuilds the tiles from the list.
    void ShowAllVoiceMemo();
    // True when the list's size differs from the number of memos laid out.
    bool DataIsChange() const;
    void LoadChangedData();

    // The name a tile shows for memo: its first text (the title the device lists it by), or its
    // second when the first is empty.
    static QString TileName(const VOICEMEMO &memo);

    static const int kColumns = 5;
    static const int kColumnWidth = 120;
    static const int kRowHeight = 131;

signals:
    // 2 all, 0 none.
    void checkCheckSignal(int check);

public slots:
    // The category box's click, answered with the same state once the scan is over.
    void receiveLeftCheckBoxState(bool checked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void SltSelectAllVoiceMemo();
    void SltUnSelectVoiceMemo();
    void ShowMenu();

private:
    void InitCtrl();
    void InitData();
    void UpdateVoiceMemoView();
    void SltAddShowCtrl();
    void PopupMenuAtCursor();
    void ReportAllOrNone(int check);

    const QScopedPointer<Ui::VoiceMemos> ui;
    int m_nEraseType;
    QList<VOICEMEMO> *m_pDataList;
    QList<VOICEMEMO *> m_obLShowVoiceMemo;
    QString m_strImagePath;
    QMenu *m_pMenu = nullptr;
    QAction *m_pActionCheckAll = nullptr;
    QAction *m_pActionUncheckAll = nullptr;
};
