// The confirmation page of the record-erasing features: the typed word, the Find My iPhone gate,
// the level and the time estimate, and the erase tasks that Continue posts against the simulated
// device, read back from its erase log. The pages are built here and handed to the real main
// window's models, as the models will do themselves.

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ErasePages/EraseSafeConfirm.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "Controller/TaskCallback.h"
#include "EraseAllData/EraseTipDialog.h"
#include "EraseAllData/LevelFile.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "EraseFragmentData/ZmEraseFragmentDataModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "MainWindowTabs.h"
#include "MessageBoxAnswer.h"
#include "PhoneWindow.h"
#include "SimPace.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/ZmModel.h"
#include "WorkerMessages.h"

#include "PageHost.h"
#include "SimPrivateData.h"

#include <SimControl.h>
#include <SimPrivateControl.h>

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace SimPrivateData;

namespace {

using KeyMap = QMap<QString, bool>;
const qint64 kGiB = 1073741824;

CGlobalData &Data()
{
    return *CGlobalData::GetInstance();
}

// Every list the erase reads, emptied.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The erase log as "operation/given/ignored" lines.
QStringList eraseJobs()
{
    QStringList jobs;
    for (const SimControl::EraseRecord &record : SimControl::eraseLog()) {
        jobs << QStringLiteral("%1/%2/%3")
                    .arg(QString::fromStdString(record.operation))
                    .arg(record.given)
                    .arg(record.ignored);
    }
    return jobs;
}

QStackedWidget *pageStack(ZmModel *model)
{
    return model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// The first page a spy on the model's stack saw, -1 when it saw none. A run that the device runs at
// full speed may already have left its progress page when the test looks; the spy still saw it.
int firstPageShown(const QSignalSpy &shown)
{
    return shown.isEmpty() ? -1 : shown.first().at(0).toInt();
}

// The model's pages under test, made here and handed to the model.
struct Pages
{
    ZmModel *model = nullptr;
    ZmScanResultView *browser = nullptr;   // page 2, models 2 and 3
    EraseSafeConfirm *confirm = nullptr;   // page 3
    DeviceRestartView *progress = nullptr; // page 4, models 2 and 3
};

} // namespace

class TestEraseSafeConfirm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void instanceOnlyOnceBuilt();
    void typedWord_data();
    void typedWord();
    void translatedWord_data();
    void translatedWord();
    void estimate_data();
    void estimate();
    void levelFromFile_data();
    void levelFromFile();
    void cancelOnContinueBoxKeepsPassesAndMap();
    void findMyiPhoneStopsTheErase();
    void backButton_data();
    void backButton();
    void fragmentsGetTheStart();
    void showAndHide();
    void buttonFonts_data();
    void buttonFonts();

    // Against the simulated device.
    void chosenMessagesErased_data();
    void chosenMessagesErased();
    void deletedFilesWithoutIdentifiers();
    void viberRowsCappedByTheList();
    void weChatPerAccount_data();
    void weChatPerAccount();

    void screenshots_data();
    void screenshots();

private:
    Pages install(ModelIndex index);
    QLineEdit *field(EraseSafeConfirm *page) const { return child<QLineEdit>(page, "lineEdit"); }
    // Types the word, answers the time box and presses Erase Now.
    void eraseNow(EraseSafeConfirm *page, int answer, const QString &word = QStringLiteral("delete"));
    void connectDevice();
    // Every tab but the current one is disabled.
    bool tabsLocked() const
    {
        return !anyTabEnabled(m_window.view(), mainWindowTabs(m_window.view())->GetCurrentTabButton());
    }

    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
};

void TestEraseSafeConfirm::initTestCase()
{
    // At the simulated phone's own pace the restart that ends one test's erase run would take the
    // phone away during the next test.
    runSimulatedJobsAtOnce();
    WorkerMessages::install();
    SetUpTestSkin();
}

void TestEraseSafeConfirm::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    // The library writes its pictures under the home folder: one of the test's own.
    m_dir->setHome(QString());
    m_window.init();
}

