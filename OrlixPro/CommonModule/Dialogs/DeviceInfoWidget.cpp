/*
 * Draws the device panel. DeviceInfoWidget::SetInfo takes a name and byte counts and clamps the
 * free size to the capacity. It then passes both sizes and two fixed colours to the storage ring,
 * and writes the capacity and the two legend lines in gigabytes with two decimals. Each legend
 * line passes its colour on to its dot. Every drawn widget only stores what it is given and shows
 * it on its next paint. A long device name is cut to the panel's width before it is shown.
 */
#include "DeviceInfoWidget.h"
#include "ui_DeviceInfoWidget.h"
#include "ui_ImageTextWidget.h"

#include "UI_Framework/CSkin.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
const QColor kFreeColour(169, 211, 255);
const QColor kUsedColour(41, 144, 255);
const int kNameWidth = 174;
const int kFullCircle = 5760; // 360 degrees in Qt's sixteenths

// Bytes in GB as the panel shows them: whole kibibytes, then divided by 1024 twice.
double gigabytes(quint64 bytes)
{
    // The low ten bits are dropped before dividing, so a remainder under 1 KiB never counts:
    // 68719476736 bytes give 67108864 KiB, shown as 64.00.
    return double(bytes >> 10) / 1024.0 / 1024.0;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // QLabel draws its text in the WindowText role, so only the text colour changes.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}
} // namespace

QString iPhoneNameCut(QString name)
{
    QFont font(QStringLiteral("Avenir"));
    font.setWeight(QFont::Normal);
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    // Measured in the same 12-pixel font that the elision uses; a name of exactly 174 pixels still
    // passes whole.
    if (metrics.horizontalAdvance(name) <= kNameWidth) {
        return name;
    }
    // The elided name may be one pixel wider than the limit the test above uses.
    return metrics.elidedText(name, Qt::ElideMiddle, kNameWidth + 1);
}

RoundWidget::RoundWidget(QWidget *parent)
    : QWidget(parent)
{
}

RoundWidget::~RoundWidget() = default;

void RoundWidget::SetBrush(const QBrush &brush)
{
    m_brush = brush;
}

void RoundWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_brush);
    // A full turn from angle 0 paints a filled disc over the whole widget rectangle.
    painter.drawPie(rect(), 0, kFullCircle);
}

ImageTextWidget::ImageTextWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ImageTextWidget)
{
    ui->setupUi(this);
}

ImageTextWidget::~ImageTextWidget() = default;

void ImageTextWidget::SetInfo(const QString &text, const QBrush &brush)
{
    ui->labelText->setFont(gSkin.GetFontStyle(CSkin::eFont11));
    ui->labelText->setText(text);
    ui->labelText->setAttribute(Qt::WA_TranslucentBackground);
    setTextColour(ui->labelText, gSkin.GetColorStyle(CSkin::eColorDarkGrey));
    m_brush = brush;
    ui->widgetImage->SetBrush(brush);
    update();
}

FanShapedWidget::FanShapedWidget(QWidget *parent)
    : QWidget(parent)
{
}

FanShapedWidget::~FanShapedWidget() = default;

void FanShapedWidget::SetInfo(const tagDeviceInfo &info)
{
    m_info = info;
    update();
}

void FanShapedWidget::paintEvent(QPaintEvent *event)
{
    // Without a capacity there is no share to compute and the span below would divide by zero, so
    // only the base class paints.
    if (m_info.nTotalSize == 0) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_info.brushUsed);
    // Qt angles are sixteenths of a degree, counter-clockwise from three o'clock. A full turn from
    // 4320 fills the whole disc in the used colour, and the free slice is drawn over it.
    painter.drawPie(rect(), 4320, kFullCircle);
    painter.setBrush(m_info.brushFree);
    // DeviceInfoWidget::SetInfo clamps free to the capacity, so the span stays within one turn.
    // For example, free 32 of 128 gives 32 * 5760 / 128 = 1440, a quarter turn starting from
    // -4320, which is twelve o'clock.
    const quint64 span = m_info.nFreeSize * kFullCircle / m_info.nTotalSize;
    painter.drawPie(rect(), -4320, int(span));
    painter.setBrush(QColor(255, 255, 255));
    // The white disc sits at the fixed centre (50, 50) with radius 40, whatever the widget's size,
    // and turns the pie into a ring.
    painter.drawEllipse(QPointF(50, 50), 40, 40);
    // The painter is ended before the base class paints on the same widget.
    painter.end();
    QWidget::paintEvent(event);
}

DeviceInfoWidget::DeviceInfoWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DeviceInfoWidget)
{
    ui->setupUi(this);
    setTextColour(ui->labelName, gSkin.GetColorStyle(CSkin::eColorDarkGrey));
    setTextColour(ui->labelTotal, gSkin.GetColorStyle(CSkin::eColorDarkGrey));
    ui->labelName->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->labelTotal->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    // The name comes from the device.
    ui->labelName->setTextFormat(Qt::PlainText);
}

DeviceInfoWidget::~DeviceInfoWidget() = default;

void DeviceInfoWidget::SetInfo(const DeviceInfo &info)
{
    FanShapedWidget::tagDeviceInfo chart;
    chart.nTotalSize = info.nTotalSize;
    // The clamp keeps the ring's span within one turn and the used figure at zero or above: 200 GB
    // free of 128 shows 128.00 free and 0.00 used.
    chart.nFreeSize = qMin(info.nFreeSize, info.nTotalSize);
    chart.brushFree = QBrush(kFreeColour);
    chart.brushUsed = QBrush(kUsedColour);
    ui->widgetFan->SetInfo(chart);

    const double total = gigabytes(chart.nTotalSize);
    const double free = gigabytes(chart.nFreeSize);
    // Used is derived from the two rounded-down gigabyte figures, not from the byte counts.
    const double used = total - free;
    ui->labelTotal->setText(QString::number(total, 'f', 2) + QStringLiteral("GB ") + tr("Total"));
    ui->widgetFree->SetInfo(QString::number(free, 'f', 2) + QStringLiteral("GB ") + tr("Free"), chart.brushFree);
    ui->widgetUsed->SetInfo(QString::number(used, 'f', 2) + QStringLiteral("GB ") + tr("Used"), chart.brushUsed);
    ui->labelName->setText(iPhoneNameCut(info.strName));
    ui->widget->setBackgroundImage(gSkin.GetImagePath() + QStringLiteral("/device_space_default.png"));
    ui->labelTotal->setAttribute(Qt::WA_TranslucentBackground);
    ui->widget_2->setAttribute(Qt::WA_TranslucentBackground);
    ui->widget_3->setAttribute(Qt::WA_TranslucentBackground);
}
