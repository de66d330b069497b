#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/CAbout.h"
#include "Global_Class/AppGlobals.h"
#include "MainView.h"
#include "SimControl.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/FontSubstitution.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <memory>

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

    ZmMessageBox::SetNextAnswer(ZmMessageBox::eCancel);
    view.SlotClose();
    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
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

QTEST_MAIN(TestGermanScreens)
#include "tst_germanscreens.moc"