void TestEraseSafeConfirm::cleanup()
{
    m_window.cleanup();
    m_dir.reset();
}

Pages TestEraseSafeConfirm::install(ModelIndex index)
{
    auto *stack = m_window->findChild<QStackedWidget *>(QStringLiteral("widgetMain"));
    Pages pages;
    pages.model = qobject_cast<ZmModel *>(stack->widget(index));
    pages.confirm = new EraseSafeConfirm(index);
    if (index != eEraseFragmentDataModel) {
        pages.browser = new ZmScanResultView(index == eEraseDeletedDataModel ? 0 : 1, index);
        pages.progress = new DeviceRestartView(index, eEraseProcessType);
        connect(pages.confirm, &EraseSafeConfirm::SignalSwitchPage, pages.model, &ZmModel::SwitchPage);
    }
    // Stand-ins fill the pages the test does not use, so every page sits at its number.
    for (int i = 1; i <= 9; ++i) {
        QWidget *page = nullptr;
        if (i == 2 && pages.browser) {
            page = pages.browser;
        } else if (i == 3) {
            page = pages.confirm;
        } else if (i == 4 && pages.progress) {
            page = pages.progress;
        } else {
            page = new CCustomWidget;
        }
        pages.model->AddWidget(i, page);
    }
    switch (index) {
    case eEraseDeletedDataModel: {
        ZmEraseDeletedFilesModel *model = ZmEraseDeletedFilesModel::GetInstance();
        model->pScanDeleteFileResultView = pages.browser;
        model->pEraseSafeConfirm = pages.confirm;
        model->pDeviceEraseView = pages.progress;
        break;
    }
    case eErasePrivateDataModel: {
        ZmErasePrivateDataModel *model = ZmErasePrivateDataModel::GetInstance();
        model->pScanPrivateFileResultView = pages.browser;
        model->pEraseSafeConfirm = model->m_pEraseSafeConfirm = pages.confirm;
        model->pDeviceEraseView = pages.progress;
        break;
    }
    default:
        ZmEraseFragmentDataModel::GetInstance()->pEraseSafeConfirm = pages.confirm;
        break;
    }
    m_window->SwitchModel(index);
    pages.model->SwitchPage(3);
    return pages;
}

void TestEraseSafeConfirm::eraseNow(EraseSafeConfirm *page, int answer, const QString &word)
{
    field(page)->clear();
    QTest::keyClicks(field(page), word);
    clickAnswering(answer, child<ZmCustomNOButton>(page, "EraseNowBtn"));
}

void TestEraseSafeConfirm::connectDevice()
{
    SimControl::attach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    SimControl::clearEraseLog();
}

// The model hands itself out only once it is built, and then always the same.
void TestEraseSafeConfirm::instanceOnlyOnceBuilt()
{
    m_window.close();
    QTest::ignoreMessage(QtDebugMsg, "has not init privatemodel");
    QCOMPARE(ZmErasePrivateDataModel::GetInstance(), nullptr);

    m_window.build();
    auto *stack = m_window->findChild<QStackedWidget *>(QStringLiteral("widgetMain"));
    ZmErasePrivateDataModel *model = ZmErasePrivateDataModel::GetInstance();
    QVERIFY(model);
    QCOMPARE(static_cast<QWidget *>(model), stack->widget(eErasePrivateDataModel));
    QCOMPARE(ZmErasePrivateDataModel::GetInstance(), model);
}

void TestEraseSafeConfirm::typedWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("upper, blanks around") << QStringLiteral(" DELETE ") << true;
    QTest::newRow("lower") << QStringLiteral("delete") << true;
    QTest::newRow("blank inside") << QStringLiteral("de lete") << false;
    QTest::newRow("a further letter") << QStringLiteral("deletex") << false;
    QTest::newRow("empty") << QString() << false;
}

