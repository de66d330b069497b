/*
 * Drives the main window offscreen through PhoneWindow, which init builds and shows before every
 * test function and cleanup tears down, with a fresh TestDirFixture around it. Tests reach the
 * window's parts by object name: the stack "widgetMain" holds six models addressed by the e…Model
 * constants, each with its own direct-child page stack, and "widgetLeft" holds five tab buttons.
 * The simulated device comes and goes through SimControl, and connectDevice is the shared step
 * from the connection model to quick cleanup. Dialogs are answered by script and read back from
 * ModalScript::ShownDialogs.
 */
#include "MainView.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "Controller/TaskCallback.h"
#include "DeviceConnect/DeviceConnectModel.h"
#include "EraseAllData/ZmEraseAllDataModel.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "MessageBoxAnswer.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "PhoneWindow.h"
#include "ScreenShot.h"
#include "SimControl.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

// How the first need of a feature model's pages reaches it.
enum FirstNeed { eTabShown, ePageSignal, eAccessor, eReport };

} // namespace

// The main window driven offscreen against the simulated device: the start page, device arrival
// and connection, tabs and model switching, and the files made at start-up.
class TestMainView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsOnConnectionPageWithTabsDisabled();
    void createsIniFilesBesideExecutable();
    void deviceArrivalConnectsAndRemovalReturns();
    void tabsSwitchModels_data();
    void tabsSwitchModels();
    void leavingResultAsks_data();
    void leavingResultAsks();
    void connectionModelNeverAsks();
    void lockingTabsKeepsCurrentTabUsable();
    void frenchCaptions_data();
    void frenchCaptions();
    void tabCaptionsFitBesideAccentBar_data();
    void tabCaptionsFitBesideAccentBar();
    void connectionGuideFlow();
    void featurePagesBuiltWhenFirstNeeded_data();
    void featurePagesBuiltWhenFirstNeeded();
    void deviceComingsAndGoingsBuildNoHiddenPages();

private:
    static int currentPage(QWidget *model);
    QStackedWidget *pagesOf(int model) const;
    QStackedWidget *stack() const;
    ZmTabControlWidget *tabs() const;
    void connectDevice();

    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
};

void TestMainView::initTestCase()
{
    PhoneWindow::initTestCase();
}

void TestMainView::init()
{
    // The fixture exists before the window is built, so the ini files made at start-up land in its
    // appDir.
    m_dir = std::make_unique<TestDirFixture>();
    m_window.init();
    m_window.show();
}

void TestMainView::cleanup()
{
    // The window is torn down while its folder still exists; the folder goes afterwards.
    m_window.cleanup();
    m_dir.reset();
}

int TestMainView::currentPage(QWidget *model)
{
    // Only the model's own page stack counts, not one nested inside a page; -1 means the model has
    // none.
    auto *pages = model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return pages ? pages->currentIndex() : -1;
}

QStackedWidget *TestMainView::stack() const
{
    return m_window->findChild<QStackedWidget *>(QStringLiteral("widgetMain"));
}

