#pragma once

#include <QLabel>
#include <QPixmap>

// The thumbnail of a photo tile. It makes a plain and a faded picture (the faded one marks a
// selected record) from the record's file, or from the skin's default picture of the record's kind
// when the file cannot be read, and shows one of them. A left-button press toggles its own
// selected state; it reports the pointer entering and leaving. It never shows text.
class ZmStyleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ZmStyleLabel(QWidget *parent = nullptr);

    void loadPhotoData(const QString &path, int id, qint64 size, int width, int height, bool useDefault, int type,
                       int showChecked);
    void SetFileSuffixName(const QString &suffixName);
    void setEraseType(int eraseType);
    void SetLabelCheckState(bool check);
    void setLabelPixmap(bool check);
    // Kept, never shown: the thumbnail is the label's only content.
    void setText(const QString &text);
    QString text() const { return m_strText; }

    const QPixmap &normalPixmap() const { return m_pixNormal; }
    const QPixmap &checkedPixmap() const { return m_pixChecked; }
    bool labelChecked() const { return m_bChecked; }

    // The skin picture a document of this suffix shows; empty when the suffix names no known kind.
    static QString DocumentPicture(const QString &suffix);
    // The skin picture of a record of this kind whose file cannot be read; empty for other kinds.
    static QString DefaultPicture(int type);

signals:
    void clicked();
    void changeLabelSignal(bool check);
    void cursorEnterSignal();
    void cursorLeaveSignal();

public slots:
    void slotLabelClicked();
    void slotCheckBox(bool check);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_strText;
    QPixmap m_pixNormal;
    QPixmap m_pixChecked;
    bool m_bChecked = true;
    int m_nEraseType = -1;
    QString m_strSuffixName;
    int m_nId = 0;
    qint64 m_llSize = 0;
};