// A wrong word shows only the "Attention" box and keeps what was typed; the right word leads to the
// time box, whose Cancel ends the run.
void TestEraseSafeConfirm::typedWord()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    const Pages pages = install(eErasePrivateDataModel);
    QSignalSpy switched(pages.confirm, &EraseSafeConfirm::SignalSwitchPage);
    eraseNow(pages.confirm, accepted ? ZmMessageBox::eNo : ZmMessageBox::eOK, typed);

    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    QCOMPARE(shown.size(), 1);
    if (accepted) {
        QCOMPARE(shown[0].buttons, ZmMessageBox::eYes | ZmMessageBox::eNo);
        QVERIFY2(shown[0].text.startsWith(QStringLiteral("It will need about ")), qPrintable(shown[0].text));
    } else {
        QCOMPARE(shown[0].title, QStringLiteral("Attention"));
        QCOMPARE(shown[0].buttons, int(ZmMessageBox::eOK));
        QCOMPARE(shown[0].text, QStringLiteral("Sorry, the input is not correct. Please type \"delete\" again."));
    }
    QCOMPARE(field(pages.confirm)->text(), typed);
    QCOMPARE(switched.count(), 0);
}

void TestEraseSafeConfirm::translatedWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the translation") << QStringLiteral("löschen") << true;
    QTest::newRow("the translation in capitals, blanks around") << QStringLiteral(" LÖSCHEN ") << true;
    QTest::newRow("the English word") << QStringLiteral("delete") << true;
    QTest::newRow("the English word in capitals") << QStringLiteral("DELETE") << true;
    QTest::newRow("the translation without its umlaut") << QStringLiteral("loschen") << false;
}

// In the German interface the German word is accepted, and so is the English word, which every
// keyboard can type.
void TestEraseSafeConfirm::translatedWord()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(ORLIX_BIN_DIR "/German.qm")));
    QCOMPARE(QCoreApplication::translate("EraseSafeConfirm", "delete"), QStringLiteral("delete"));
    QCoreApplication::installTranslator(&german);
    QCOMPARE(QCoreApplication::translate("EraseSafeConfirm", "delete"), QStringLiteral("löschen"));
    const Pages pages = install(eErasePrivateDataModel);
    QSignalSpy switched(pages.confirm, &EraseSafeConfirm::SignalSwitchPage);
    // As a German keyboard types it (the test keyboard has no lower-case umlaut).
    field(pages.confirm)->clear();
    field(pages.confirm)->insert(typed);
    clickAnswering(accepted ? ZmMessageBox::eNo : ZmMessageBox::eOK,
                   child<ZmCustomNOButton>(pages.confirm, "EraseNowBtn"));
    QCoreApplication::removeTranslator(&german);

    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    QCOMPARE(shown.size(), 1);
    // The time question has Yes and No; the refusal only OK.
    QCOMPARE(shown[0].buttons, accepted ? ZmMessageBox::eYes | ZmMessageBox::eNo : int(ZmMessageBox::eOK));
    QCOMPARE(switched.count(), 0);
}

void TestEraseSafeConfirm::estimate_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("free");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("passes");
    QTest::newRow("64 / 20 GiB, Low") << 64 * kGiB << 20 * kGiB << 2 << 46 << 0;
    QTest::newRow("64 / 20 GiB, Medium") << 64 * kGiB << 20 * kGiB << 1 << 68 << 1;
    QTest::newRow("64 / 20 GiB, High") << 64 * kGiB << 20 * kGiB << 0 << 90 << 2;
    // 44.9 GiB used and 20.6 GiB free count as 44 and 20.
    QTest::newRow("remainders below a GiB, High") << 65 * kGiB + kGiB / 2 << 20 * kGiB + kGiB * 6 / 10 << 0 << 90 << 2;
    QTest::newRow("under a GiB, High") << kGiB - 1 << kGiB / 2 << 0 << 6 << 2;
    QTest::newRow("no device record, Medium") << qint64(0) << qint64(-1) << 1 << 4 << 1;
}

