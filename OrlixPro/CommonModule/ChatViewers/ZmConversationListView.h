#pragma once

#include "CommonModule/ChatViewers/ZmConversationView.h"
#include "UI_Framework/FormFont.h"

#include <QHeaderView>
#include <QList>
#include <QString>
#include <QTableWidget>

// A conversation viewer over a list of records that carry a 64-bit identifier (nID, shown as
// decimal text and used as the key) and a checked flag (bIsChecked). The list belongs to someone
// else; it may be null, which counts as empty.
template <class Record>
class ZmConversationListView : public ZmConversationView
{
protected:
    ZmConversationListView(int eraseType, QList<Record> *list, QWidget *parent)
        : ZmConversationView(eraseType, parent)
        , m_pList(list)
    {
    }

    int RecordCount() const override { return m_pList ? m_pList->size() : 0; }
    QString RecordKey(int index) const override { return QString::number(m_pList->at(index).nID); }
    bool IsRecordChecked(int index) const override { return m_pList->at(index).bIsChecked; }
    void SetRecordChecked(int index, bool checked) override
    {
        // Written in place through read-only access: the list is not detached from the copies that
        // share it, so the erase step sees the tick whichever of them it reads.
        const_cast<Record &>(m_pList->at(index)).bIsChecked = checked;
    }

    // The table of three columns: the box (60 px), the hidden key and the list cell over the rest;
    // rows of 44 px, no headers, whole rows selected. Erase type 0 (remnants of deleted records,
    // erased whole) hides the boxes.
    void SetUpListTable(QTableWidget *table)
    {
        table->clear();
        table->setColumnCount(3);
        table->setColumnWidth(0, 60);
        table->setColumnHidden(1, true);
        table->horizontalHeader()->setStretchLastSection(true);
        // Every row gets the height as it is added: one setting covers a list of any length.
        table->verticalHeader()->setDefaultSectionSize(44);
        table->verticalHeader()->hide();
        table->horizontalHeader()->setFixedHeight(40);
        table->horizontalHeader()->hide();
        table->setFocusPolicy(Qt::NoFocus);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setFont(FormFont(QStringLiteral("Avenir"), 12));
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setStyleSheet(QStringLiteral(
            "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(229, 242, "
            "255);gridline-color: rgb(238, 238, 238);border-color: rgb(238, 238, 238);border: 1px solid #eeeeee;"));
        table->setColumnHidden(0, EraseType() == 0);
    }

    QList<Record> *const m_pList;
};
