// Drives the voice memo page as the result browser does (build, wire, ShowAllVoiceMemo and
// LoadChangedData, DataIsChange on every later show) and checks the tiles, their names, the
// right-button menu and what the browser is told. With ORLIX_SCREENSHOT_DIR set, the page is saved
// there as voice-memos.png.

#include "ProgramState.h"
#include "ScreenShot.h"
#include "TextOfWidth.h"
#include "ToolkitTestSkin.h"

#include "CommonControl/ZmDrawLabel.h"
#include "CommonModule/RecordViewers/CommomImgCtrlLabel.h"
#include "CommonModule/RecordViewers/VoiceMemos.h"
#include "CommonModule/RecordViewers/ZmRecordTableView.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "Global_Class/AppGlobals.h"
#include "UI_Framework/FormFont.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

#include <memory>

namespace {

// Builds the voice memo page the way the result browser does, then checks what it shows and what
// it reports. Each case fills m_list and calls build, which creates the page over that list inside
// a white host, runs both loads and shows it. The case then finds the page's table, tiles and menu
// by object name. A QSignalSpy on checkCheckSignal records every answer the page sends to the
// browser. cleanup deletes the host, which deletes the page, and restores program state to a
// finished scan so no row leaks into the next. Memos makes numbered memos whose check flags
// alternate, so that any write to the flags would show.
QList<VOICEMEMO> Memos(int count)
{
    QList<VOICEMEMO> list;
    for (int i = 0; i < count; ++i) {
        VOICEMEMO memo;
        memo.strID = QStringLiteral("Memo %1").arg(i);
        memo.strName = QStringLiteral("memo-%1.m4a").arg(i);
        memo.bFlag = true;
        memo.bIsChecked = i % 2 == 0;
        list.append(memo);
    }
    return list;
}

// Collects each memo's bIsChecked in list order, so two snapshots compare equal only if no flag
// changed.
QList<bool> Flags(const QList<VOICEMEMO> &list)
{
    QList<bool> flags;
    for (const VOICEMEMO &memo : list) {
        flags.append(memo.bIsChecked);
    }
    return flags;
}

} // namespace

// Qt Test runs each private slot as a case, feeding the rows of each _data slot to the slot of the
// same name; cleanup runs after every row.
class TestVoiceMemos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void tiles_data();
    void tiles();
    void tileName_data();
    void tileName();
    void markupNamesShownLiterally_data();
    void markupNamesShownLiterally();
    void menuAndAnswers_data();
    void menuAndAnswers();
    void rebuildOnlyOnSizeChange();
    void screenshot();

private:
    void build();
    // Found by object name; this is null until build has run, so callers must build first.
    QTableWidget *table() const { return m_page->findChild<QTableWidget *>("tableWidget"); }
    // findChild returns the first QMenu under the page, so this only means something while the
    // page owns a single menu.
    QMenu *menu() const { return m_page->findChild<QMenu *>(); }
    QAction *action(const QString &text) const;
    // Null both for an empty cell and for a cell whose widget is not a CommomImgCtrlLabel.
    CommomImgCtrlLabel *tile(int row, int column) const
    {
        return qobject_cast<CommomImgCtrlLabel *>(table()->cellWidget(row, column));
    }

    // The page is given a pointer to this list, so the list must outlive m_page, and later edits
    // to it are what DataIsChange compares against.
    QList<VOICEMEMO> m_list;
    // Owns the page through Qt parenting: resetting it deletes m_page too, which is why cleanup
    // nulls the raw pointer afterwards.
    std::unique_ptr<QWidget> m_host;
    VoiceMemos *m_page = nullptr;
    std::unique_ptr<QSignalSpy> m_spy;
};

void TestVoiceMemos::initTestCase()
{
    SetUpTestSkin();
}

void TestVoiceMemos::cleanup()
{
    // The spy goes first so it never outlives the page it watches.
    m_spy.reset();
    m_host.reset();
    m_page = nullptr;
    m_list.clear();
    // Puts the shared globals back so that state set by one row, such as ScanIsOverFlag, does not
    // reach the next.
    ResetProgramState(Phone::Untouched);
    // The viewers of the following cases show the records of a finished scan.
    ScanIsOverFlag = true;
}