// The minutes of the time box follow the level chosen before Erase Now and the device's record.
void TestEraseSafeConfirm::estimate()
{
    QFETCH(qint64, total);
    QFETCH(qint64, free);
    QFETCH(int, level);
    QFETCH(int, minutes);
    QFETCH(int, passes);
    {
        QMutexLocker locker(&Data().ListMutex());
        Data().m_obDeviceDetailInfo.nTotalSize = total;
        Data().m_obDeviceDetailInfo.nFreeSize = free;
    }
    const Pages pages = install(eErasePrivateDataModel);
    pages.confirm->onConfirmSettingLevel(level);
    eraseNow(pages.confirm, ZmMessageBox::eNo);

    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text,
             QStringLiteral("It will need about %1 minutes to erase data. If you stop when erasing, it may damage your "
                            "device.  Are you sure to continue?")
                 .arg(minutes));
    QCOMPARE(pages.confirm->m_nFillTimes, passes);
}

void TestEraseSafeConfirm::levelFromFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("passes");
    QTest::newRow("missing") << false << QByteArray() << QStringLiteral("Medium") << 1 << 1;
    QTest::newRow("2") << true << QByteArray("2") << QStringLiteral("Low") << 2 << 0;
    QTest::newRow("0") << true << QByteArray("0") << QStringLiteral("High") << 0 << 2;
    QTest::newRow("letters") << true << QByteArray("abc") << QStringLiteral("High") << 0 << 2;
    QTest::newRow("5") << true << QByteArray("5") << QStringLiteral("Medium") << 5 << 1;
}

// The page reads the Level file into the program's level when it is built, creating it with "1"
// when there is none; a level without passes of its own leaves the count as it was.
void TestEraseSafeConfirm::levelFromFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    QFETCH(int, level);
    QFETCH(int, passes);
    QFile::remove(LevelFile::Path());
    if (exists) {
        QFile file(LevelFile::Path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    MainView::s_iSetLevel = 1;
    EraseSafeConfirm page(eErasePrivateDataModel);
    QCOMPARE(MainView::s_iSetLevel, level);
    QVERIFY2(labelText(&page, "label_level_link").contains(QStringLiteral(">%1<").arg(shown)),
             qPrintable(labelText(&page, "label_level_link")));
    QCOMPARE(fileContent(LevelFile::Path()), exists ? content : QByteArray("1"));

    eraseNow(&page, ZmMessageBox::eNo);
    QCOMPARE(page.m_nFillTimes, passes);
}

// Low chosen through the link, then Cancel on the time box: the passes of Low stand, the map of the
// previous run stays and nothing is posted.
void TestEraseSafeConfirm::cancelOnContinueBoxKeepsPassesAndMap()
{
    const Pages pages = install(eErasePrivateDataModel);
    pages.confirm->m_mapEraseType = KeyMap{{QStringLiteral("Message"), true}};
    SafeLevelSettingDialog::SetNextAnswer(2);
    emit child<QLabel>(pages.confirm, "label_level_link")->linkActivated(QStringLiteral("level"));
    QVERIFY(labelText(pages.confirm, "label_level_link").contains(QStringLiteral(">Low<")));
    QSignalSpy switched(pages.confirm, &EraseSafeConfirm::SignalSwitchPage);

    eraseNow(pages.confirm, ZmMessageBox::eNo);
    QCOMPARE(pages.confirm->m_nFillTimes, 0);
    QCOMPARE(pages.confirm->m_mapEraseType, (KeyMap{{QStringLiteral("Message"), true}}));
    QCOMPARE(switched.count(), 0);
    QCOMPARE(child<QLineEdit>(pages.confirm, "lineEdit")->styleSheet(),
             QStringLiteral("QLineEdit{border:1px solid #e6e6e6;border-radius:2px}"));
}

// With Find My iPhone on, Erase Now shows only the tip: no word check, no time box, no task.
void TestEraseSafeConfirm::findMyiPhoneStopsTheErase()
{
    connectDevice();
    SimControl::setFindMyiPhone(true);
    const Pages pages = install(eErasePrivateDataModel);
    pages.confirm->m_mapEraseType = KeyMap{{QStringLiteral("Note"), true}};
    pages.browser->msgBox->setCheckState(Qt::Checked);
    {
        QMutexLocker locker(&Data().ListMutex());
        SMS_SESSION session;
        session.nID = 1;
        Data().m_obLSmsSession << session;
    }
    QSignalSpy switched(pages.confirm, &EraseSafeConfirm::SignalSwitchPage);
    EraseTipDialog::SetNextAnswer();
    eraseNow(pages.confirm, ZmMessageBox::eYes, QStringLiteral("wrong"));

    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].dialog, QStringLiteral("EraseTipDialog"));
    QCOMPARE(switched.count(), 0);
    QCOMPARE(pages.confirm->m_mapEraseType, (KeyMap{{QStringLiteral("Note"), true}}));
    QCoreApplication::processEvents();
    QCOMPARE(eraseJobs(), QStringList());
    ModalScript::Reset();
}

