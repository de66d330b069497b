// The Erase Deleted Files model as the main window builds it: its ten pages in order with this
// feature's texts, the page changes they ask for, and the singleton while it is being built.

#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"

#include "CommonModule/CompleteEraseView.h"
#include "CommonModule/DeviceRestartView.h"
#include "CommonModule/EraseAllDataFailureView.h"
#include "CommonModule/EraseAllDataFinishedView.h"
#include "CommonModule/EraseSafeConfirm.h"
#include "CommonModule/EraseTabPage.h"
#include "CommonModule/ErasingReturnView.h"
#include "CommonModule/ScanAnalyzeView.h"
#include "CommonModule/ZmScanResultView.h"
#include "MainView.h"

#include "../erasepages/PageHost.h"
#include "TestDirFixture.h"
#include "WorkerMessages.h"

#include <SimControl.h>

#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// Records what GetInstance answers whenever the model gets a page while it is being built.
class ConstructionWatch : public QObject
{
public:
    // One entry per child added to the model while it is being built; true would mean GetInstance
    // already returned the model at that moment.
    QList<bool> instanceSeen;

protected:
    // The filter is installed on the application, so it sees every object's events; qobject_cast
    // keeps only those of the model. Handing on to QObject::eventFilter lets every event through.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && qobject_cast<ZmEraseDeletedFilesModel *>(watched)) {
            instanceSeen << (ZmEraseDeletedFilesModel::GetInstance() != nullptr);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestDeletedFilesModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void instanceIsNullWhileBuilding();
    void pagesInOrder();
    void texts();
    void pageRequestsReachTheStack_data();
    void pageRequestsReachTheStack();

private:
    QStackedWidget *pages() const;

    // Both are rebuilt in init and released in cleanup, with the view released before the
    // directory fixture.
    std::unique_ptr<TestDirFixture> m_dir;
    std::unique_ptr<MainView> m_view;
    ConstructionWatch m_watch;
    ZmEraseDeletedFilesModel *m_model = nullptr;
};

void TestDeletedFilesModel::initTestCase()
{
    // Installed once for the whole run, before any MainView is built.
    WorkerMessages::install();
    SetUpTestSkin();
}

void TestDeletedFilesModel::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    // The simulator is reset, slot 0 detached and its notices awaited before the view is built, so
    // every test starts from the same device state.
    SimControl::reset();
    SimControl::detach(0);
    SimControl::waitForNotices();
    m_watch.instanceSeen.clear();
    // The filter is active only while MainView is constructed, so instanceSeen records the model's
    // construction and nothing that happens later.
    qApp->installEventFilter(&m_watch);
    m_view = std::make_unique<MainView>();
    qApp->removeEventFilter(&m_watch);
    // Read only after construction, when GetInstance must answer; a null here fails init and skips
    // the test.
    m_model = ZmEraseDeletedFilesModel::GetInstance();
    QVERIFY(m_model);
}

void TestDeletedFilesModel::cleanup()
{
    m_view.reset();
    m_dir.reset();
}

