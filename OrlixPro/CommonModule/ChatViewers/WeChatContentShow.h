#pragma once

#include "Global_Class/ChatRecords.h"

#include <QImage>
#include <QScopedPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class QSpacerItem;

namespace Ui {
class WeChatContentShow;
}

// What a WeChat bubble tells the viewer that made it: a tick in the conversation with this key changed.
class WeChatContentOwner
{
public:
    virtual void checkSingleContentCheckBox(QString sessionKey) = 0;

protected:
    ~WeChatContentOwner() = default;
};

// One message of a WeChat conversation: a date row and, below it, the message drawn by its kind
// (text, app message, emoji, picture, video, voice, call, red packet, location, contact card,
// transfer, file or call notice). A sent message (direction 0) stands at the right with its check
// box on its left; a received one stands at the left with its box on its right. A tick writes the
// message's checked flag and its library item's selection flag and is reported to the owner. A
// deleted message shows no box and ignores clicks. Record text is shown as plain text.
class WeChatContentShow : public QWidget
{
    Q_OBJECT
public:
    // owner may be null (no reports); message and owner are not owned and must outlive the bubble.
    WeChatContentShow(WeChatSMSBase *message, WeChatContentOwner *owner, QString sessionKey, QWidget *parent = nullptr);
    ~WeChatContentShow() override;

    void SetDate(QString date);

    // The content operations: the viewer calls exactly one per bubble, chosen by the message kind.
    // direction is the message's direction as decimal text: "0" sent, anything else received.
    void SetWeChatTextData(QString text, QString direction, bool);
    void setVoiceShow(const QString &direction, const bool &deleted);
    void setVoiceCallsShow(const QString &direction, const bool &deleted);
    void setRedBagShow(const QString &direction, const bool &deleted);
    void setLocationShow(const QString &direction, const bool &deleted);
    void setBusinessCard(const QString &direction, const bool &deleted);
    void setWeChatImageShow(WeChatSMSBase *message);
    void setWeChatVideoShow(WeChatSMSBase *message);
    void SetWeChatEmjoi(WeChatSMSBase *message);
    void SetAccountTextData(WeChatSMSInfo *message);
    void setTransferShow(WeChatSMSInfo *message);
    void setWeChatDocumentShow(WeChatSMSInfo *message);
    void setPdfShow(const int &direction, const bool &deleted);
    void setDocShow(const int &direction, const bool &deleted);
    void setPPTShow(const int &direction, const bool &deleted);
    void setXlsShow(const int &direction, const bool &deleted);
    void setZipShow(const int &direction, const bool &deleted);
    void SetNetPhoneshow(WeChatSMSBase *message);

    // Whether the box of the message's own side is ticked.
    bool getCheckBoxState() const;
    // Ticks or unticks the own-side box; a change runs slotCheckBox.
    void setCheckedContent(bool checked);
    // Shows the message's flag again after someone else wrote it; a change runs slotCheckBox.
    void ShowMessageState();

signals:
    // The message's tick was written by this bubble; sent before the owner's report.
    void messageTicked();

public slots:
    void slotCheckBox(int stateValue);
    void slotLabelClicked();

private:
    enum Stretch { eOpen, eClosed, eForm };
    struct FixedPicture
    {
        const char *sent;
        const char *received;
        QSize size;
        int sentPadding; // 0: none
        int receivedPadding;
    };

    void SetStretches(Stretch left, Stretch right);
    static void SetStretch(QSpacerItem *spacer, Stretch stretch);
    void SetDateRowStyle(const char *style);
    void EmptyTails();
    QPixmap SkinPixmap(const QString &name) const;
    void ShowFixedPicture(const QString &direction, const FixedPicture &picture, bool keepSentLeftStretch = false);
    void ShowDocumentIcon(int direction, const char *sent, const char *received);
    void ShowInBox(const QImage &picture, const QSize &box);
    void SetSentSide(bool sent);
    void ShowTextBubble(const QString &text, bool sent, const char *sentStyle, const char *receivedStyle);
    // Sets the tail of a text-like bubble (text, app message, emoji) against the bubble's edge.
    void JoinTailToBubble();
    QCheckBox *OwnBox() const;
    void ReportToOwner();

    const QScopedPointer<Ui::WeChatContentShow> ui;
    QString m_strImagePath;
    QString m_strSessionKey;
    WeChatSMSBase *m_pMessage;
    WeChatContentOwner *m_pOwner;
};