void TestEraseSafeConfirm::backButton_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("fragments");
    QTest::newRow("Erase Deleted Files") << int(eEraseDeletedDataModel) << false;
    QTest::newRow("Erase Private Data") << int(eErasePrivateDataModel) << false;
    QTest::newRow("Erase Private Fragments") << int(eEraseFragmentDataModel) << true;
}

// Back asks for the result browser, page 2; the fragments feature gets it through its own signal.
void TestEraseSafeConfirm::backButton()
{
    QFETCH(int, model);
    QFETCH(bool, fragments);
    EraseSafeConfirm page(static_cast<ModelIndex>(model));
    QSignalSpy switched(&page, &EraseSafeConfirm::SignalSwitchPage);
    QSignalSpy cancelled(&page, &EraseSafeConfirm::signalClickedCancelBtn);
    QTest::mouseClick(child<ZmCustomNOButton>(&page, "CancelBtn"), Qt::LeftButton);
    QSignalSpy &used = fragments ? cancelled : switched;
    QCOMPARE(used.count(), 1);
    QCOMPARE(used.at(0).at(0).toInt(), 2);
    QCOMPARE(switched.count() + cancelled.count(), 1);
}

// The fragments feature starts its own erase from page request 7, with the tabs locked; nothing is
// posted here.
void TestEraseSafeConfirm::fragmentsGetTheStart()
{
    connectDevice();
    const Pages pages = install(eEraseFragmentDataModel);
    m_window->SetControlWidgetEnabled(true);
    QSignalSpy switched(pages.confirm, &EraseSafeConfirm::SignalSwitchPage);
    eraseNow(pages.confirm, ZmMessageBox::eYes);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.at(0).at(0).toInt(), 7);
    QVERIFY(tabsLocked());
    QCoreApplication::processEvents();
    QCOMPARE(eraseJobs(), QStringList());
}

// Coming to the page locks the tabs and shows the program's level; leaving it drops the word.
void TestEraseSafeConfirm::showAndHide()
{
    const Pages pages = install(eEraseDeletedDataModel);
    QTest::keyClicks(field(pages.confirm), QStringLiteral("delete"));
    pages.model->SwitchPage(2);
    QCOMPARE(field(pages.confirm)->text(), QString());

    MainView::s_iSetLevel = 0;
    m_window->SetControlWidgetEnabled(true);
    pages.model->SwitchPage(3);
    QVERIFY(field(pages.confirm)->isVisibleTo(pages.confirm));
    QVERIFY(labelText(pages.confirm, "label_level_link").contains(QStringLiteral(">High<")));
    QVERIFY(tabsLocked());
}

void TestEraseSafeConfirm::buttonFonts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("style");
    QTest::newRow("Spanish") << QStringLiteral("Spanish") << int(CSkin::eFont14);
    QTest::newRow("Japanese") << QStringLiteral("Japanese") << int(CSkin::eFont13);
    QTest::newRow("English") << QStringLiteral("English") << int(CSkin::eFont15);
}