QStackedWidget *TestDeletedFilesModel::pages() const
{
    // Only a direct child is taken, so a stack nested inside one of the pages cannot be picked up
    // instead.
    return m_model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

void TestDeletedFilesModel::instanceIsNullWhileBuilding()
{
    // An empty list would make the next check pass without proving anything, so at least one child
    // addition must have been seen.
    QVERIFY(!m_watch.instanceSeen.isEmpty());
    QVERIFY(!m_watch.instanceSeen.contains(true));
    QCOMPARE(m_model->parentWidget(), m_view->findChild<QStackedWidget *>(QStringLiteral("widgetMain")));
}

void TestDeletedFilesModel::pagesInOrder()
{
    QStackedWidget *stack = pages();
    // Ten pages; positions 4 and 5 are both DeviceRestartView, told apart below by the members
    // pDeviceEraseView and pDeviceRestartView.
    QCOMPARE(stack->count(), 10);
    const QStringList classes = {"EraseTabPage",    "ScanAnalyzeView",         "ZmScanResultView",
                                 "EraseSafeConfirm", "DeviceRestartView",       "DeviceRestartView",
                                 "CompleteEraseView", "ErasingReturnView",      "EraseAllDataFailureView",
                                 "EraseAllDataFinishedView"};
    for (int i = 0; i < stack->count(); ++i) {
        QCOMPARE(QString::fromLatin1(stack->widget(i)->metaObject()->className()), classes[i]);
    }
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(stack->widget(0), m_model->pEraseTabPage);
    QCOMPARE(stack->widget(2), m_model->pScanDeleteFileResultView);
    QCOMPARE(stack->widget(3), m_model->pEraseSafeConfirm);
    QCOMPARE(stack->widget(4), m_model->pDeviceEraseView);
    QCOMPARE(stack->widget(5), m_model->pDeviceRestartView);
    // The result browser is built for erase type 0, the deleted-files mode.
    QCOMPARE(m_model->pScanDeleteFileResultView->m_nEraseType, 0);
    QCOMPARE(m_model->pScanDeleteFileResultView->m_nModelIndex, int(eEraseDeletedDataModel));
}

void TestDeletedFilesModel::texts()
{
    QStackedWidget *stack = pages();
    // The trailing space is part of the expected title.
    QCOMPARE(labelText(stack->widget(0), "label_title"), QStringLiteral("Erase Deleted Files "));
    QCOMPARE(child<QPushButton>(stack->widget(0), "pushButton_scan")->text(), QStringLiteral("Scan"));
    QCOMPARE(labelText(stack->widget(0), "label_content"),
             QStringLiteral("Erase deleted files outright and your secrets are gone forever."));
    QCOMPARE(labelText(stack->widget(1), "labelNoteText"), QStringLiteral("Next Process: Analyze Data"));
    QCOMPARE(labelText(stack->widget(3), "label_erase_decription"), QStringLiteral("Erase Deleted Files"));
    QCOMPARE(labelText(stack->widget(4), "labelNoteText"), QStringLiteral("Next Process: Analyze Data"));
    QCOMPARE(labelText(stack->widget(5), "labelNoteText"), QStringLiteral("Next Process: Restart Device"));
    QCOMPARE(labelText(stack->widget(6), "labelNoteText"), QStringLiteral("Next Process: Finish"));
    QCOMPARE(labelText(stack->widget(9), "label_row1"), QStringLiteral("Selected files have been erased thoroughly."));
}

void TestDeletedFilesModel::pageRequestsReachTheStack_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("shown");

    QTest::newRow("start page") << 0 << 2 << 2;
    // Page 1's request is not wired to the stack, so the expected index stays 1, the page it
    // started on.
    QTest::newRow("analysis page: not connected") << 1 << 2 << 1;
    QTest::newRow("result browser") << 2 << 3 << 3;
    QTest::newRow("confirmation") << 3 << 4 << 4;
    QTest::newRow("erase progress") << 4 << 5 << 5;
    QTest::newRow("restore and restart") << 5 << 7 << 7;
    QTest::newRow("fill passes") << 6 << 9 << 9;
    QTest::newRow("stopped") << 7 << 0 << 0;
    QTest::newRow("failed") << 8 << 0 << 0;
    QTest::newRow("finished") << 9 << 0 << 0;
}

// Each page's own request, emitted as the page would, changes the page only where it is wired.
void TestDeletedFilesModel::pageRequestsReachTheStack()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, shown);

    QStackedWidget *stack = pages();
    // The stack is first moved to the emitting page, so a request that is not wired leaves exactly
    // that index.
    stack->setCurrentIndex(from);
    QWidget *page = stack->widget(from);
    // invokeMethod emits the signal by name on this thread, so a directly wired page change has
    // happened before the next line checks the index.
    QVERIFY(QMetaObject::invokeMethod(page, "SignalSwitchPage", Q_ARG(int, to)));
    QCOMPARE(stack->currentIndex(), shown);
}

QTEST_MAIN(TestDeletedFilesModel)
#include "tst_deletedfilesmodel.moc"
