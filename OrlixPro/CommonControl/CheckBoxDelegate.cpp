#include "CheckBoxDelegate.h"

#include "CommonControl/CheckBoxStyle.h"
#include "OneKeyClear/ZmCustomWidget.h"
#include "UI_Framework/CSkin.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace {
const QSize kThumbnailSize(48, 40);
const int kBoxSize = 12;
} // namespace

CheckBoxDelegate::CheckBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_pTemplate(new QCheckBox)
{
    // The box's own size, as the other tables draw their tick boxes: each pixel of the skin's
    // picture lands on one pixel of the cell. A larger template scaled down into the box blurred
    // its outline and tick, and the box read as a pale square.
    m_pTemplate->setStyleSheet(CheckBoxStyle(gSkin.GetImagePath(), kBoxSize));
    m_pTemplate->setFixedSize(kBoxSize, kBoxSize);
}

CheckBoxDelegate::~CheckBoxDelegate() = default;

QRect CheckBoxDelegate::CheckBoxRect(const QRect &cell)
{
    return QRect(cell.x() + 28, cell.y() + 20, kBoxSize, kBoxSize);
}

void CheckBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    switch (index.column()) {
    case ZmCustomWidget::eColumnTick:
        PaintCheckBox(painter, option, index);
        break;
    case ZmCustomWidget::eColumnThumbnail:
        PaintThumbnail(painter, option, index);
        break;
    default:
        QStyledItemDelegate::paint(painter, option, index);
        break;
    }
}

void CheckBoxDelegate::PaintCheckBox(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const int tick = index.data(Qt::UserRole).toInt();
    if (tick == Qt::Checked) {
        m_pTemplate->setCheckState(Qt::Checked);
    } else if (tick == Qt::Unchecked) {
        m_pTemplate->setCheckState(Qt::Unchecked);
    }
    const QString key =
        QStringLiteral("CHECKBOX:%1.%2").arg(option.state.testFlag(QStyle::State_Selected) ? 1 : 0).arg(tick);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(m_pTemplate->size());
        picture.fill(Qt::transparent);
        // Without the template's window background: that grey filled the picture's round corners and
        // darkened its edge on every row ground.
        m_pTemplate->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        QPixmapCache::insert(key, picture);
    }
    painter->drawPixmap(CheckBoxRect(option.rect).topLeft(), picture);
}

void CheckBoxDelegate::PaintThumbnail(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const QString path = index.data(Qt::UserRole).toString();
    if (path.isEmpty()) {
        return;
    }
    // Scrolling repaints every cell; the file is read once and kept at its drawn size.
    const QString key = QStringLiteral("THUMBNAIL:") + path;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        ++m_nThumbnailReads;
        const QPixmap file(path);
        if (file.isNull()) {
            return;
        }
        picture = file.scaled(kThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, picture);
    }
    painter->drawPixmap(QRect(option.rect.x() + 26, option.rect.y() + 4, 48, 41), picture);
}

bool CheckBoxDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonPress && index.column() == ZmCustomWidget::eColumnTick) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (CheckBoxRect(option.rect).contains(press->pos())) {
            model->setData(index, !index.data(Qt::UserRole).toBool(), Qt::UserRole);
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