void TestEraseSafeConfirm::buttonFonts()
{
    QFETCH(QString, language);
    QFETCH(int, style);
    const QString saved = g_sAppLanguage;
    g_sAppLanguage = language;
    EraseSafeConfirm page(eErasePrivateDataModel);
    g_sAppLanguage = saved;
    const QFont expected = gSkin.GetFontStyle(static_cast<CSkin::FontStyle>(style));
    for (const char *name : {"CancelBtn", "EraseNowBtn"}) {
        QCOMPARE(child<ZmCustomNOButton>(&page, name)->font().pixelSize(), expected.pixelSize());
    }
}

void TestEraseSafeConfirm::chosenMessagesErased_data()
{
    QTest::addColumn<int>("ticked"); // how many of the five conversations are ticked
    QTest::addColumn<QStringList>("jobs");
    QTest::newRow("two of five") << 2 << QStringList{QStringLiteral("Messages:DeleteSeletedRecode/2/0")};
    QTest::newRow("none of five") << 0 << QStringList();
}

// Erase Private Data with the message box ticked: one task for the ticked conversations, in list
// order; with none ticked the key is false and nothing reaches the device. The map goes to the
// progress page, which the model then shows.
void TestEraseSafeConfirm::chosenMessagesErased()
{
    QFETCH(int, ticked);
    QFETCH(QStringList, jobs);
    connectDevice();
    const Ids ids = firstRecords(manager(&IPrivateDataManager::GetSmsManager), 5);
    QCOMPARE(ids.size(), size_t(5));
    {
        QMutexLocker locker(&Data().ListMutex());
        for (size_t i = 0; i < ids.size(); ++i) {
            SMS_SESSION session;
            session.nID = ids.at(i);
            session.bIsChecked = (i == 1 || i == 3) && ticked > 0;
            Data().m_obLSmsSession << session;
        }
    }
    const Pages pages = install(eErasePrivateDataModel);
    pages.browser->msgBox->setCheckState(Qt::Checked);
    m_window->SetControlWidgetEnabled(true);
    QSignalSpy erased(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseSMSData);
    QSignalSpy shown(pageStack(pages.model), &QStackedWidget::currentChanged);

    eraseNow(pages.confirm, ZmMessageBox::eYes);

    QCOMPARE(pages.confirm->m_mapEraseType,
             (KeyMap{{QStringLiteral("Message"), ticked > 0},
                     {QStringLiteral("WeChat"), false},
                     {QStringLiteral("WeChatAttachment"), false}}));
    QCOMPARE(firstPageShown(shown), 4);
    QVERIFY(tabsLocked());
    if (ticked > 0) {
        QTRY_COMPARE(erased.count(), 1);
    } else {
        QCoreApplication::processEvents();
    }
    QCOMPARE(eraseJobs(), jobs);
}

// Erase Deleted Files: contacts, bookmarks and voice memos go without identifiers when their list
// holds anything; a ticked box over an empty list is false. WeChat attachments are never posted
// here, even with attachments in the other feature's browser.
void TestEraseSafeConfirm::deletedFilesWithoutIdentifiers()
{
    connectDevice();
    const Pages privatePages = install(eErasePrivateDataModel);
    const Pages pages = install(eEraseDeletedDataModel);
    const std::vector<IWechatAccount *> accounts = weChatAccounts();
    QVERIFY(!accounts.empty());
    {
        QMutexLocker locker(&Data().ListMutex());
        Data().m_obAddressBookManager.m_obLContactInfo << CONTACT_INFO();
        Data().m_obLVoiceMemo << VOICEMEMO();
        WeChatAttachmentAccount account;
        account.nID = idOf(accounts.front());
        Data().m_obLWeChatAttachment << account;
    }
    WeChatAccountAttachment attachments;
    PHOTO_INFO photo;
    photo.nID = 7;
    attachments.obLPhotos << photo;
    pages.browser->m_obLWeChatAttachPhoto << attachments;
    privatePages.browser->m_obLWeChatAttachPhoto << attachments;
    for (CStrangeCheckbox *box :
         {pages.browser->contactBox, pages.browser->voiceMemosBox, pages.browser->bookMarkBox}) {
        QVERIFY(box);
        box->setCheckState(Qt::Checked);
    }
    QSignalSpy voice(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseVoiceMemoData);
    QSignalSpy shown(pageStack(pages.model), &QStackedWidget::currentChanged);

    eraseNow(pages.confirm, ZmMessageBox::eYes);

    QCOMPARE(pages.confirm->m_mapEraseType,
             (KeyMap{{QStringLiteral("Contact"), true},
                     {QStringLiteral("Bookmark"), false},
                     {QStringLiteral("Voice"), true},
                     {QStringLiteral("WeChat"), false},
                     {QStringLiteral("WeChatAttachment"), false}}));
    QTRY_COMPARE(voice.count(), 1);
    QCOMPARE(eraseJobs(),
             (QStringList{QStringLiteral("Contacts:EraseDeletedRecords/0/0"),
                          QStringLiteral("VoiceMemos:EraseDeletedRecords/0/0")}));
    QCOMPARE(firstPageShown(shown), 4);
}

