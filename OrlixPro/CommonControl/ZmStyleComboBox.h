#pragma once

#include <QComboBox>

class QListWidget;

// The drop-down list of the photo, large-file and language screens. AddItems replaces all entries;
// its first call also builds and styles the popup list.
class ZmStyleComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ZmStyleComboBox(QWidget *parent = nullptr);

    void AddItems(const QStringList &items);
    QListWidget *PopupList() const { return m_pListWidget; }

private:
    QListWidget *m_pListWidget = nullptr;
};
