#include "AutoUpdate/AutoUpdate.h"
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmMessageBox.h"
#include "MessageBoxAnswer.h"
#include "CommonModule/CAbout.h"
#include "EraseAllData/EraseTipDialog.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "Global_Class/AppGlobals.h"
#include "MainView.h"
#include "SimControl.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/FontSubstitution.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <memory>

enum class Dialog { Level, FindMyiPhoneTip, DeviceLockedTip, Update, MessageBox };
Q_DECLARE_METATYPE(Dialog)

// The screens in German, with the German.qm the build places beside the program: the texts a
// user meets first come out translated, and the About box's copyright footer follows the language.
class TestGermanScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void helpMenuAndExitBox();
    void messageBoxButtons_data();
    void messageBoxButtons();
    void aboutFooterFollowsLanguage_data();
    void aboutFooterFollowsLanguage();
    void buttonTextsFit_data();
    void buttonTextsFit();

private:
    void installGerman();

    std::unique_ptr<TestDirFixture> m_dir;
    std::unique_ptr<QTranslator> m_translator;
};

void TestGermanScreens::initTestCase()
{
    InstallFontSubstitutions();
    InitSkinDefaults();
}

void TestGermanScreens::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    ModalScript::Reset();
    SimControl::reset();
    SimControl::detach(0);
    SimControl::waitForNotices();
}

void TestGermanScreens::cleanup()
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    g_sAppLanguage = QStringLiteral("English");
    ModalScript::Reset();
    SimControl::detach(0);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    m_dir.reset();
}

void TestGermanScreens::installGerman()
{
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(QStringLiteral(ORLIX_BIN_DIR "/German.qm")));
    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
    g_sAppLanguage = QStringLiteral("German");
}

void TestGermanScreens::helpMenuAndExitBox()
{
    installGerman();
    MainView view;
    QVERIFY(view.HelpMenu());
    QCOMPARE(view.HelpMenu()->title(), QString("Hilfe"));
    // The program's own link file offers all twelve entries.
    QStringList entries;
    for (QAction *action : view.HelpMenu()->actions()) {
        if (!action->isSeparator()) {
            entries << action->text();
        }
    }
    const QStringList german{"Feedback",
                             "Benutzerhandbuch",
                             "Häufige Fragen",
                             "Bewerten",
                             "Support kontaktieren",
                             "Corvane auf Facebook",
                             "Corvane auf Twitter",
                             "Sicherheitsstufe festlegen",
                             "Sprache",
                             "Nach Updates suchen",
                             "Über Corvane Orlix",
                             "Beenden"};
    QCOMPARE(entries, german);

    const QList<ModalScript::Shown> shown = answerNextBox(ZmMessageBox::eCancel, [&] { view.SlotClose(); });
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QString("Möchten Sie das Programm wirklich beenden?"));
}

void TestGermanScreens::messageBoxButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Yes") << "pushButton_yes" << "Ja";
    QTest::newRow("No") << "pushButton_no" << "Nein";
    QTest::newRow("OK") << "pushButton_ok" << "OK";
    QTest::newRow("Cancel") << "pushButton_cancel" << "Abbrechen";
}

void TestGermanScreens::messageBoxButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    installGerman();
    const int all = ZmMessageBox::eYes | ZmMessageBox::eNo | ZmMessageBox::eOK | ZmMessageBox::eCancel;
    ZmMessageBox box(QStringLiteral("Text"), QString(), all);
    auto *push = box.findChild<QPushButton *>(button);
    QVERIFY(push);
    QCOMPARE(push->text().trimmed(), text);
    QCOMPARE(box.Title(), QString("Corvane Orlix"));
}

void TestGermanScreens::aboutFooterFollowsLanguage_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("footer");
    QTest::newRow("English") << false << "Copyright © 2026 Corvane. All rights reserved.";
    QTest::newRow("German") << true << "Copyright © 2026 Corvane. Alle Rechte vorbehalten.";
}

void TestGermanScreens::aboutFooterFollowsLanguage()
{
    QFETCH(bool, german);
    QFETCH(QString, footer);
    if (german) {
        installGerman();
    }
    CAbout about;
    auto *label = about.findChild<QLabel *>(QStringLiteral("labelCom"));
    QVERIFY(label);
    QCOMPARE(label->text(), footer);
}

void TestGermanScreens::buttonTextsFit_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::newRow("security level") << Dialog::Level;
    QTest::newRow("Find My iPhone tip") << Dialog::FindMyiPhoneTip;
    QTest::newRow("device-locked tip") << Dialog::DeviceLockedTip;
    QTest::newRow("update") << Dialog::Update;
    QTest::newRow("message box, all buttons") << Dialog::MessageBox;
}

// German words run longer than the English ones the fixed-size buttons were drawn for; every
// button's text fits inside it with at least 2 px to spare on each side, in the button's own font.
void TestGermanScreens::buttonTextsFit()
{
    QFETCH(Dialog, dialog);
    installGerman();
    std::unique_ptr<QWidget> widget;
    switch (dialog) {
    case Dialog::Level:
        widget = std::make_unique<SafeLevelSettingDialog>();
        break;
    case Dialog::FindMyiPhoneTip:
        widget = std::make_unique<EraseTipDialog>(EraseTipDialog::eFindMyiPhoneTip);
        break;
    case Dialog::DeviceLockedTip:
        widget = std::make_unique<EraseTipDialog>(EraseTipDialog::eDeviceLockedTip);
        break;
    case Dialog::Update:
        widget = std::make_unique<AutoUpdate>();
        break;
    case Dialog::MessageBox:
        widget = std::make_unique<ZmMessageBox>(
            QStringLiteral("Text"), QString(),
            ZmMessageBox::eYes | ZmMessageBox::eNo | ZmMessageBox::eOK | ZmMessageBox::eCancel);
        break;
    }
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));

    int checked = 0;
    for (QAbstractButton *button : widget->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty() || !button->isVisible()) {
            continue;
        }
        ++checked;
        const int advance = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(advance + 4 <= button->width(),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3 px, the button is %4 px wide")
                                .arg(button->objectName(), button->text())
                                .arg(advance)
                                .arg(button->width())));
    }
    QVERIFY(checked > 0);
}

QTEST_MAIN(TestGermanScreens)
#include "tst_germanscreens.moc"
