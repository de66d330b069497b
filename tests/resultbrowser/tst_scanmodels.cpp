// The models of the two scan features, Erase Deleted Files and Erase Private Data, as the main window
// builds them: their ten pages in order with each feature's texts, the page changes they ask for,
// and the singletons while they are being built.

#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"

#include "CommonModule/ErasePages/CompleteEraseView.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ErasePages/EraseAllDataFailureView.h"
#include "CommonModule/ErasePages/EraseAllDataFinishedView.h"
#include "CommonModule/ErasePages/EraseSafeConfirm.h"
#include "CommonModule/ErasePages/EraseTabPage.h"
#include "CommonModule/ErasePages/ErasingReturnView.h"
#include "CommonModule/ResultBrowser/ScanAnalyzeView.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "MainView.h"

#include "PageHost.h"
#include "PhoneWindow.h"
#include "TestDirFixture.h"
#include "WorkerMessages.h"

#include <SimControl.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

// Records what GetInstance answers whenever a model gets a page while it is being built.
class ConstructionWatch : public QObject
{
public:
    // Holds one entry for each ChildAdded event on a deleted-files model, true when GetInstance
    // was already non-null at that moment.
    QList<bool> deletedInstanceSeen;
    QList<bool> privateInstanceSeen;

protected:
    // Installed on the application object, so it sees every object's events; it returns the base
    // result and therefore never stops an event.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // ChildAdded is sent whenever an object gains a child, as a model does while it adds its
        // pages during its build.
        if (event->type() == QEvent::ChildAdded && qobject_cast<ZmEraseDeletedFilesModel *>(watched)) {
            deletedInstanceSeen << (ZmEraseDeletedFilesModel::GetInstance() != nullptr);
        }
        if (event->type() == QEvent::ChildAdded && qobject_cast<ZmErasePrivateDataModel *>(watched)) {
            privateInstanceSeen << (ZmErasePrivateDataModel::GetInstance() != nullptr);
        }
        return QObject::eventFilter(watched, event);
    }
};

// The pages of one scan feature's model as its members name them.
struct ModelPages
{
    // Pointers copied from the model's public members; pagesInOrder compares each with the widget
    // at its expected stack position.
    ZmModel *model = nullptr;
    EraseTabPage *start = nullptr;
    ZmScanResultView *browser = nullptr;
    EraseSafeConfirm *confirm = nullptr;
    DeviceRestartView *erasing = nullptr;
    DeviceRestartView *restart = nullptr;
};

// Every index other than the deleted-files index is treated as the private-data model; both
// instances come from GetInstance, so call this only after init has built them.
ModelPages modelPages(int index)
{
    if (index == eEraseDeletedDataModel) {
        ZmEraseDeletedFilesModel *model = ZmEraseDeletedFilesModel::GetInstance();
        return {model,
                model->pEraseTabPage,
                model->pScanDeleteFileResultView,
                model->pEraseSafeConfirm,
                model->pDeviceEraseView,
                model->pDeviceRestartView};
    }
    ZmErasePrivateDataModel *model = ZmErasePrivateDataModel::GetInstance();
    return {model,
            model->pEraseTabPage,
            model->pScanPrivateFileResultView,
            model->pEraseSafeConfirm,
            model->pDeviceEraseView,
            model->pDeviceRestartView};
}

} // namespace

class TestScanModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Reads only what init recorded, since the watch is removed before any test runs.
    void instanceIsNullWhileBuilding();
    void pagesInOrder_data();
    void pagesInOrder();
    void texts_data();
    void texts();
    void pageRequestsReachTheStack_data();
    void pageRequestsReachTheStack();

private:
    // Returns the model's first direct child stack; nested stacks inside pages are not searched.
    static QStackedWidget *pages(ZmModel *model);
    // Adds the shared model column with one row per feature, so the same test runs for both
    // models.
    static void addModelColumn();

    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
    // Its lists are cleared in each init, so each test reads only the events from its own build.
    ConstructionWatch m_watch;
};

void TestScanModels::initTestCase()
{
    WorkerMessages::install();
    SetUpTestSkin();
}