// Three Viber rows in the browser but two conversations in the scanned list: only the first two
// rows count.
void TestEraseSafeConfirm::viberRowsCappedByTheList()
{
    connectDevice();
    const Ids ids = firstRecords(manager(&IPrivateDataManager::GetViberManager), 3);
    QCOMPARE(ids.size(), size_t(3));
    const Pages pages = install(eErasePrivateDataModel);
    {
        QMutexLocker locker(&Data().ListMutex());
        Data().m_obLViberSms << VIBER_SMS() << VIBER_SMS();
    }
    for (unsigned long long id : ids) {
        OTHER_APP row;
        row.nID = id;
        pages.browser->m_obLViberApp << row;
    }
    pages.browser->viberBox->setCheckState(Qt::Checked);
    QSignalSpy erased(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseViberData);

    eraseNow(pages.confirm, ZmMessageBox::eYes);

    QTRY_COMPARE(erased.count(), 1);
    QCOMPARE(eraseJobs(), QStringList{QStringLiteral("Viber:DeleteSeletedRecode/2/0")});
    QCOMPARE(pages.confirm->m_mapEraseType.value(QStringLiteral("Viber")), true);
}

void TestEraseSafeConfirm::weChatPerAccount_data()
{
    QTest::addColumn<bool>("weChatReported");
    QTest::newRow("the WeChat load reported") << true;
    // Stopped before its load ran: the lists still hold what no scan showed.
    QTest::newRow("the WeChat load stopped") << false;
}

