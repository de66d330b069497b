#pragma once

#include "Global_Class/ChatRecords.h"
#include "Global_Class/Records.h"

#include <QImage>
#include <QScopedPointer>
#include <QSizePolicy>
#include <QWidget>

class QSpacerItem;

namespace Ui {
class MyMessageControl;
}

// One entry of a chat pane (a text message or a chat app's message) or one part of a note: a date
// line above a body that is a text bubble, a picture or a fixed picture for a video, a voice message
// or a contact card. A message the owner sent stands at the right, a received one at the left; the
// direction arguments are "1" for sent and anything else for received. The viewer builds one per
// entry, calls one content operation and keeps no link back; the bubble holds no state after that.
// Record text is shown as plain text.
class MyMessageControl : public QWidget
{
    Q_OBJECT
public:
    MyMessageControl(const SMS_MESSAGE &message, QWidget *parent);
    MyMessageControl(const OTHER_APP_INFO &message, QWidget *parent);
    // A note part: no date line, and a margin of 5 around the text.
    explicit MyMessageControl(QWidget *parent = nullptr);
    ~MyMessageControl() override;

    void SetDate(const QString &date);
    void SetSMSTextData(const QString &text, const QString &direction, bool hideDate, int);
    void SetWhatsAppTextData(const QString &text, bool sent, bool hideDate);
    void SetSmsImage(const QString &path, const QString &direction, bool, int);
    void setVideoShow(const QString &direction, const QString &);
    void setVoiceShow(const QString &direction, const QString &);
    void setBusinessCard(const QString &direction, const QString &);
    void setNoteShow(const STNoteRecord *part, bool);
    void SetTextBackgroundcolor(const QString &colour);

private:
    enum Side { eSideRight, eSideLeft };

    void Init();
    static Side SideOf(const QString &direction);
    void SetSide(Side side);
    void SetBodySpacers(int leftWidth, QSizePolicy::Policy left, int rightWidth, QSizePolicy::Policy right);
    void ShowText(const QString &text, int labelWidth);
    void ShowTextBubble(const QString &text, bool sent, const QString &receivedStyle, bool hideDate);
    void ShowFixedPicture(const QString &direction, const QString &sentName, const QString &receivedName);
    void ShowPicture(const QImage &picture);
    QImage SkinPicture(const QString &name, const QSize &box) const;
    void SetNoteTextData(const QString &text);

    const QScopedPointer<Ui::MyMessageControl> ui;
    QString m_strImagePath;
};
