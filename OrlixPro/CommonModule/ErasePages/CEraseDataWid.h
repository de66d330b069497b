#pragma once

#include "ModelIndex.h"

#include <QMap>
#include <QScopedPointer>
#include <QString>
#include <QWidget>

namespace Ui {
class CEraseDataWid;
}

// The panel of an erase progress page that tells the user what is being erased: a warning to keep
// the device connected, a title, and one entry (tick, icon, name) per selected data type or app,
// three to a row in the order of the key table. It holds no erase state: every entry carries the
// same tick from the moment it is laid out, and the grid empties itself when the panel is hidden.
class CEraseDataWid : public QWidget
{
    Q_OBJECT
public:
    explicit CEraseDataWid(QWidget *parent = nullptr);
    ~CEraseDataWid() override;

    void InitView();
    void InitMap();
    // Sets the title for the feature at index and lays out one entry for every key of the table
    // whose value in *selected is true. selected is only read.
    void InitGridLayout(ModelIndex index, QMap<QString, bool> *selected);
    // Adds the entry of key, with image, at grid row row, entry column column (0 to 2).
    void SetItem(QString key, QString image, int row, int column);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    const QScopedPointer<Ui::CEraseDataWid> ui;
    // Key -> image of every entry the panel can show; iterated in key order.
    QMap<QString, QString> m_mapItemIcon;
};