// Conversations ticked in two accounts: one task per account and one report after the last. The
// attachments ticked in the browser of Erase Private Data go to their account's attachment erase,
// which runs after the conversation erases. Between the two lies an account whose conversations are
// all empty: its loaded attachment entry stays, its account is dropped from the browser, and the
// browser's entries name their accounts themselves. A WeChat load that never reported in this scan
// posts nothing.
void TestEraseSafeConfirm::weChatPerAccount()
{
    QFETCH(bool, weChatReported);
    connectDevice();
    std::vector<IWechatAccount *> accounts;
    IWechatAccount *empty = nullptr;
    for (IWechatAccount *account : weChatAccounts()) {
        if (account->GetCount() >= 2) {
            accounts.push_back(account);
        } else if (!empty && accounts.size() == 1) {
            empty = account;
        }
    }
    QVERIFY(accounts.size() >= 2);
    QVERIFY2(empty, "the demo's empty account lies between two with conversations");
    const Pages pages = install(eErasePrivateDataModel);
    {
        QMutexLocker locker(&Data().ListMutex());
        for (int a = 0; a < 2; ++a) {
            WeChatAccount account;
            account.nID = idOf(accounts.at(a));
            for (unsigned long long id : firstRecords(accounts.at(a), 2)) {
                auto session = QSharedPointer<WeChatSession>::create();
                session->nID = id;
                session->bIsChecked = a == 0 || account.vSessions.isEmpty();
                account.vSessions << session;
            }
            Data().m_obLWeChatAccount << account;
            if (a == 1) {
                WeChatAttachmentAccount dropped;
                dropped.nID = idOf(empty);
                Data().m_obLWeChatAttachment << dropped;
            }
            WeChatAttachmentAccount attachments;
            attachments.nID = account.nID;
            Data().m_obLWeChatAttachment << attachments;
        }
    }
    WeChatAccountAttachment none;
    none.nID2 = idOf(accounts.at(0));
    WeChatAccountAttachment chosen;
    chosen.nID1 = 1;
    chosen.nID2 = idOf(accounts.at(1));
    // Messages of the second account's second conversation, which its conversation erase leaves.
    IWechatThread *kept = accounts.at(1)->GetItem(1);
    QVERIFY(kept && kept->GetMsgCount() >= 2);
    for (int m = 0; m < 2; ++m) {
        PHOTO_INFO photo;
        photo.nID = static_cast<qint64>(idOf(kept->GetMsg(m)));
        photo.bIsChecked = true;
        chosen.obLPhotos << photo;
    }
    pages.browser->m_obLWeChatAttachPhoto << none << chosen;
    pages.browser->m_bWeChatFinished = weChatReported;
    QSignalSpy weChat(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseWeChatData);
    QSignalSpy attachments(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseWeChatAttachmentData);

    eraseNow(pages.confirm, ZmMessageBox::eYes);

    QCOMPARE(
        pages.confirm->m_mapEraseType,
        (KeyMap{{QStringLiteral("WeChat"), weChatReported}, {QStringLiteral("WeChatAttachment"), weChatReported}}));
    if (!weChatReported) {
        QCoreApplication::processEvents();
        QCOMPARE(eraseJobs(), QStringList());
        QCOMPARE(weChat.count() + attachments.count(), 0);
        return;
    }
    QTRY_COMPARE(attachments.count(), 1);
    QTRY_COMPARE(weChat.count(), 1);
    QStringList jobs = eraseJobs();
    std::sort(jobs.begin(), jobs.end());
    QCOMPARE(jobs,
             (QStringList{QStringLiteral("WeChat:DeleteSelectedAttachments/2/0"),
                          QStringLiteral("WeChat:DeleteSeletedRecode/1/0"),
                          QStringLiteral("WeChat:DeleteSeletedRecode/2/0")}));
}

void TestEraseSafeConfirm::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("German") << QStringLiteral("German");
}

void TestEraseSafeConfirm::screenshots()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (language == QLatin1String("German")) {
        QVERIFY(translator.load(QStringLiteral(ORLIX_BIN_DIR "/German.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    auto *page = new EraseSafeConfirm(eErasePrivateDataModel);
    page->SetEraseTitleText(QCoreApplication::translate("ZmErasePrivateDataModel", "Erase Private Data"));
    page->SetChangeIcon(QStringLiteral("erase_private_data_icon.png"));
    PageHost host(page);
    QCoreApplication::removeTranslator(&translator);
    QTest::keyClicks(field(page), QStringLiteral("delete"));
    host.ShowAndSave(QStringLiteral("erase_safe_confirm_%1.png").arg(language.toLower()));
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    if (language != QLatin1String("German")) {
        return;
    }
    // The English word in the German interface leads on to the time question (Cancel ends it).
    QCoreApplication::installTranslator(&translator);
    bool asked = false;
    QTimer::singleShot(0, page, [page, &asked] {
        auto *box = page->findChild<ZmMessageBox *>();
        QVERIFY(box);
        asked = true;
        saveScreenIfAsked(box, QStringLiteral("erase_safe_confirm_german_delete_accepted.png"));
        box->reject();
    });
    QTest::mouseClick(child<ZmCustomNOButton>(page, "EraseNowBtn"), Qt::LeftButton);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(asked);
}

QTEST_MAIN(TestEraseSafeConfirm)
#include "tst_erasesafeconfirm.moc"