void TestScanModels::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    // The window is created without being built, so the watch can be installed before the models
    // come into being.
    m_window.initWithoutWindow();
    m_watch.deletedInstanceSeen.clear();
    m_watch.privateInstanceSeen.clear();
    // Installed between setup and build, so the construction of both models and their pages is
    // seen.
    qApp->installEventFilter(&m_watch);
    m_window.build();
    // The models build their pages when first needed: here, under the watch.
    auto *stack = m_window->findChild<QStackedWidget *>(QStringLiteral("widgetMain"));
    // Building the pages explicitly makes them come into being now, while the watch is still
    // installed.
    for (int index : {eEraseDeletedDataModel, eErasePrivateDataModel}) {
        qobject_cast<ZmModel *>(stack->widget(index))->BuildPages();
    }
    // Removed before any test runs, so later events are not recorded.
    qApp->removeEventFilter(&m_watch);
    // Once building ends, both instances must exist; compare this with
    // instanceIsNullWhileBuilding, which requires null during the build.
    QVERIFY(ZmEraseDeletedFilesModel::GetInstance());
    QVERIFY(ZmErasePrivateDataModel::GetInstance());
}

void TestScanModels::cleanup()
{
    m_window.cleanup();
    m_dir.reset();
}

QStackedWidget *TestScanModels::pages(ZmModel *model)
{
    return model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

void TestScanModels::addModelColumn()
{
    QTest::addColumn<int>("model");
    QTest::newRow("Erase Deleted Files") << int(eEraseDeletedDataModel);
    QTest::newRow("Erase Private Data") << int(eErasePrivateDataModel);
}

void TestScanModels::instanceIsNullWhileBuilding()
{
    // A non-empty list shows that at least one child was added; no true entry shows that
    // GetInstance stayed null during every such event.
    QVERIFY(!m_watch.deletedInstanceSeen.isEmpty());
    QVERIFY(!m_watch.deletedInstanceSeen.contains(true));
    QVERIFY(!m_watch.privateInstanceSeen.isEmpty());
    QVERIFY(!m_watch.privateInstanceSeen.contains(true));
    auto *stack = m_window->findChild<QStackedWidget *>(QStringLiteral("widgetMain"));
    // After building, each instance is the very widget at its feature's position in the main
    // stack.
    QCOMPARE(stack->widget(eEraseDeletedDataModel), ZmEraseDeletedFilesModel::GetInstance());
    QCOMPARE(stack->widget(eErasePrivateDataModel), ZmErasePrivateDataModel::GetInstance());
}

void TestScanModels::pagesInOrder_data()
{
    addModelColumn();
}

void TestScanModels::pagesInOrder()
{
    QFETCH(int, model);
    const ModelPages members = modelPages(model);
    QStackedWidget *stack = pages(members.model);
    // Ten pages; the class names below are read from each page's metaObject, so a subclass would
    // not match its base class's name.
    QCOMPARE(stack->count(), 10);
    const QStringList classes = {"EraseTabPage",
                                 "ScanAnalyzeView",
                                 "ZmScanResultView",
                                 "EraseSafeConfirm",
                                 "DeviceRestartView",
                                 "DeviceRestartView",
                                 "CompleteEraseView",
                                 "ErasingReturnView",
                                 "EraseAllDataFailureView",
                                 "EraseAllDataFinishedView"};
    for (int i = 0; i < stack->count(); ++i) {
        QCOMPARE(QString::fromLatin1(stack->widget(i)->metaObject()->className()), classes[i]);
    }
    // After building, the start page is current.
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(stack->widget(0), members.start);
    QCOMPARE(stack->widget(2), members.browser);
    QCOMPARE(stack->widget(3), members.confirm);
    // Positions 4 and 5 are both DeviceRestartView: the erase progress page and the restart page.
    QCOMPARE(stack->widget(4), members.erasing);
    QCOMPARE(stack->widget(5), members.restart);
    // Deleted Files shows and erases deleted records, Private Data existing ones.
    QCOMPARE(members.browser->m_nEraseType, model == eEraseDeletedDataModel ? 0 : 1);
    QCOMPARE(members.browser->m_nModelIndex, model);
    if (model == eErasePrivateDataModel) {
        ZmErasePrivateDataModel *privateData = ZmErasePrivateDataModel::GetInstance();
        // The private-data model holds two members each for the confirmation and restart pages,
        // and each pair must point to the same page.
        QCOMPARE(privateData->m_pEraseSafeConfirm, privateData->pEraseSafeConfirm);
        QCOMPARE(privateData->m_pDeviceRestartView, privateData->pDeviceRestartView);
    }
}

void TestScanModels::texts_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("confirmTitle");

    // The start page's title keeps its trailing blank; the confirmation's has none.
    QTest::newRow("Erase Deleted Files") << int(eEraseDeletedDataModel) << "Erase Deleted Files "
                                         << "Erase deleted files outright and your secrets are gone forever."
                                         << "Erase Deleted Files";
    QTest::newRow("Erase Private Data") << int(eErasePrivateDataModel) << "Erase Private Data "
                                        << "Erase private data securely and don't worry about security breaches."
                                        << "Erase Private Data";
}

