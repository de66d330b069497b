#include "AutoUpdate/AutoUpdate.h"
#include "CommonControl/ZmFrameDialog.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmStyleMsgBox2Label.h"
#include "CommonModule/Dialogs/CAbout.h"
#include "CommonModule/Dialogs/LanguageSelectView.h"
#include "EraseAllData/EraseTipDialog.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "TestDirFixture.h"

#include <QDir>
#include <QImage>
#include <QLayout>
#include <QSettings>
#include <QTest>

#include <memory>

// The frame of the frameless dialogs with and without a compositing manager: a translucent ring
// margin where translucency is composited, an opaque 1-pixel border (and no margin) where it is not.
class TestDialogFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void frameFollowsCompositing_data();
    void frameFollowsCompositing();

private:
    struct Shown
    {
        QSize size;
        QMargins margins;
        QImage image;
        bool translucent = false;
    };
    Shown show(const QString &kind, bool compositing);

    std::unique_ptr<TestDirFixture> m_dir;
};

void TestDialogFrame::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    // The update dialog asks for the latest version when it opens: a closed local port refuses at once.
    QSettings conf(QDir(m_dir->appDir()).filePath(QStringLiteral("orlix.conf")), QSettings::IniFormat);
    conf.setValue(QStringLiteral("UpdateBaseUrl"), QStringLiteral("http://127.0.0.1:9/verinfo?"));
    conf.sync();
}

void TestDialogFrame::cleanup()
{
    ZmFrameDialog::SetCompositingCheck({});
    m_dir.reset();
}

TestDialogFrame::Shown TestDialogFrame::show(const QString &kind, bool compositing)
{
    ZmFrameDialog::SetCompositingCheck([compositing] { return compositing; });
    std::unique_ptr<ZmFrameDialog> dialog;
    if (kind == QLatin1String("exit box")) {
        dialog = std::make_unique<ZmMessageBox>(QStringLiteral("Are you sure you want to exit the program?"), QString(),
                                                ZmMessageBox::eOK | ZmMessageBox::eCancel);
    } else if (kind == QLatin1String("about")) {
        dialog = std::make_unique<CAbout>();
    } else if (kind == QLatin1String("language")) {
        dialog = std::make_unique<LanguageSelectView>();
    } else if (kind == QLatin1String("security level")) {
        dialog = std::make_unique<SafeLevelSettingDialog>();
    } else if (kind == QLatin1String("erase tip")) {
        dialog = std::make_unique<EraseTipDialog>(EraseTipDialog::eFindMyiPhoneTip);
    } else if (kind == QLatin1String("trust prompt")) {
        dialog = std::make_unique<ZmStyleMsgBox2Label>();
    } else {
        dialog = std::make_unique<AutoUpdate>();
    }
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get())) {
        return {};
    }
    Shown shown;
    shown.size = dialog->size();
    shown.margins = dialog->layout()->contentsMargins();
    shown.image = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    shown.translucent = dialog->testAttribute(Qt::WA_TranslucentBackground);
    return shown;
}

void TestDialogFrame::frameFollowsCompositing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ring");
    for (const char *kind : {"exit box", "about", "language", "security level", "erase tip", "trust prompt"}) {
        QTest::newRow(kind) << kind << true;
    }
    // The update dialog has no ring margin in its form: it is bordered on every display.
    QTest::newRow("update") << "update" << false;
}

void TestDialogFrame::frameFollowsCompositing()
{
    QFETCH(QString, kind);
    QFETCH(bool, ring);

    const Shown composited = show(kind, true);
    QVERIFY(!composited.image.isNull());
    QCOMPARE(composited.translucent, ring);
    if (ring) {
        // The ring fades out towards the window's edge, where the window is see-through.
        QVERIFY(qAlpha(composited.image.pixel(0, composited.image.height() / 2)) < 255);
    }

    const Shown plain = show(kind, false);
    QVERIFY(!plain.image.isNull());
    QVERIFY(!plain.translucent);
    QCOMPARE(plain.margins, QMargins(1, 1, 1, 1));
    // The window gives up the margin it no longer has (a form that fits its height to its texts
    // may shrink further).
    const QMargins dropped = composited.margins - QMargins(1, 1, 1, 1);
    const QSize expected = composited.size - QSize(dropped.left() + dropped.right(), dropped.top() + dropped.bottom());
    QVERIFY2(plain.size.width() == expected.width() && plain.size.height() <= expected.height(),
             qPrintable(QStringLiteral("%1x%2 without compositing, %3x%4 with it")
                            .arg(plain.size.width())
                            .arg(plain.size.height())
                            .arg(composited.size.width())
                            .arg(composited.size.height())));

    // A 1-pixel border all round, and nothing see-through that a display without compositing
    // would paint black.
    const QImage &image = plain.image;
    const QRgb border = ZmFrameDialog::BorderColor().rgb();
    for (int x = 0; x < image.width(); ++x) {
        QCOMPARE(QColor(image.pixel(x, 0)), QColor(border));
        QCOMPARE(QColor(image.pixel(x, image.height() - 1)), QColor(border));
    }
    for (int y = 0; y < image.height(); ++y) {
        QCOMPARE(QColor(image.pixel(0, y)), QColor(border));
        QCOMPARE(QColor(image.pixel(image.width() - 1, y)), QColor(border));
        for (int x = 0; x < image.width(); ++x) {
            QVERIFY2(qAlpha(image.pixel(x, y)) == 255,
                     qPrintable(QStringLiteral("see-through at %1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestDialogFrame)
#include "tst_dialogframe.moc"
