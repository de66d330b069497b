/*
 * Paints the cells of a tick-and-thumbnail table and turns clicks into tick changes. Both special
 * columns read Qt::UserRole. The tick column holds a check state, drawn by rendering one hidden,
 * style-sheeted QCheckBox into a cached picture. The thumbnail column holds an image path, whose
 * file is scaled once and cached. Other columns fall back to the default painting, and editorEvent
 * flips the tick's UserRole value when a press lands inside the drawn box.
 */
#include "CheckBoxDelegate.h"

#include "OneKeyClear/ZmCustomWidget.h"
#include "UI_Framework/CSkin.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace {
// The size that thumbnails are scaled to before caching.
const QSize kThumbnailSize(48, 40);

struct CheckRule
{
    const char *rule;
    const char *image;
};

// Each rule's %1 takes the full path of its picture, giving one indicator image for each check and
// hover state.
const CheckRule kCheckRules[] = {
    { "QCheckBox::indicator:unchecked { border-image: url(%1);}", "checkbox2_normal.png" },
    { "QCheckBox::indicator:unchecked:hover {border-image: url(%1);}", "checkbox2_hover.png" },
    { "QCheckBox::indicator:checked {border-image: url(%1);}", "checkbox2_selected.png" },
    { "QCheckBox::indicator:checked:hover {border-image: url(%1);}", "checkbox2_selected_hover.png" },
    { "QCheckBox::indicator:indeterminate {border-image: url(%1);}", "checkbox2_half_selected.png" },
    { "QCheckBox::indicator:indeterminate:hover {border-image: url(%1);}", "checkbox2_half_selected_hover.png" },
};
} // namespace

CheckBoxDelegate::CheckBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_pTemplate(new QCheckBox)
{
    const QString root = gSkin.GetImagePath();
    QString sheet;
    for (const CheckRule &rule : kCheckRules) {
        sheet += QString::fromLatin1(rule.rule).arg(root + QLatin1String(rule.image));
    }
    sheet += QStringLiteral("QCheckBox::indicator{width: 24px; height: 24px;}");
    m_pTemplate->setStyleSheet(sheet);
    m_pTemplate->setMaximumSize(24, 24);
}

CheckBoxDelegate::~CheckBoxDelegate() = default;

QRect CheckBoxDelegate::CheckBoxRect(const QRect &cell)
{
    // A fixed 12x12 square at (28, 20) inside the cell. Painting and hit testing both use it, so
    // the drawn box and the clickable area always match.
    return QRect(cell.x() + 28, cell.y() + 20, 12, 12);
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
    // There is one cached picture per selection state and tick value. For example, a ticked box in
    // a selected row uses CHECKBOX:1.2.
    const QString key = QStringLiteral("CHECKBOX:%1.%2")
                            .arg(option.state.testFlag(QStyle::State_Selected) ? 1 : 0)
                            .arg(tick);
    QPixmap picture;
    // QPixmapCache may evict entries; when a key is missing, the template is rendered again.
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(m_pTemplate->size());
        picture.fill(Qt::transparent);
        m_pTemplate->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        QPixmapCache::insert(key, picture);
    }
    // The picture is twice the box's size: sampled without smoothing, every other pixel of its thin
    // outline went missing and the box came out faint.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(CheckBoxRect(option.rect), picture);
    painter->restore();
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
        // Counts cache misses, including files that then fail to load.
        ++m_nThumbnailReads;
        const QPixmap file(path);
        // An unreadable file is not cached, so it is tried again on every paint.
        if (file.isNull()) {
            return;
        }
        picture = file.scaled(kThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, picture);
    }
    // The thumbnail is drawn 26 px in from the left and 4 px down from the top of its cell.
    painter->drawPixmap(QRect(option.rect.x() + 26, option.rect.y() + 4, 48, 41), picture);
}

bool CheckBoxDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
    const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonPress && index.column() == ZmCustomWidget::eColumnTick) {
        const auto *press = static_cast<QMouseEvent *>(event);
        // Presses outside the box leave the tick alone. Every event still goes to the base class,
        // whose result is returned.
        if (CheckBoxRect(option.rect).contains(press->pos())) {
            model->setData(index, !index.data(Qt::UserRole).toBool(), Qt::UserRole);
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
