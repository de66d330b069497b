/*
 * Wraps a ZmStyleCheckBox as a table cell. It passes state reads and writes and the size, font,
 * palette and icon setters through to the inner box, relays its signals, and adds the cell's row
 * and column to clicks through clickedTable. It can also fetch a chat avatar through the shared
 * CHeadDownload object and show it, cut round, as the inner box's icon. PostHeadImageDownload
 * starts a request, and LoadPix takes its single answer, matched by a request token.
 */
#include "ZmStyleTabelWidgetCheckBox.h"
#include "ui_ZmStyleTabelWidgetCheckBox.h"

#include "CommonControl/PictureFile.h"
#include "Network/HeadDownload.h"

#include <QBitmap>
#include <QDebug>
#include <QPainter>

ZmStyleTabelWidgetCheckBox::ZmStyleTabelWidgetCheckBox(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ZmStyleTabelWidgetCheckBox)
{
    ui->setupUi(this);
    // clickedTable follows clicked() once every receiver of clicked() has run.
    connect(ui->widget, qOverload<>(&ZmStyleCheckBox::clicked), this, [this] {
        emit clicked();
        ClickedTable();
    });
    // The state signal and the bool click pass through unchanged; only the plain click also leads
    // to the cell coordinates.
    connect(ui->widget, &ZmStyleCheckBox::stateChanged, this, &ZmStyleTabelWidgetCheckBox::stateChanged);
    connect(ui->widget, qOverload<bool>(&ZmStyleCheckBox::clicked), this,
            qOverload<bool>(&ZmStyleTabelWidgetCheckBox::clicked));
}

ZmStyleTabelWidgetCheckBox::~ZmStyleTabelWidgetCheckBox() = default;

Qt::CheckState ZmStyleTabelWidgetCheckBox::checkState() const
{
    return ui->widget->checkState();
}

void ZmStyleTabelWidgetCheckBox::setCheckState(Qt::CheckState state)
{
    ui->widget->setCheckState(state);
}

void ZmStyleTabelWidgetCheckBox::setChecked(const bool &checked)
{
    ui->widget->setChecked(checked);
}

void ZmStyleTabelWidgetCheckBox::SetCheckBoxButtonSize(const QSize &size)
{
    ui->widget->SetCheckBoxButtonSize(size);
}

void ZmStyleTabelWidgetCheckBox::SetIconSize(const QSize &size)
{
    ui->widget->SetIconSize(size);
}

void ZmStyleTabelWidgetCheckBox::SetFont(const QFont &font)
{
    ui->widget->SetFont(font);
}

void ZmStyleTabelWidgetCheckBox::SetPalette(const QPalette &palette)
{
    ui->widget->SetPalette(palette);
}

void ZmStyleTabelWidgetCheckBox::SetIcon(const QString &path)
{
    qDebug() << "row icon" << path;
    ui->widget->SetIcon(path);
}

void ZmStyleTabelWidgetCheckBox::SetHideCheckBox()
{
    ui->widget->setHideCheckBox();
}

void ZmStyleTabelWidgetCheckBox::SetUserNumber(const int &row, const int &col)
{
    // These are the values clickedTable reports; the cell never changes them itself.
    m_nRow = row;
    m_nCol = col;
}

void ZmStyleTabelWidgetCheckBox::SetText(const QString &text)
{
    Q_UNUSED(text)
}

void ZmStyleTabelWidgetCheckBox::SetImages(const QString &normalUnchecked, const QString &normalPartial,
                                           const QString &normalChecked, const QString &hoverUnchecked,
                                           const QString &hoverPartial, const QString &hoverChecked)
{
    Q_UNUSED(normalUnchecked)
    Q_UNUSED(normalPartial)
    Q_UNUSED(normalChecked)
    Q_UNUSED(hoverUnchecked)
    Q_UNUSED(hoverPartial)
    Q_UNUSED(hoverChecked)
}

void ZmStyleTabelWidgetCheckBox::ClickedTable()
{
    emit clickedTable(m_nRow, m_nCol);
}

void ZmStyleTabelWidgetCheckBox::PostHeadImageDownload(WeChatSession *conversation)
{
    // GetInitance gives the shared downloader, and every cell listens to its one completion
    // signal.
    CHeadDownload *front = CHeadDownload::GetInitance();
    // A token, not this cell's address: a result meant for a cell deleted earlier at the same
    // address is never taken.
    m_pRequest = CHeadDownload::NewRequestTag();
    // A new request clears the taken flag, so the answer to this request may replace an avatar
    // shown before.
    m_bAvatarLoaded = false;
    // UniqueConnection keeps repeated posts from the same cell from connecting LoadPix twice,
    // which would run it twice for each result.
    connect(front, &CHeadDownload::SignalImageLoadEnd, this, &ZmStyleTabelWidgetCheckBox::LoadPix,
            Qt::UniqueConnection);
    front->PostDownloadWeChatHeadImageTask(conversation, m_pRequest);
}

void ZmStyleTabelWidgetCheckBox::LoadPix(bool isSuccess, QString icon, void *pTaskIndex)
{
    // Every cell sees every result. Results for another token, those arriving with no request
    // made, and any that come after this request's answer was taken are dropped. A late answer to
    // an earlier request fails the token check.
    if (!m_pRequest || pTaskIndex != m_pRequest || m_bAvatarLoaded) {
        return;
    }
    m_bAvatarLoaded = true;
    // A failed download still counts as the answer, so the current icon stays and later results
    // for this request are ignored.
    if (!isSuccess) {
        return;
    }
    // The downloaded file is outside input: read as a picture file, at no more than shown size.
    const QImage picture = PictureFile::ReadCentre(icon, QSize(64, 64));
    if (!picture.isNull()) {
        // The unrounded picture is kept in m_avatar; the inner box gets the round copy.
        m_avatar = QPixmap::fromImage(picture);
        ui->widget->SetIcon(PixmapToRound(m_avatar));
    }
}

QPixmap ZmStyleTabelWidgetCheckBox::PixmapToRound(QPixmap &pixmap)
{
    if (pixmap.isNull()) {
        return QPixmap();
    }
    // The side is width plus height: a 64 x 64 picture gives radius 64 and a 128 x 128 result,
    // scaled up from the original.
    const int radius = (pixmap.width() + pixmap.height()) / 2;
    const int side = radius * 2;
    QBitmap mask(side, side);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The rounded square drawn in black stays visible once the mask is set; the white corners
    // become transparent.
    painter.drawRoundedRect(0, 0, side, side, 99, 99, Qt::AbsoluteSize);
    painter.end();
    // FastTransformation scales without smoothing, and IgnoreAspectRatio stretches a non-square
    // picture to fill the square.
    QPixmap round = pixmap.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    round.setMask(mask);
    return round;
}
