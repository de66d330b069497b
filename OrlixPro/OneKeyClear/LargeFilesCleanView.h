#pragma once

#include "Global_Class/Records.h"
#include "UI_Framework/CCustomWidget.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <QVector>

class CheckBoxDelegate;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;
class ZmCustomModelItem;
class ZmCustomNOButton;
class ZmCustomWidget;
class ZmStyleComboBox;

// The large-file list (page 24): the files the large-file scan found, in a table with a tick, a
// thumbnail, the name, the type and the size. The user narrows the table by type and by a minimum
// size in MB, ticks files and exports them to a folder of their choice (Export Only) or backs them
// up there and has them deleted from the device (Back Up & Delete).
//
// The page works on the records of the list it is given (CGlobalData's large-file list) in place:
// a record's checked flag is the selection the export and delete tasks take, and its bIsShown flag
// says whether it passes the page's filter. A row and its record are matched by the record's path,
// never by position: a back-up-and-delete takes its records off the list while the rows stay.
// GUI thread only.
class LargeFilesCleanView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit LargeFilesCleanView(QWidget *parent = nullptr);
    ~LargeFilesCleanView() override;

    // Shows list, refills the type box and the table, and unticks every record of it.
    void SetLargeFilesList(QList<ScanResultInfo> *list);
    // The starting state before the page is shown: empty size box, shown rows unticked, buttons
    // off, the filter applied again.
    void initCheckBox();

    QTableView *Table() const { return m_pTable; }
    ZmCustomWidget *Model() const { return m_pModel; }
    QCheckBox *TitleCheckBox() const { return m_pTitleCheckBox; }
    QStringList FileTypes() const { return m_lstFileTypes; }

signals:
    void onShowBackView(int page);
    void onShowNextLargeFilesExportView(int page);
    void onShowNextLargeFilesDeleteView(int page);

public slots:
    void headerClicked_Slot(bool checked);
    void showNextViewSlot();
    void slotExportOnly();
    void showBackViewSlot();
    void checkTitleCheckBox();
    void filterSizeSlot();
    void changeIsCheck(const QModelIndex &index);
    void slotComboBox(int index);

private:
    void InitView();
    void InitHead();
    void LargeFilesSortList(QList<ScanResultInfo> *list);
    void AddToLargeFilesList(const ScanResultInfo *record);
    // A row's tick changed in the table: its record follows at once.
    void slotRowsTicked(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    // For each row, the last record of the list with the row's path, or null when none has it. The
    // caller holds the list lock while it uses them. Found through the rows' own index, so that the
    // lock is not held while an index of the whole list is built.
    QVector<ScanResultInfo *> RecordsOfRows();
    // The tasks take every ticked record: those the filter hides, or that have no row, are unticked first.
    void UntickHiddenRecords();
    // The steps before either task: the folder choice, the hidden ticks dropped and the other tabs
    // locked. False when the folder choice ended the action.
    bool PrepareTask();
    void SetTaskButtonsEnabled(bool enabled);

    QCheckBox *m_pTitleCheckBox = nullptr;
    QList<ScanResultInfo> *m_pLargeFilesList = nullptr;
    ZmCustomWidget *m_pModel = nullptr;
    QVector<ZmCustomModelItem *> *m_pModelRows = nullptr;
    // Built with the rows: the first row of each path, and for each row the first row of its path.
    QHash<QString, int> m_rowOfPath;
    QVector<int> m_firstRowOf;
    CheckBoxDelegate *m_pDelegate = nullptr;
    QStringList m_lstFileTypes;
    int m_nTypeIndex = 0;

    QLabel *m_pSelect = nullptr;
    ZmStyleComboBox *m_pComboBox = nullptr;
    QLabel *m_pFileAbove = nullptr;
    QLineEdit *m_pSizeEdit = nullptr;
    QLabel *m_pMB = nullptr;
    ZmCustomNOButton *m_pSearch = nullptr;
    QTableView *m_pTable = nullptr;
    ZmCustomNOButton *m_pBack = nullptr;
    ZmCustomNOButton *m_pExportOnly = nullptr;
    ZmCustomNOButton *m_pNext = nullptr;
};
