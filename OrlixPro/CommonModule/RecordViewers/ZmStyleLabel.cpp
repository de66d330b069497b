/*
 * Makes a photo tile's two thumbnails and switches between them. loadPhotoData picks a source: the
 * skin's photo picture, a document picture chosen by the suffix set earlier, or the record's file,
 * with a skin picture for its kind when the file cannot be read. It stretches that source to the
 * tile and keeps a plain copy and a faded copy. A click toggles the selected flag and reports it,
 * while slotCheckBox sets the flag silently; both then show the faded copy only when the erase
 * type is nonzero.
 */
#include "ZmStyleLabel.h"

#include "CommonControl/PictureFile.h"
#include "UI_Framework/CSkin.h"

#include <QDebug>
#include <QMouseEvent>

namespace {

// Alpha of every pixel of the faded picture of a selected record.
const int kFadedAlpha = 0x38;

QImage SkinPicture(const QString &name)
{
    // An empty name gives a null image instead of reading the image folder's path as a file, so
    // callers can test isNull.
    return name.isEmpty() ? QImage() : QImage(gSkin.GetImagePath() + name);
}

} // namespace

ZmStyleLabel::ZmStyleLabel(QWidget *parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &ZmStyleLabel::clicked, this, &ZmStyleLabel::slotLabelClicked);
}

QString ZmStyleLabel::DocumentPicture(const QString &suffix)
{
    static const char *const kinds[][2] = {{"pdf", "default_pdf.png"},
                                           {"ppt", "default_ppt.png"},
                                           {"doc", "default_word.png"},
                                           {"xls", "default_excel.png"},
                                           {"zip", "default_zip.png"}};
    // The first kind whose text occurs anywhere in the suffix wins, ignoring case: "docx" and
    // "DOC" both give the Word picture, and "pdf.zip" gives the PDF one because pdf is checked
    // first.
    for (const auto &kind : kinds) {
        if (suffix.contains(QLatin1String(kind[0]), Qt::CaseInsensitive)) {
            return QString::fromLatin1(kind[1]);
        }
    }
    return QString();
}

QString ZmStyleLabel::DefaultPicture(int type)
{
    switch (type) {
    case 0:
    case 3:
        return QStringLiteral("default_photo.png");
    case 1:
    case 43:
        return QStringLiteral("default_video.png");
    case 34:
        return QStringLiteral("default_audio.png");
    default:
        return QString();
    }
}

void ZmStyleLabel::loadPhotoData(const QString &path, int id, qint64 size, int width, int height, bool useDefault,
                                 int type, int showChecked)
{
    const QSize tile(width, height);
    QImage image;
    if (useDefault) {
        image = SkinPicture(QStringLiteral("default_photo.png"));
    } else if (type == 100049) {
        image = SkinPicture(DocumentPicture(m_strSuffixName));
    } else {
        // Decoded straight at tile size, stretched as the tile shows it.
        image = PictureFile::Read(path, [tile](const QSize &) { return tile; });
        if (image.isNull()) {
            image = SkinPicture(DefaultPicture(type));
            if (DefaultPicture(type).isEmpty()) {
                qDebug() << "loadPhotoData"
                         << " image.load Error Type: " << type;
            }
        }
    }
    if (!image.isNull()) {
        image = image.scaled(tile, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_pixNormal = QPixmap::fromImage(image);
        // ARGB32 makes each pixel one QRgb whose alpha can be overwritten in place; a pixel (200,
        // 100, 50, 255) becomes (200, 100, 50, kFadedAlpha).
        QImage faded = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < faded.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(faded.scanLine(y));
            for (int x = 0; x < faded.width(); ++x) {
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), kFadedAlpha);
            }
        }
        m_pixChecked = QPixmap::fromImage(faded);
    } else {
        // Both are cleared so a tile reused for another record does not keep the previous
        // thumbnail.
        m_pixNormal = QPixmap();
        m_pixChecked = QPixmap();
    }
    m_nId = id;
    m_llSize = size;
    // Here any nonzero showChecked shows the faded copy, whatever the erase type.
    setPixmap(showChecked != 0 ? m_pixChecked : m_pixNormal);
}

void ZmStyleLabel::SetFileSuffixName(const QString &suffixName)
{
    m_strSuffixName = suffixName;
}

void ZmStyleLabel::setEraseType(int eraseType)
{
    m_nEraseType = eraseType;
}

void ZmStyleLabel::SetLabelCheckState(bool check)
{
    m_bChecked = check;
}

void ZmStyleLabel::setLabelPixmap(bool check)
{
    // m_nEraseType starts at -1, which counts as nonzero, so only setEraseType(0) keeps a selected
    // label on the plain picture.
    setPixmap(m_nEraseType != 0 && check ? m_pixChecked : m_pixNormal);
}

void ZmStyleLabel::setText(const QString &text)
{
    m_strText = text;
}

void ZmStyleLabel::slotLabelClicked()
{
    m_bChecked = !m_bChecked;
    emit changeLabelSignal(m_bChecked);
    setLabelPixmap(m_bChecked);
}

void ZmStyleLabel::slotCheckBox(bool check)
{
    // Unlike a click, this emits nothing, so a state pushed in from a box is not reported back.
    m_bChecked = check;
    setLabelPixmap(check);
}

void ZmStyleLabel::mousePressEvent(QMouseEvent *event)
{
    // The label reacts on press; the event goes no further.
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
}

void ZmStyleLabel::mouseReleaseEvent(QMouseEvent *)
{
    update();
}

void ZmStyleLabel::enterEvent(QEvent *)
{
    emit cursorEnterSignal();
}

void ZmStyleLabel::leaveEvent(QEvent *)
{
    emit cursorLeaveSignal();
}