QStackedWidget *TestMainView::pagesOf(int model) const
{
    // Like currentPage, this looks only at the model's direct-child stack, so nested stacks inside
    // pages are ignored.
    return stack()->widget(model)->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

ZmTabControlWidget *TestMainView::tabs() const
{
    return m_window->findChild<ZmTabControlWidget *>(QStringLiteral("widgetLeft"));
}

// The device arrives: the connecting page shows while the window's connect job runs, and its
// report of a connected device brings the quick-clean model.
void TestMainView::connectDevice()
{
    auto *connectionPages =
        stack()->widget(eDeviceConnectModel)->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(connectionPages);
    // The spy is attached before the device arrives, so the brief switch to the connecting page is
    // caught even though the model changes again.
    QSignalSpy pageShown(connectionPages, &QStackedWidget::currentChanged);
    // Earlier jobs are cleared so that the comparison below sees only what this arrival started.
    SimControl::clearStartedJobs();
    SimControl::attach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QVERIFY(!pageShown.isEmpty());
    // The first page change must be to page 1, the connecting page.
    QCOMPARE(pageShown.first().at(0).toInt(), 1);
    // Arrival starts exactly one job, "Connect", and nothing else.
    QCOMPARE(SimControl::startedJobs(), std::vector<std::string>{"Connect"});
}

void TestMainView::startsOnConnectionPageWithTabsDisabled()
{
    QCOMPARE(MainView::GetMainView(), m_window.view());
    QVERIFY(stack());
    // Six models sit in the stack, with the connection model current and on its first page.
    QCOMPARE(stack()->count(), 6);
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QVERIFY(qobject_cast<DeviceConnectModel *>(stack()->currentWidget()));
    QCOMPARE(currentPage(stack()->currentWidget()), 0);
    QVERIFY(tabs());
    // All five tabs stay disabled until a device is connected, and the first tab is marked
    // current.
    QCOMPARE(tabs()->GetTabControlBtnNum(), 5);
    for (int i = 0; i < 5; ++i) {
        QVERIFY2(!tabs()->GetTabBtnPointer(i)->isEnabled(), qPrintable(QString::number(i)));
    }
    QCOMPARE(tabs()->GetCurrentTabButton(), 0);
    // The window has a fixed 1013 by 662 size and no system frame.
    QCOMPARE(m_window->size(), QSize(1013, 662));
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
}

void TestMainView::createsIniFilesBesideExecutable()
{
    // All three files must exist beside the executable once start-up is done.
    for (const char *name : {"clean.ini", "config.ini", "CleanSizeConfig.ini"}) {
        QVERIFY2(QFile::exists(m_dir->appDir() + QLatin1Char('/') + QLatin1String(name)), name);
    }
    // An existing file is kept as it is.
    const QString clean = m_dir->appDir() + QStringLiteral("/clean.ini");
    // The file is overwritten and the window rebuilt, so a second start-up meets an existing
    // clean.ini.
    QFile file(clean);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[dev]\nWhatsApp=1\n");
    file.close();
    m_window.close();
    m_window.build();
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The content must come back byte for byte: start-up creates missing files but keeps existing
    // ones.
    QCOMPARE(file.readAll(), QByteArray("[dev]\nWhatsApp=1\n"));
}

void TestMainView::deviceArrivalConnectsAndRemovalReturns()
{
    connectDevice();
    // After arrival the quick-cleanup model opens on its first page and all tabs become usable.
    QCOMPARE(currentPage(stack()->currentWidget()), 0);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(tabs()->GetTabBtnPointer(i)->isEnabled());
    }

    // The spy is set before the removal so its single SignalSwitchToDiscView is counted.
    QSignalSpy gone(m_window.view(), &MainView::SignalSwitchToDiscView);
    SimControl::detach(0);
    // The removal notice is awaited first; QTRY then allows for the model switch that follows.
    SimControl::waitForNotices();
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(currentPage(stack()->currentWidget()), 0);
    QCOMPARE(gone.count(), 1);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(!tabs()->GetTabBtnPointer(i)->isEnabled());
    }
}

void TestMainView::tabsSwitchModels_data()
{
    // The tab index equals the model index it shows, so tab 0 is the quick-cleanup model that
    // connectDevice already shows.
    QTest::addColumn<int>("tab");
    QTest::newRow("quick cleanup") << 0;
    QTest::newRow("erase all data") << 1;
    QTest::newRow("erase deleted files") << 2;
    QTest::newRow("erase private data") << 3;
    QTest::newRow("erase private fragments") << 4;
}

void TestMainView::tabsSwitchModels()
{
    QFETCH(int, tab);
    connectDevice();
    if (tab == 0) {
        // Start elsewhere, so the click on tab 0 is a real change.
        QTest::mouseClick(tabs()->GetTabBtnPointer(1), Qt::LeftButton);
        QTRY_COMPARE(m_window->GetCurrentModelIndex(), 1);
    }
    ZmCustomNOButton *button = tabs()->GetTabBtnPointer(tab);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), tab);
    QCOMPARE(tabs()->GetCurrentTabButton(), tab);
    // Each model opens on its first page, and no question is asked because no result is showing.
    QCOMPARE(currentPage(stack()->currentWidget()), 0);
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
}

void TestMainView::leavingResultAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("left");
    // The answer is scripted for the leave question; Yes must switch, No must keep everything.
    QTest::newRow("Yes leaves the result") << int(ZmMessageBox::eYes) << true;
    QTest::newRow("No keeps model and tab") << int(ZmMessageBox::eNo) << false;
}