// Must run after m_list is filled, because the page reads the list through its pointer.
// ShowAllVoiceMemo and then LoadChangedData match the browser's order, so every case sees the page
// after both builds.
void TestVoiceMemos::build()
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(760, 560);
    // The main window's page stack gives every page this ground.
    m_host->setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
    auto *layout = new QVBoxLayout(m_host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_page = new VoiceMemos(0, &m_list, m_host.get());
    layout->addWidget(m_page);
    // Attached before the two loads so that any answer sent while building is counted too.
    m_spy = std::make_unique<QSignalSpy>(m_page, &VoiceMemos::checkCheckSignal);
    m_page->ShowAllVoiceMemo();
    m_page->LoadChangedData();
    m_host->show();
    // Waiting for exposure makes geometry and visibility real before the mouse presses and
    // isVisible checks.
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

// Matches on the exact display text and returns null when no entry has it, which the callers'
// QVERIFY turns into a failure.
QAction *TestVoiceMemos::action(const QString &text) const
{
    for (QAction *entry : menu()->actions()) {
        if (entry->text() == text) {
            return entry;
        }
    }
    return nullptr;
}

void TestVoiceMemos::tiles_data()
{
    // The expected row count is memos divided by 5, rounded up: 5 memos fill one row, 7 need two,
    // and 11 need three with a lone tile in row 2.
    QTest::addColumn<int>("memos");
    QTest::addColumn<int>("rows");

    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("five") << 5 << 1;
    QTest::newRow("seven") << 7 << 2;
    QTest::newRow("ten") << 10 << 2;
    QTest::newRow("eleven") << 11 << 3;
}

void TestVoiceMemos::tiles()
{
    QFETCH(int, memos);
    QFETCH(int, rows);

    m_list = Memos(memos);
    build();
    QCOMPARE(table()->rowCount(), rows);
    // With no memos the table has no rows and no tile widgets at all; columns are not checked in
    // that case.
    if (memos == 0) {
        QVERIFY(m_page->findChildren<CommomImgCtrlLabel *>().isEmpty());
        return;
    }
    QCOMPARE(table()->columnCount(), 5);
    // Only the first four column widths are pinned; the fifth is left to the table.
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(table()->columnWidth(column), 120);
    }
    for (int row = 0; row < rows; ++row) {
        QCOMPARE(table()->rowHeight(row), 131);
        for (int column = 0; column < 5; ++column) {
            // Tiles fill row by row, so index 8 is row 1, column 3, and every cell past the last
            // memo must stay empty.
            const int index = row * 5 + column;
            CommomImgCtrlLabel *cell = tile(row, column);
            QCOMPARE(cell != nullptr, index < memos);
            if (cell) {
                QCOMPARE(cell->findChild<QLabel *>("labelName")->text(), m_list.at(index).strID);
                // Every tile shows the skin's default audio picture, whatever the memo is called.
                QCOMPARE(cell->findChild<ZmDrawLabel *>("label")->ImagePath(),
                         gSkin.GetImagePath() + QStringLiteral("default_audio.png"));
            }
        }
    }
    // The two builds at creation leave exactly one tile per memo.
    QCOMPARE(m_page->findChildren<CommomImgCtrlLabel *>().size(), memos);
}

void TestVoiceMemos::tileName_data()
{
    // width is the pixel width of the generated first text: 99 px fits whole, from 100 px it is
    // cut, and 0 leaves strID empty so the tile shows strName instead.
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut");

    QTest::newRow("99 px, whole") << 99 << false;
    QTest::newRow("100 px, cut") << 100 << true;
    QTest::newRow("180 px, cut") << 180 << true;
    QTest::newRow("empty first text shows the name") << 0 << false;
}

void TestVoiceMemos::tileName()
{
    QFETCH(int, width);
    QFETCH(bool, cut);

    // Uses the same font as the tile's name label, so these widths match the label's own
    // measuring.
    const QFontMetrics metrics(FormFont(QStringLiteral("Avenir"), 12));
    VOICEMEMO memo;
    memo.strName = QStringLiteral("20240503 101500-7F3A.m4a");
    memo.strID = width == 0 ? QString() : TextOfWidth(metrics, width, QStringLiteral("Rec "));
    QVERIFY(width == 0 || !memo.strID.isEmpty());
    m_list = {memo};
    build();

    // The tooltip always carries the full text, even when the label is cut.
    const QString full = width == 0 ? memo.strName : memo.strID;
    QLabel *name = tile(0, 0)->findChild<QLabel *>("labelName");
    QCOMPARE(name->toolTip(), PlainToolTip(full));
    // A cut name differs from the full one, ends in an ellipsis (U+2026) and fits within 100 px.
    if (cut) {
        QVERIFY(name->text() != full);
        QVERIFY(name->text().endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(name->text()) <= 100);
    } else if (width > 0) {
        QCOMPARE(name->text(), full);
    }
}

void TestVoiceMemos::markupNamesShownLiterally_data()
{
    // Each row holds something a rich text label would interpret: a tag, an image reference, an
    // entity and a link.
    QTest::addColumn<QString>("memoName");
    QTest::newRow("bold tag") << QStringLiteral("<b>bold</b>");
    QTest::newRow("picture") << QStringLiteral("<img src=\"/dev/zero\">");
    QTest::newRow("entity") << QStringLiteral("Tom &amp; Jerry");
    QTest::newRow("link") << QStringLiteral("<a href=\"http://x\">x</a>");
}

// A memo's name from the device is shown and tipped exactly as written, whatever markup it holds.
void TestVoiceMemos::markupNamesShownLiterally()
{
    QFETCH(QString, memoName);
    VOICEMEMO memo;
    memo.strID = memoName;
    memo.strName = QStringLiteral("20240503 101500-7F3A.m4a");
    m_list = {memo};
    build();
    QLabel *name = tile(0, 0)->findChild<QLabel *>("labelName");
    // Plain text format is what stops the label from rendering the markup.
    QCOMPARE(name->textFormat(), Qt::PlainText);
    // The shown text may be elided, so it is compared as a prefix after any trailing ellipsis is
    // dropped.
    QVERIFY(memoName.startsWith(name->text().chopped(name->text().endsWith(QChar(0x2026)) ? 1 : 0)));
    // The tooltip is read back as HTML. Getting the exact name out means the tooltip escapes the
    // markup rather than passing it through.
    QTextDocument tip;
    tip.setHtml(name->toolTip());
    QCOMPARE(tip.toPlainText(), memoName);
}

