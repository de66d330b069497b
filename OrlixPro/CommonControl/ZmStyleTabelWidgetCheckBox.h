#pragma once

#include <QPixmap>
#include <QScopedPointer>
#include <QWidget>

namespace Ui {
class ZmStyleTabelWidgetCheckBox;
}
struct WeChatSession;

// The check-box cell of a record table: a ZmStyleCheckBoxDH in a row 44 high with an optional
// circular avatar. A user click emits stateChanged, clicked(), clickedTable(row, col) and
// clicked(bool), in that order; programmatic changes emit stateChanged only.
class ZmStyleTabelWidgetCheckBox : public QWidget
{
    Q_OBJECT
public:
    explicit ZmStyleTabelWidgetCheckBox(QWidget *parent = nullptr);
    ~ZmStyleTabelWidgetCheckBox() override;

    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);
    void setChecked(const bool &checked);
    void SetCheckBoxButtonSize(const QSize &size);
    void SetIconSize(const QSize &size);
    void SetFont(const QFont &font);
    void SetPalette(const QPalette &palette);
    void SetIcon(const QString &path);
    void SetHideCheckBox();
    void SetUserNumber(const int &row, const int &col);
    // Kept for the callers' sake: this cell shows no text and takes its pictures from its inner box.
    void SetText(const QString &text);
    void SetImages(const QString &normalUnchecked, const QString &normalPartial, const QString &normalChecked,
                   const QString &hoverUnchecked, const QString &hoverPartial, const QString &hoverChecked);
    static QPixmap PixmapToRound(QPixmap &pixmap);
    // Queues the download of conversation's head image for this cell; the cell then shows, clipped
    // to a circle, the first result of this request and no other. A failed download keeps the
    // avatar shown before.
    void PostHeadImageDownload(WeChatSession *conversation);
    bool IsAvatarLoaded() const { return m_bAvatarLoaded; }

signals:
    void stateChanged(int state);
    void clicked();
    void clicked(bool checked);
    void clickedTable(int row, int col);

private slots:
    void ClickedTable();
    void LoadPix(bool isSuccess, QString icon, void *pTaskIndex);

private:
    const QScopedPointer<Ui::ZmStyleTabelWidgetCheckBox> ui;
    int m_nRow = 0;
    int m_nCol = 0;
    bool m_bAvatarLoaded = false;
    QPixmap m_avatar;
    void *m_pRequest = nullptr;
};
