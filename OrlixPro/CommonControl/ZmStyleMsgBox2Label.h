#pragma once

#include "ZmFrameDialog.h"
#include <QScopedPointer>

namespace Ui {
class ZmStyleMsgBox2Label;
}

// A second message dialog: a picture, a main text and a footer text (hidden until set), both of
// which may hold links; its only button closes it with QDialog::Accepted (the title bar's close
// button and Escape give QDialog::Rejected). Web links open in the browser, or a box gives the address;
// other links are ignored.
class ZmStyleMsgBox2Label : public ZmFrameDialog
{
    Q_OBJECT
public:
    explicit ZmStyleMsgBox2Label(QWidget *parent = nullptr);
    ~ZmStyleMsgBox2Label() override;

    void SetTitle(const QString &title);
    void SetLabelTitle(const QString &text);
    void SetLabelFootText(const QString &text);
    void SetSuccessImage();
    void SetImage(const QString &path);

public slots:
    void SlotLink(QString Url);

private:
    const QScopedPointer<Ui::ZmStyleMsgBox2Label> ui;
    QString m_strImagePath;
};