void TestVoiceMemos::menuAndAnswers_data()
{
    QTest::addColumn<int>("memos");
    QTest::addColumn<bool>("scanOver");
    QTest::addColumn<bool>("menuOpens");
    // sent lists the first argument of each checkCheckSignal, in order, for Check All, Uncheck All
    // and the two receiveLeftCheckBoxState calls. After the scan this gives 2, 0, 2, 0. During the
    // scan, and when there are no memos, nothing is sent.
    QTest::addColumn<QList<int>>("sent");

    QTest::newRow("during the scan") << 3 << false << false << QList<int>{};
    QTest::newRow("after the scan") << 3 << true << true << QList<int>{2, 0, 2, 0};
    QTest::newRow("after the scan, no memos") << 0 << true << true << QList<int>{};
}

void TestVoiceMemos::menuAndAnswers()
{
    QFETCH(int, memos);
    QFETCH(bool, scanOver);
    QFETCH(bool, menuOpens);
    QFETCH(QList<int>, sent);

    m_list = Memos(memos);
    const QList<bool> before = Flags(m_list);
    // Set before build so the page is created under the chosen scan state.
    ScanIsOverFlag = scanOver;
    build();

    // The menu exists with both entries even in rows where it will not open.
    QCOMPARE(menu()->actions().size(), 2);
    QVERIFY(action(QStringLiteral("Check All")));
    QVERIFY(action(QStringLiteral("Uncheck All")));

    // A right press inside the first tile opens the menu only after the scan; a left press at the
    // same point never opens it.
    QTest::mousePress(table()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(60, 60));
    QCOMPARE(menu()->isVisible(), menuOpens);
    menu()->hide();
    QTest::mousePress(table()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QVERIFY(!menu()->isVisible());

    // Triggering the actions directly bypasses the right click, so they run even in rows where the
    // menu was not allowed to open.
    action(QStringLiteral("Check All"))->trigger();
    action(QStringLiteral("Uncheck All"))->trigger();
    m_page->receiveLeftCheckBoxState(true);
    m_page->receiveLeftCheckBoxState(false);

    QList<int> got;
    for (const QList<QVariant> &args : qAsConst(*m_spy)) {
        got << args.at(0).toInt();
    }
    QCOMPARE(got, sent);
    // The page never writes a memo's flag.
    QCOMPARE(Flags(m_list), before);
}

void TestVoiceMemos::rebuildOnlyOnSizeChange()
{
    // DataIsChange is true only when the list's size differs from what the page last built, so a
    // rename alone does not count.
    m_list = Memos(6);
    build();
    QVERIFY(!m_page->DataIsChange());
    // Kept so the test can prove the tile is the same widget afterwards, not a rebuilt one.
    CommomImgCtrlLabel *first = tile(0, 0);

    // The browser shows the page again: the same number of memos keeps the tiles.
    m_list[0].strID = QStringLiteral("Renamed");
    if (m_page->DataIsChange()) {
        m_page->LoadChangedData();
    }
    QCOMPARE(tile(0, 0), first);
    QCOMPARE(first->findChild<QLabel *>("labelName")->text(), QStringLiteral("Memo 0"));

    // Growing from 6 to 11 memos is a size change. LoadChangedData rebuilds to 3 rows, picks up
    // the earlier rename, and fills only column 0 of row 2 (index 10).
    m_list += Memos(5);
    QVERIFY(m_page->DataIsChange());
    m_page->LoadChangedData();
    QVERIFY(!m_page->DataIsChange());
    QCOMPARE(table()->rowCount(), 3);
    QCOMPARE(tile(0, 0)->findChild<QLabel *>("labelName")->text(), QStringLiteral("Renamed"));
    QVERIFY(tile(2, 0));
    QVERIFY(!tile(2, 1));
    // Polled rather than checked once, so that tiles which go away only after the event loop runs
    // are allowed for; exactly 11 must remain.
    QTRY_COMPARE(m_page->findChildren<CommomImgCtrlLabel *>().size(), 11);
}

void TestVoiceMemos::screenshot()
{
    // Eight memos give one full row and three tiles in the next, with one long name to elide and
    // one empty first text that falls back to the file name.
    m_list = Memos(8);
    m_list[2].strID = QStringLiteral("Interview with the landlord about the heating");
    m_list[6].strID.clear();
    build();
    // Saves only when a folder is configured; otherwise this case just builds and shows the page.
    saveScreenIfAsked(m_host.get(), QStringLiteral("voice-memos.png"));
}

QTEST_MAIN(TestVoiceMemos)
#include "tst_voicememos.moc"
