#pragma once

#include "CommonControl/ZmLabel.h"

#include <QFile>
#include <QMovie>
#include <QPixmap>
#include <QString>

struct WeChatSMSBase;

// The label of a WeChat message bubble. It breaks text bubbles into lines as ZmLabel does, reports
// a release of any mouse button as labelClicked(), and shows the emoji that the download queue
// fetched for it: an animated GIF at 100 x 100, a still picture, or "[emoji]" when the download
// failed or the file is neither.
class WeChatContentLabel : public ZmLabel
{
    Q_OBJECT
public:
    enum PixState { ePixMovie = 0, ePixPicture = 1, ePixNone = 2 };

    explicit WeChatContentLabel(QWidget *parent = nullptr);
    ~WeChatContentLabel() override;

    // Queues the download of message's emoji for this label; the label then takes the first result
    // of this request and no other. A later request replaces the one before.
    void PostEmojiDownload(WeChatSMSBase *message);
    void SetPix();

    int State() const { return m_nState; }
    bool IsLoaded() const { return m_bLoaded; }
    QString PixPath() const { return m_strPicPath; }
    QMovie &Movie() { return m_movie; }

signals:
    void labelClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void LoadPix(bool ok, const QString &path, void *tag);

private:
    QPixmap m_pixmap;
    QString m_strPicPath;
    // The movie reads its file while it plays; the file is declared first so it outlives the movie.
    QFile m_movieFile;
    QMovie m_movie;
    int m_nState = ePixNone;
    bool m_bLoaded = false;
    void *m_pRequest = nullptr;
};