void TestMainView::leavingResultAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, left);
    connectDevice();
    auto *quick = qobject_cast<ZmOneKeyClearModel *>(stack()->widget(eOneKeyClearModel));
    QVERIFY(quick);
    // Page 2 is the result of the quick scan.
    quick->SwitchPage(2);
    QVERIFY(quick->isShowResult());

    QSignalSpy cleared(m_window.view(), &MainView::SignalPageClear);
    // Clicks tab 3 with the answer prepared and returns the dialogs shown during the click.
    const QList<ModalScript::Shown> shown = clickAnswering(answer, tabs()->GetTabBtnPointer(3));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text,
             QStringLiteral("If you leave, the scanning result won't be saved. Are you sure you want to leave?"));
    QCOMPARE(shown.first().buttons, 3);
    // Yes moves to model 3 and its tab and clears the pages once. No stays on model 0 with its
    // result page 2 and clears nothing.
    if (left) {
        QCOMPARE(m_window->GetCurrentModelIndex(), 3);
        QCOMPARE(tabs()->GetCurrentTabButton(), 3);
        QCOMPARE(cleared.count(), 1);
    } else {
        QCOMPARE(m_window->GetCurrentModelIndex(), 0);
        QCOMPARE(tabs()->GetCurrentTabButton(), 0);
        QCOMPARE(currentPage(quick), 2);
        QCOMPARE(cleared.count(), 0);
    }
}

void TestMainView::connectionModelNeverAsks()
{
    connectDevice();
    auto *quick = qobject_cast<ZmOneKeyClearModel *>(stack()->widget(eOneKeyClearModel));
    quick->SwitchPage(2);
    // Going to the connection model skips the leave question even with a result showing, and the
    // tab marker stays on tab 0.
    m_window->SwitchModel(eDeviceConnectModel);
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(tabs()->GetCurrentTabButton(), 0);
    // Out-of-range indexes change nothing.
    m_window->SwitchModel(6);
    m_window->SwitchModel(-1);
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
}

void TestMainView::lockingTabsKeepsCurrentTabUsable()
{
    connectDevice();
    QTest::mouseClick(tabs()->GetTabBtnPointer(2), Qt::LeftButton);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), 2);
    // With the controls disabled, only the current tab, here tab 2, stays enabled.
    m_window->SetControlWidgetEnabled(false);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(tabs()->GetTabBtnPointer(i)->isEnabled(), i == 2);
    }
    m_window->SetControlWidgetEnabled(true);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(tabs()->GetTabBtnPointer(i)->isEnabled());
    }
}

void TestMainView::frenchCaptions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QString>("privateData");
    // Only the exact spelling "French" selects French captions; "french" gets the English ones,
    // like "English".
    QTest::newRow("French") << "French" << QStringLiteral("Effacer les\nFichiers Supprimés")
                            << QStringLiteral("Effacer les\nDonnées Privées");
    QTest::newRow("french in lower case") << "french"
                                          << "Erase Deleted Files"
                                          << "Erase Private Data";
    QTest::newRow("English") << "English"
                             << "Erase Deleted Files"
                             << "Erase Private Data";
}

void TestMainView::frenchCaptions()
{
    QFETCH(QString, language);
    QFETCH(QString, deleted);
    QFETCH(QString, privateData);
    // The language is read when the window builds, so it is set first and the window rebuilt.
    g_sAppLanguage = language;
    m_window.close();
    m_window.build();
    QCOMPARE(tabs()->GetTabBtnPointer(2)->text(), deleted);
    QCOMPARE(tabs()->GetTabBtnPointer(3)->text(), privateData);
    // The first tab's caption is the same in every language row.
    QCOMPARE(tabs()->GetTabBtnPointer(0)->text(), QStringLiteral("1-Click\n Free Up Space"));
}

void TestMainView::tabCaptionsFitBesideAccentBar_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("German") << "German";
    QTest::newRow("French") << "French";
}

