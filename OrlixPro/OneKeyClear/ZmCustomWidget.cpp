/*
 * Serves the large-file list as a flat Qt table model. Each row is a heap-allocated
 * ZmCustomModelItem held by pointer in m_rows; the page fills them through the pointer from
 * dataModel() and publishes them with updateDate() inside a model reset. data() gives text for
 * name, format and size, and gives tick state and thumbnail path under Qt::UserRole. setData()
 * changes only the tick, and clear() and the destructor delete the rows.
 */
#include "ZmCustomWidget.h"

// Sets every field except strPath, which the caller must set itself; this model never reads
// bVisible.
void ZmCustomModelItem::createModelItem(bool checked, const QString &imagePath, const QString &name,
                                        const QString &format, const QString &size, bool visible)
{
    bChecked = checked;
    strImagePath = imagePath;
    strName = name;
    strFormat = format;
    strSize = size;
    bVisible = visible;
}

ZmCustomWidget::ZmCustomWidget(QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers{QString(), tr("Thumbnail"), tr("Name"), tr("Format"), tr("Size")}
{
}

ZmCustomWidget::~ZmCustomWidget()
{
    qDeleteAll(m_rows);
}

QVector<ZmCustomModelItem *> *ZmCustomWidget::dataModel()
{
    return &m_rows;
}

void ZmCustomWidget::updateDate(const QVector<ZmCustomModelItem *> &rows)
{
    // The reset makes attached views drop their indexes and ask rowCount again. The assignment
    // copies the pointers, not the items.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void ZmCustomWidget::clear()
{
    // A view must not ask for rows that are gone.
    beginResetModel();
    qDeleteAll(m_rows);
    m_rows.clear();
    endResetModel();
}

int ZmCustomWidget::rowCount(const QModelIndex &parent) const
{
    // A flat table: rows have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

int ZmCustomWidget::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant ZmCustomWidget::data(const QModelIndex &index, int role) const
{
    // A stale index past the last row yields an empty QVariant instead of reaching at() out of
    // range.
    if (!index.isValid() || index.row() >= m_rows.size()) {
        return QVariant();
    }
    const ZmCustomModelItem *row = m_rows.at(index.row());
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case eColumnName:
            return row->strName;
        case eColumnFormat:
            return row->strFormat;
        case eColumnSize:
            return row->strSize;
        default:
            return QVariant();
        }
    // Tick and thumbnail are served only under Qt::UserRole, so a delegate must read them. The
    // tick comes back as Qt::Checked (2) or Qt::Unchecked (0).
    case Qt::UserRole:
        if (index.column() == eColumnTick) {
            return row->bChecked ? int(Qt::Checked) : int(Qt::Unchecked);
        }
        if (index.column() == eColumnThumbnail) {
            return row->strImagePath;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

bool ZmCustomWidget::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::UserRole || !index.isValid() || index.column() != eColumnTick || index.row() >= m_rows.size()) {
        return false;
    }
    m_rows[index.row()]->bChecked = value.toInt() == 1;
    emit dataChanged(index, index, {Qt::UserRole});
    return true;
}

QVariant ZmCustomWidget::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Vertical) {
        // Rows are numbered from 1: section 0 shows 1.
        return uint(section + 1);
    }
    return section >= 0 && section < m_headers.size() ? m_headers.at(section) : QString();
}

Qt::ItemFlags ZmCustomWidget::flags(const QModelIndex &index) const
{
    if (!index.isValid()) {
        return QAbstractTableModel::flags(index);
    }
    // No ItemIsEditable or ItemIsUserCheckable, so views offer no editor; the tick changes only
    // through setData called by code.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
