/*
 * Shows a chat emoji fetched through the CHeadDownload singleton. PostEmojiDownload makes a new
 * request tag and posts the task; LoadPix accepts only the reply carrying that tag, and only once,
 * then sets m_nState. SetPix renders the state as a 100x100 animation, a picture or "[emoji]"
 * text.
 */
#include "WeChatContentLabel.h"

#include "CommonControl/PictureFile.h"
#include "Network/HeadDownload.h"

#include <QFileInfo>

namespace {

const QSize kEmojiSize(100, 100);

} // namespace

WeChatContentLabel::WeChatContentLabel(QWidget *parent)
    : ZmLabel(parent)
{
}

WeChatContentLabel::~WeChatContentLabel() = default;

void WeChatContentLabel::PostEmojiDownload(WeChatSMSBase *message)
{
    CHeadDownload *front = CHeadDownload::GetInitance();
    // Each post takes a fresh tag, so replies to earlier requests no longer match and are ignored.
    m_pRequest = CHeadDownload::NewRequestTag();
    m_bLoaded = false;
    // UniqueConnection keeps repeated posts from connecting the slot twice.
    connect(front, &CHeadDownload::SignalImageLoadEnd, this, &WeChatContentLabel::LoadPix, Qt::UniqueConnection);
    front->PostDownloadWeChatEmojiTask(message, m_pRequest);
}

void WeChatContentLabel::LoadPix(bool ok, const QString &path, void *tag)
{
    // Replies reach every connected label, so the tag decides ownership; m_bLoaded stops a second
    // reply for the same request.
    if (!m_pRequest || tag != m_pRequest || m_bLoaded) {
        return;
    }
    // Starts as none, so a failed download, an unreadable file or any other suffix shows the
    // "[emoji]" text.
    m_nState = ePixNone;
    if (ok) {
        m_strPicPath = path;
        // The queue names its files ".gif" or ".jpg" by the content type; nothing else is taken.
        const QString suffix = QFileInfo(path).suffix();
        if (suffix == QLatin1String("gif")) {
            // The movie is stopped and detached before its file is closed, so it never reads from
            // a closed device.
            m_movie.stop();
            m_movie.setDevice(nullptr);
            m_movieFile.close();
            if (PictureFile::OpenRegular(path, m_movieFile)) {
                m_movie.setDevice(&m_movieFile);
                m_movie.setScaledSize(kEmojiSize);
                m_nState = ePixMovie;
            }
        } else if (suffix == QLatin1String("jpg")) {
            // Fills at least 100x100 keeping proportions, so one side may be larger than 100.
            const QImage picture = PictureFile::ReadScaled(path, kEmojiSize, Qt::KeepAspectRatioByExpanding);
            if (!picture.isNull()) {
                m_pixmap = QPixmap::fromImage(picture);
                m_nState = ePixPicture;
            }
        }
    }
    SetPix();
    m_bLoaded = true;
}

void WeChatContentLabel::SetPix()
{
    switch (m_nState) {
    case ePixMovie:
        setFixedSize(kEmojiSize);
        setMargin(0);
        setMovie(&m_movie);
        m_movie.start();
        break;
    case ePixPicture:
        setMinimumWidth(56);
        setMaximumWidth(206);
        setMargin(5);
        setScaledContents(true);
        setPixmap(m_pixmap);
        break;
    case ePixNone:
        setMargin(5);
        setText(tr("[emoji]"));
        setAlignment(Qt::AlignHCenter);
        break;
    default:
        break;
    }
}

void WeChatContentLabel::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit labelClicked();
}