void TestScanModels::texts()
{
    QFETCH(int, model);
    QFETCH(QString, title);
    QFETCH(QString, description);
    QFETCH(QString, confirmTitle);

    QStackedWidget *stack = pages(modelPages(model).model);
    QCOMPARE(labelText(stack->widget(0), "label_title"), title);
    QCOMPARE(child<QPushButton>(stack->widget(0), "pushButton_scan")->text(), QStringLiteral("Scan"));
    QCOMPARE(labelText(stack->widget(0), "label_content"), description);
    // Pages 1 and 4 both say the next step is analysis; page 5 names the restart, and page 6 names
    // the finish.
    QCOMPARE(labelText(stack->widget(1), "labelNoteText"), QStringLiteral("Next Process: Analyze Data"));
    QCOMPARE(labelText(stack->widget(3), "label_erase_decription"), confirmTitle);
    QCOMPARE(labelText(stack->widget(4), "labelNoteText"), QStringLiteral("Next Process: Analyze Data"));
    QCOMPARE(labelText(stack->widget(5), "labelNoteText"), QStringLiteral("Next Process: Restart Device"));
    QCOMPARE(labelText(stack->widget(6), "labelNoteText"), QStringLiteral("Next Process: Finish"));
    QCOMPARE(labelText(stack->widget(9), "label_row1"), QStringLiteral("Selected files have been erased thoroughly."));
}

void TestScanModels::pageRequestsReachTheStack_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("shown");

    // Ten rows for each of the two features, 20 in all; addRow formats the feature's short name
    // into each row name.
    for (int model : {int(eEraseDeletedDataModel), int(eErasePrivateDataModel)}) {
        const char *name = model == eEraseDeletedDataModel ? "deleted" : "private";
        QTest::addRow("%s: start page", name) << model << 0 << 2 << 2;
        // The analysis page's own request is not wired here, so a request for page 2 leaves page 1
        // current and no change is counted.
        QTest::addRow("%s: analysis page: not connected", name) << model << 1 << 2 << 1;
        QTest::addRow("%s: result browser", name) << model << 2 << 3 << 3;
        QTest::addRow("%s: confirmation", name) << model << 3 << 4 << 4;
        QTest::addRow("%s: erase progress", name) << model << 4 << 5 << 5;
        QTest::addRow("%s: restore and restart", name) << model << 5 << 7 << 7;
        QTest::addRow("%s: fill passes", name) << model << 6 << 9 << 9;
        // Pages 7, 8 and 9 each lead back to the start page.
        QTest::addRow("%s: stopped", name) << model << 7 << 0 << 0;
        QTest::addRow("%s: failed", name) << model << 8 << 0 << 0;
        QTest::addRow("%s: finished", name) << model << 9 << 0 << 0;
    }
}

// Each page's own request, emitted as the page would, changes the page once, and only where it is
// wired.
void TestScanModels::pageRequestsReachTheStack()
{
    QFETCH(int, model);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, shown);

    QStackedWidget *stack = pages(modelPages(model).model);
    stack->setCurrentIndex(from);
    // The spy is made after setting the starting page, so that change is not counted.
    QSignalSpy changes(stack, &QStackedWidget::currentChanged);
    QWidget *page = stack->widget(from);
    // Emitting the page's signal by name stands in for the page's own emission; the switch then
    // runs at once on this thread.
    QVERIFY(QMetaObject::invokeMethod(page, "SignalSwitchPage", Q_ARG(int, to)));
    QCOMPARE(stack->currentIndex(), shown);
    // Exactly one change when the page moves, none when it stays, so a request that switched the
    // page twice would also fail.
    QCOMPARE(changes.count(), shown == from ? 0 : 1);
}

QTEST_MAIN(TestScanModels)
#include "tst_scanmodels.moc"
