#pragma once

#include "CommonControl/ZmFrameDialog.h"

#include <QScopedPointer>

namespace Ui {
class CAbout;
}

// The modal "About" dialog: product icon, name and slogan, version, a word on the maker, links to
// the maker's support and home pages in the interface language, the third-party notice and the
// copyright line. The title bar's close button closes it.
class CAbout : public ZmFrameDialog
{
    Q_OBJECT
public:
    explicit CAbout(QWidget *parent = nullptr);
    ~CAbout() override;

    // The root address (ending in "/") of the maker's site for an interface language key.
    static QString SiteRoot(const QString &language);
    static QString SupportAddress(const QString &language);
    static QString NoticeAddress();

private:
    void InitData();
    void InitImage();

    const QScopedPointer<Ui::CAbout> ui;
};