// Every caption, in the font the window really uses, stays clear of the selected tab's accent bar and
// of the tab's other edges.
void TestMainView::tabCaptionsFitBesideAccentBar()
{
    QFETCH(QString, language);
    // German captions come from German.qm, installed only while the window builds; the captions
    // are fixed by then, so the translator is removed right after.
    QTranslator translator;
    if (language == QLatin1String("German")) {
        QVERIFY(translator.load(QStringLiteral(ORLIX_BIN_DIR "/German.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    g_sAppLanguage = language;
    m_window.close();
    m_window.build();
    QCoreApplication::removeTranslator(&translator);

    ZmCustomNOButton *first = tabs()->GetTabBtnPointer(0);
    QVERIFY(first);
    // The tabs must use the substituted font family, so the measured bounds match what is painted.
    QCOMPARE(QFontInfo(first->font()).family(), SubstituteFontFamily());
    const QImage selected(gSkin.GetImagePath() + QLatin1Char('/') + first->BackgroundName(eBtnSelected));
    QVERIFY(!selected.isNull());
    // The accent bar's colour is taken from the leftmost pixel of the selected background's middle
    // row.
    const QRgb accent = selected.pixel(0, selected.height() / 2);
    int accentWidth = 0;
    // The run of equal pixels from the left gives the bar's width: if pixels 0 to 3 match and
    // pixel 4 differs, accentWidth is 4.
    while (accentWidth < selected.width() && selected.pixel(accentWidth, selected.height() / 2) == accent) {
        ++accentWidth;
    }
    // A run of zero or of a quarter of the image or more means no distinct bar was found.
    QVERIFY(accentWidth > 0 && accentWidth < selected.width() / 4);

    QCOMPARE(tabs()->GetTabControlBtnNum(), 5);
    for (int i = 0; i < tabs()->GetTabControlBtnNum(); ++i) {
        ZmCustomNOButton *tab = tabs()->GetTabBtnPointer(i);
        const QRect text = tab->TextBounds();
        const QString where = QStringLiteral("tab %1 (%2): text spans %3..%4 of %5")
                                  .arg(i)
                                  .arg(tab->text(), QString::number(text.left()), QString::number(text.right()),
                                       QString::number(tab->width()));
        // The text must start right of the accent bar, end before the tab's last column, and fit
        // the tab's height.
        QVERIFY2(text.left() > accentWidth, qPrintable(where));
        QVERIFY2(text.right() < tab->width() - 1, qPrintable(where));
        QVERIFY2(text.top() >= 0 && text.bottom() < tab->height(), qPrintable(where));
    }
}

void TestMainView::connectionGuideFlow()
{
    QWidget *connection = stack()->widget(eDeviceConnectModel);
    auto *link = connection->findChild<QLabel *>(QStringLiteral("labelLink"));
    QVERIFY(link);
    // Any link text on the first page opens the guide on page 2.
    emit link->linkActivated(QStringLiteral("anything"));
    QTRY_COMPARE(currentPage(connection), 2);
    // The link of a hidden page does nothing.
    emit link->linkActivated(QStringLiteral("11"));
    QCOMPARE(currentPage(connection), 2);
    auto *back = connection->findChild<QPushButton *>(QStringLiteral("pushButtonBack"));
    QVERIFY(back);
    QTest::mouseClick(back, Qt::LeftButton);
    QTRY_COMPARE(currentPage(connection), 0);
    // The back button of the hidden guide does nothing.
    emit back->clicked();
    QCOMPARE(currentPage(connection), 0);
}

void TestMainView::featurePagesBuiltWhenFirstNeeded_data()
{
    // model and need pick the case; page is the index shown afterwards, pageCount how many pages
    // the model then holds, and pageClass the class of the current page.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("need");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QString>("pageClass");
    QTest::newRow("quick cleanup: its tab") << int(eOneKeyClearModel) << int(eTabShown) << 0 << 32 << "OneKeyCleanView";
    QTest::newRow("quick cleanup: a scan report")
        << int(eOneKeyClearModel) << int(eReport) << 0 << 32 << "OneKeyCleanView";
    QTest::newRow("erase all: its fill page")
        << int(eEraseAllDataModel) << int(ePageSignal) << 8 << 12 << "FillDataProcessView";
    QTest::newRow("erase all: its accessor") << int(eEraseAllDataModel) << int(eAccessor) << 0 << 12 << "EraseTabPage";
    QTest::newRow("erase deleted files: its finished page")
        << int(eEraseDeletedDataModel) << int(ePageSignal) << 9 << 10 << "EraseAllDataFinishedView";
    QTest::newRow("erase private data: its fill page")
        << int(eErasePrivateDataModel) << int(ePageSignal) << 6 << 10 << "CompleteEraseView";
    QTest::newRow("erase private fragments: its finished page")
        << int(eEraseFragmentDataModel) << int(ePageSignal) << 9 << 10 << "EraseAllDataFinishedView";
}

// The first window builds only the connection pages. A feature model builds its own the first time
// they are needed, also while it is hidden, and then shows the page that was asked for.
void TestMainView::featurePagesBuiltWhenFirstNeeded()
{
    QFETCH(int, model);
    QFETCH(int, need);
    QFETCH(int, page);
    QFETCH(int, pageCount);
    QFETCH(QString, pageClass);
    auto pages = [this](int index) { return pagesOf(index); };
    // The feature model constants run contiguously from quick cleanup to fragments, and each has
    // an empty page stack at start.
    for (int i = eOneKeyClearModel; i <= eEraseFragmentDataModel; ++i) {
        QVERIFY(pages(i));
        QVERIFY2(pages(i)->count() == 0, qPrintable(QString::number(i)));
    }
    // The connection model alone starts with a page built.
    QCOMPARE(pages(eDeviceConnectModel)->count(), 1);

    switch (need) {
    case eTabShown:
        m_window->SwitchModel(model);
        break;
    case ePageSignal: {
        // Each erase model's page signal is emitted on the view with the row's page number. Quick
        // cleanup has no entry, so only erase rows use ePageSignal.
        const QHash<int, void (MainView::*)(int)> signalOf = {
            {eEraseAllDataModel, &MainView::SignalFillPage},
            {eEraseDeletedDataModel, &MainView::SignalDeletedSwitchPage},
            {eErasePrivateDataModel, &MainView::SignalPrivateSwitchPage},
            {eEraseFragmentDataModel, &MainView::SignalFragmentPage},
        };
        (m_window.view()->*signalOf.value(model))(page);
        break;
    }
    case eAccessor:
        // Merely asking for the instance builds the erase-all pages; the instance must be the
        // stack's widget for that model.
        QCOMPARE(static_cast<QWidget *>(ZmEraseAllDataModel::GetInstance()), stack()->widget(model));
        break;
    case eReport:
        emit CTaskCallback::GetInstance()->signalOneKeyScanRespond(1, 0);
        // The report builds the pages asynchronously, so the test waits until some exist.
        QTRY_VERIFY(pages(model)->count() > 0);
        break;
    default:
        QFAIL("unknown need");
    }

    QCOMPARE(pages(model)->count(), pageCount);
    QCOMPARE(pages(model)->currentIndex(), page);
    QCOMPARE(QString::fromLatin1(pages(model)->currentWidget()->metaObject()->className()), pageClass);
    // Only showing the tab changes the current model; the other needs build pages while the
    // connection model stays current.
    QCOMPARE(m_window->GetCurrentModelIndex(), need == eTabShown ? model : int(eDeviceConnectModel));
    // The other feature models are still without pages.
    for (int i = eOneKeyClearModel; i <= eEraseFragmentDataModel; ++i) {
        if (i != model) {
            QVERIFY2(pages(i)->count() == 0, qPrintable(QString::number(i)));
        }
    }
}

// Arrival shows the quick-cleanup pages and removal returns to the connection page; neither
// builds the pages of a model that is not shown. A model built while the device is connected
// shows it on its start page, and a removal takes it back to that page.
void TestMainView::deviceComingsAndGoingsBuildNoHiddenPages()
{
    // Returns the indexes of erase models that have pages, joined into one string: if only the
    // model at index 3 had pages, "3".
    const auto erasePagesBuilt = [this] {
        QString built;
        for (int i = eEraseAllDataModel; i <= eEraseFragmentDataModel; ++i) {
            if (pagesOf(i)->count() > 0) {
                built += QString::number(i);
            }
        }
        return built;
    };
    connectDevice();
    // Arrival builds the quick-cleanup pages but none of the erase models'.
    QVERIFY(pagesOf(eOneKeyClearModel)->count() > 0);
    QCOMPARE(erasePagesBuilt(), QString());

    m_window->SwitchModel(eEraseDeletedDataModel);
    // A start page built after connecting must already show the connected device's name.
    const QString name = CGlobalData::GetInstance()->DeviceDetail().strName;
    QVERIFY(!name.isEmpty());
    const QList<QLabel *> labels = pagesOf(eEraseDeletedDataModel)->currentWidget()->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [&](QLabel *label) { return label->text().contains(name); }));
    saveScreenIfAsked(m_window.view(), QStringLiteral("erase_deleted_start_built_after_connect.png"));
    QCOMPARE(erasePagesBuilt(), QString::number(eEraseDeletedDataModel));
    // Moving to page 9 before the removal shows that the removal takes the model back to page 0.
    emit m_window->SignalDeletedSwitchPage(9);
    QCOMPARE(pagesOf(eEraseDeletedDataModel)->currentIndex(), 9);

    SimControl::detach(0);
    SimControl::waitForNotices();
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    // The removal builds no further erase model; only the one already shown keeps pages.
    QCOMPARE(erasePagesBuilt(), QString::number(eEraseDeletedDataModel));
    QCOMPARE(pagesOf(eEraseDeletedDataModel)->currentIndex(), 0);
}

QTEST_MAIN(TestMainView)
#include "tst_mainview.moc"
