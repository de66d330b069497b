#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// One row of the large-file table: its tick, thumbnail, texts and whether the page's filter shows it.
struct ZmCustomModelItem
{
    void createModelItem(bool checked, const QString &imagePath, const QString &name, const QString &format,
                         const QString &size, bool visible);

    bool bChecked = false;
    QString strImagePath;
    QString strName;
    QString strFormat;
    QString strSize;
    bool bVisible = false;
    // The path of the record the row shows, its identity: the page finds the row's record by it.
    QString strPath;
};

// The table model of the large-file list: five columns (tick, thumbnail, name, format, size) over a
// vector of rows that the page fills through dataModel() and publishes with updateDate(). The model
// owns the rows in its vector. GUI thread only.
class ZmCustomWidget : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { eColumnTick = 0, eColumnThumbnail, eColumnName, eColumnFormat, eColumnSize };

    explicit ZmCustomWidget(QObject *parent = nullptr);
    ~ZmCustomWidget() override;

    QVector<ZmCustomModelItem *> *dataModel();
    // The rows become rows (the model takes them over) and attached views reload everything.
    void updateDate(const QVector<ZmCustomModelItem *> &rows);
    // Frees every row; attached views see an empty table.
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Only Qt::UserRole on the tick column does anything: the row is ticked exactly when the value's
    // integer is 1 (so 2 unticks it). The change is announced with dataChanged.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    Q_DISABLE_COPY(ZmCustomWidget)

    QVector<ZmCustomModelItem *> m_rows;
    QStringList m_headers;
};
