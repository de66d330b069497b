/*
 * Checks the language dialog against a temporary program folder. Most tests write language.ini
 * with writeIni and, if wanted, a stored choice with writeStored, then build a LanguageSelectView
 * and drive its combo box and buttons. They read the outcome back through stored(), a QSignalSpy
 * on LanguageChangeCloseService and ModalScript::ShownDialogs. init and cleanup bracket every test
 * function and data row with a fresh TestDirFixture and a program-state reset, so files and stored
 * keys never carry over between rows. The last two tests grab the painted box and its popup to
 * check the arrow's placement and the contrast of highlighted entries.
 */
#include "CommonModule/Dialogs/LanguageSelectView.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmMessageBox.h"
#include "Platform/PListFormat.h"
#include "Platform/ProcessLauncher.h"
#include "Plistparser/PListSerializer.h"
#include "ProgramState.h"
#include "TestDirFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHoverEvent>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

// The language dialog, run with the system locale de_DE (native name "Deutsch"): the list from
// language.ini, the preselection, and what OK stores and signals.
class TestLanguageDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shownNames_data();
    void shownNames();
    void preselection_data();
    void preselection();
    void okStoresOnlyRealChanges_data();
    void okStoresOnlyRealChanges();
    void failedWriteWarnsAndDoesNotRestart();
    void cancelWritesNothing();
    void newProcessClosesWindowsAndStartsThisProgram();
    void comboKeepsFormWidthAndWholeArrow();
    void highlightedEntriesAreReadable_data();
    void highlightedEntriesAreReadable();

private:
    void writeIni(const QStringList &entries);
    void writeStored(const QString &key);
    QString stored() const;
    static QStringList items(const QComboBox *combo);
    static double contrast(QRgb a, QRgb b);
    static QComboBox *showWithCombo(LanguageSelectView &view);

    std::unique_ptr<TestDirFixture> m_dir;
};

// QtTest calls init before every data row, so each row gets its own folder, and the dialog finds
// language.ini in m_dir->appDir().
void TestLanguageDialog::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    ResetProgramState(Phone::Untouched);
}

void TestLanguageDialog::cleanup()
{
    // The state is reset while the temporary folder still exists; the folder goes only after that.
    ResetProgramState(Phone::Untouched);
    m_dir.reset();
}

void TestLanguageDialog::writeIni(const QStringList &entries)
{
    // An empty list leaves no language.ini at all, which the "no language.ini" row relies on to
    // expect an empty box.
    if (entries.isEmpty()) {
        return; // no file at all
    }
    QFile file(m_dir->appDir() + QStringLiteral("/language.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The entries go under [Language] and a second section follows them, so the listed names must
    // come from that section alone.
    QByteArray text("[Language]\n");
    for (const QString &entry : entries) {
        text += entry.toUtf8() + '\n';
    }
    text += "[AppDefaultURL]\nmain=https://www.corvane.com/\n";
    // QVERIFY in a helper only returns from the helper; the failure is still recorded, and the
    // calling test goes on with what was written.
    QVERIFY(file.write(text) == text.size());
}

void TestLanguageDialog::writeStored(const QString &key)
{
    // A null key stands for "never chosen": nothing is written, so stored() reports "<no file>"
    // unless the dialog writes the list itself.
    if (!key.isNull()) {
        QVERIFY(PListSerializer::WriteLanguageToPList(QVariantMap{{QStringLiteral("CurrentLanguage"), key}}));
    }
}

QString TestLanguageDialog::stored() const
{
    // stored() reads the same path the serializer writes to, so the test sees exactly what OK left
    // on disk.
    const QString path = PListSerializer::LanguagePListPath();
    if (!QFile::exists(path)) {
        // This marker tells "never written" apart from a file whose CurrentLanguage is empty.
        return QStringLiteral("<no file>");
    }
    // With the property-list format, a missing key reads back as an empty string rather than
    // failing.
    const QSettings settings(path, PListFormat::format());
    return settings.value(QStringLiteral("CurrentLanguage")).toString();
}

QStringList TestLanguageDialog::items(const QComboBox *combo)
{
    QStringList list;
    // The display texts are copied in box order, so comparing lists also checks the order ("key
    // order" row).
    for (int i = 0; i < combo->count(); ++i) {
        list << combo->itemText(i);
    }
    return list;
}

// Shows the dialog and returns its language box; null when the window does not show.
QComboBox *TestLanguageDialog::showWithCombo(LanguageSelectView &view)
{
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        return nullptr;
    }
    return view.findChild<QComboBox *>(QStringLiteral("comboBox"));
}

// The contrast ratio of two colours as the accessibility guidelines define it (1 to 21).
double TestLanguageDialog::contrast(QRgb a, QRgb b)
{
    auto luminance = [](QRgb rgb) {
        auto channel = [](int value) {
            const double c = value / 255.0;
            // The sRGB channel is linearised: 255 gives c = 1 and (2.055/2.055)^2.4 = 1, while 0
            // stays 0, and small values are divided by 12.92 instead.
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        // The channels are weighted into relative luminance, so white is 1.0 and black is 0.0.
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance goes over the darker, each plus 0.05, so argument order does not
    // matter. White on black gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void TestLanguageDialog::shownNames_data()
{
    // Each row gives a name as language.ini holds it, the text the box shows for it, and what
    // StoredName turns the shown text back into.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("back");

    QTest::newRow("italiano is capitalised") << "italiano"
                                             << "Italiano"
                                             << "italiano";
    QTest::newRow("Italiano with capital stays and maps to lower case") << "Italiano"
                                                                        << "Italiano"
                                                                        << "italiano";
    QTest::newRow("français gets every f capitalised") << "français"
                                                       << "Français"
                                                       << "français";
    QTest::newRow("Français with capital F is lowered on the way back") << "Français"
                                                                        << "Français"
                                                                        << "français";
    QTest::newRow("other names unchanged") << "Deutsch"
                                           << "Deutsch"
                                           << "Deutsch";
    // A lowercase f that is not part of "français" is left alone; only the listed Italian and
    // French spellings change.
    QTest::newRow("f elsewhere stays without fran") << "Suomi fi"
                                                    << "Suomi fi"
                                                    << "Suomi fi";
}

void TestLanguageDialog::shownNames()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, back);
    // The second comparison feeds the expected shown text to StoredName. It runs only if the first
    // one passed, and only then does it equal ShownName's result.
    QCOMPARE(LanguageSelectView::ShownName(stored), shown);
    QCOMPARE(LanguageSelectView::StoredName(shown), back);
}

void TestLanguageDialog::preselection_data()
{
    // listed is the box in order, selected its current text, and currentKey what CurrentKey
    // returns; these can differ, as in the "not listed" row.
    QTest::addColumn<QStringList>("ini");
    QTest::addColumn<QString>("storedKey");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("currentKey");

    // With no stored key the system language decides: de_DE's native name is "Deutsch", so German
    // is preselected.
    const QStringList shipped{"English=English", "German=Deutsch"};
    QTest::newRow("unset: the system's native name is preselected")
        << shipped << QString() << QStringList{"English", "Deutsch"} << "Deutsch"
        << "German";
    QTest::newRow("unset without the native name: English")
        << QStringList{"English=English", "French=français"} << QString() << QStringList{"English", "Français"}
        << "English"
        << "English";
    // Neither the native name nor English is listed, so the first entry is shown but CurrentKey
    // stays null.
    QTest::newRow("unset without native name or English: first entry, no current key")
        << QStringList{"French=français", "Italian=italiano"} << QString() << QStringList{"Français", "Italiano"}
        << "Français" << QString();
    QTest::newRow("stored key is preselected") << QStringList{"English=English", "Italian=italiano"} << "Italian"
                                               << QStringList{"English", "Italiano"} << "Italiano"
                                               << "Italian";
    // "Dutch" is kept as the current key even though the box falls back to its first entry,
    // "English".
    QTest::newRow("stored key not listed: first entry stays")
        << shipped << "Dutch" << QStringList{"English", "Deutsch"} << "English"
        << "Dutch";
    // Keys Dutch, English, Spanish sort before their names are shown, giving Nederlands, English,
    // Español despite the file order.
    QTest::newRow("listed in key order, not file order")
        << QStringList{"Spanish=Español", "Dutch=Nederlands", "English=English"} << "English"
        << QStringList{"Nederlands", "English", "Español"} << "English"
        << "English";
    QTest::newRow("no language.ini: empty list")
        << QStringList() << QString() << QStringList() << QString() << QString();
}

void TestLanguageDialog::preselection()
{
    QFETCH(QStringList, ini);
    QFETCH(QString, storedKey);
    QFETCH(QStringList, listed);
    QFETCH(QString, selected);
    QFETCH(QString, currentKey);

    writeIni(ini);
    writeStored(storedKey);
    // The view is never shown here: the list and preselection are already in place after
    // construction.
    LanguageSelectView view;
    auto *combo = view.findChild<QComboBox *>(QStringLiteral("comboBox"));
    QVERIFY(combo);
    QCOMPARE(items(combo), listed);
    QCOMPARE(combo->currentText(), selected);
    QCOMPARE(view.CurrentKey(), currentKey);
}

void TestLanguageDialog::okStoresOnlyRealChanges_data()
{
    // restart is whether LanguageChangeCloseService must fire once (true) or not at all, and
    // storedAfter is what stored() reads afterwards.
    QTest::addColumn<QStringList>("ini");
    QTest::addColumn<QString>("storedKey");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<QString>("storedAfter");

    const QStringList shipped{"English=English", "German=Deutsch"};
    // Choosing the already current language closes the dialog without writing or signalling.
    QTest::newRow("OK on the current language writes nothing") << shipped << "German"
                                                               << "Deutsch" << false << "German";
    QTest::newRow("change to English is stored and restarts") << shipped << "German"
                                                              << "English" << true << "English";
    QTest::newRow("unset, native German preselected: OK writes nothing")
        << shipped << QString() << "Deutsch" << false << "<no file>";
    QTest::newRow("italiano maps back to its key") << QStringList{"English=English", "Italian=italiano"} << "English"
                                                   << "Italiano" << true << "Italian";
    // The ini spells the name "Italiano". StoredName lowers it to "italiano", which matches no
    // entry, so nothing is written and no restart is signalled.
    QTest::newRow("Italiano with capital matches nothing: nothing stored")
        << QStringList{"English=English", "Italian=Italiano"} << "English"
        << "Italiano" << false << "English";
    QTest::newRow("français maps back to its key") << QStringList{"English=English", "French=français"} << "English"
                                                   << "Français" << true << "French";
    QTest::newRow("Français with capital F matches nothing: nothing stored")
        << QStringList{"English=English", "French=Français"} << "English"
        << "Français" << false << "English";
    // Both keys show "Same". The name resolves to Alpha, the first key in listing order, which
    // differs from the stored Beta and is therefore written.
    QTest::newRow("shared display name: the first key wins") << QStringList{"Alpha=Same", "Beta=Same"} << "Beta"
                                                             << "Same" << true << "Alpha";
    // Without a current key any choice counts as a change, so Italian is written and the restart
    // signal fires.
    QTest::newRow("no current key: the selected entry is stored")
        << QStringList{"French=français", "Italian=italiano"} << QString() << "Italiano" << true << "Italian";
    // An unlisted stored key never equals the chosen entry, so OK replaces "Dutch" with "English".
    QTest::newRow("stored key not listed: OK stores the selected entry") << shipped << "Dutch"
                                                                         << "English" << true << "English";
}

void TestLanguageDialog::okStoresOnlyRealChanges()
{
    QFETCH(QStringList, ini);
    QFETCH(QString, storedKey);
    QFETCH(QString, choose);
    QFETCH(bool, restart);
    QFETCH(QString, storedAfter);

    writeIni(ini);
    writeStored(storedKey);
    LanguageSelectView view;
    QSignalSpy spy(&view, &LanguageSelectView::LanguageChangeCloseService);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *combo = view.findChild<QComboBox *>(QStringLiteral("comboBox"));
    QVERIFY(combo);
    // Exact, case-sensitive lookup keeps "Italiano" from matching a differently cased entry; -1
    // fails the row at once.
    const int index = combo->findText(choose, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    auto *ok = view.findChild<QPushButton *>(QStringLiteral("pushButtonOk"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);

    // In every row, including those that store nothing, OK closes the dialog; QTRY waits for that
    // before the checks.
    QTRY_VERIFY(!view.isVisible());
    QCOMPARE(spy.count(), restart ? 1 : 0);
    QCOMPARE(stored(), storedAfter);
    // No row may raise a message box, not even when the chosen name maps back to no key.
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
}

void TestLanguageDialog::failedWriteWarnsAndDoesNotRestart()
{
    writeIni({"English=English", "German=Deutsch"});
    // A folder where the property list belongs: the write cannot replace it.
    QVERIFY(QDir().mkpath(PListSerializer::LanguagePListPath()));
    LanguageSelectView view;
    QSignalSpy spy(&view, &LanguageSelectView::LanguageChangeCloseService);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *combo = view.findChild<QComboBox *>(QStringLiteral("comboBox"));
    QVERIFY(combo);
    // Nothing is stored, so the native German entry is preselected and the current key starts as
    // German.
    QCOMPARE(combo->currentText(), QStringLiteral("Deutsch"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("English")));

    // The answer is given before the click, so the modal warning closes without input instead of
    // blocking the test.
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    auto *ok = view.findChild<QPushButton *>(QStringLiteral("pushButtonOk"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);

    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    // A failed write shows exactly one warning. It also fires no restart signal, keeps the dialog
    // open and leaves the current key at German.
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().text.contains(QStringLiteral("could not be saved")));
    QCOMPARE(spy.count(), 0);
    QVERIFY(view.isVisible());
    QCOMPARE(view.CurrentKey(), QStringLiteral("German"));
}

void TestLanguageDialog::cancelWritesNothing()
{
    writeIni({"English=English", "German=Deutsch"});
    writeStored(QStringLiteral("German"));
    LanguageSelectView view;
    QSignalSpy spy(&view, &LanguageSelectView::LanguageChangeCloseService);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *combo = view.findChild<QComboBox *>(QStringLiteral("comboBox"));
    QVERIFY(combo);
    combo->setCurrentIndex(combo->findText(QStringLiteral("English")));
    auto *cancel = view.findChild<QPushButton *>(QStringLiteral("pushButtonCancel"));
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Cancel closes the dialog even after a different entry was picked; the stored German and the
    // silent spy show that nothing was applied.
    QTRY_VERIFY(!view.isVisible());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(stored(), QStringLiteral("German"));
}

void TestLanguageDialog::newProcessClosesWindowsAndStartsThisProgram()
{
    QList<ProcessLauncher::Launch> launched;
    // Launches are collected into the local list; setCapture is set back to null before any check,
    // because a failing QCOMPARE returns early and would leave it pointing at a list that no
    // longer exists.
    ProcessLauncher::setCapture(&launched);
    // A plain shown window stands in for the program's open windows; newProcess must hide it.
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LanguageSelectView::newProcess();
    ProcessLauncher::setCapture(nullptr);
    QVERIFY(!window.isVisible());
    QCOMPARE(launched.size(), 1);
    // The relaunch is this very executable, started with no arguments.
    QCOMPARE(launched.first().program, QCoreApplication::applicationFilePath());
    QVERIFY(launched.first().arguments.isEmpty());
}

// The box keeps the width its form gives it, and its drop-down arrow is drawn whole inside the button.
void TestLanguageDialog::comboKeepsFormWidthAndWholeArrow()
{
    writeIni({"English=English", "German=Deutsch"});
    LanguageSelectView view;
    QComboBox *combo = showWithCombo(view);
    QVERIFY(combo);
    // 150 is the width the dialog's form gives the box; it must not be widened to fit its texts.
    QCOMPARE(combo->width(), 150);

    // The option is built as the non-editable box paints itself, so the style reports the arrow
    // area the real paint uses.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.subControls = QStyle::SC_All;
    const QRect button = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    QVERIFY(!button.isEmpty());
    const QImage image = combo->grab().toImage();
    // The arrow is the only grey ink in the button; the box's border is a light blue.
    QRect ink;
    for (int y = button.top(); y <= button.bottom(); ++y) {
        for (int x = button.left(); x <= button.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Dark enough (qGray below 190) and nearly neutral (blue and red within 40). A pixel
            // (150, 200, 250) has qGray 190 and a difference of 100, so a light-blue border is not
            // counted.
            if (qGray(pixel) < 190 && qAbs(qBlue(pixel) - qRed(pixel)) < 40) {
                // Uniting one-pixel rects grows ink into the bounding box of every arrow pixel.
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    // The message lists both rectangles, so a failure shows how far the arrow strays.
    const QString where = QStringLiteral("arrow ink %1,%2 %3x%4 in button %5,%6 %7x%8")
                              .arg(ink.x())
                              .arg(ink.y())
                              .arg(ink.width())
                              .arg(ink.height())
                              .arg(button.x())
                              .arg(button.y())
                              .arg(button.width())
                              .arg(button.height());
    QVERIFY2(!ink.isEmpty(), qPrintable(where));
    // The arrow must sit at least one pixel inside the button on every side, so no edge of it is
    // clipped.
    QVERIFY2(button.adjusted(1, 1, -1, -1).contains(ink), qPrintable(where));
    // At most 12 by 8 pixels, so an oversized or stretched arrow fails.
    QVERIFY2(ink.width() <= 12 && ink.height() <= 8, qPrintable(where));
    // The ink must stay left of the box's last two columns, clear of its right border.
    QVERIFY2(ink.right() < combo->width() - 2, qPrintable(where));
}

void TestLanguageDialog::highlightedEntriesAreReadable_data()
{
    // One row highlights the entry by selecting it, the other by hovering over it.
    QTest::addColumn<bool>("hovered");
    QTest::newRow("selected") << false;
    QTest::newRow("hovered") << true;
}

// The text of the selected or hovered entry and its ground, as the list paints them, differ by a
// contrast ratio of at least 4.5:1.
void TestLanguageDialog::highlightedEntriesAreReadable()
{
    QFETCH(bool, hovered);
    writeIni({"English=English", "German=Deutsch"});
    LanguageSelectView view;
    QComboBox *combo = showWithCombo(view);
    QVERIFY(combo);
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    // The popup opens asynchronously, so the test waits for the list before measuring rows.
    QTRY_VERIFY(list->isVisible());
    const int row = combo->findText(QStringLiteral("English"));
    const QModelIndex index = list->model()->index(row, 0);
    const QRect item = list->visualRect(index);
    QVERIFY(!item.isEmpty());
    if (hovered) {
        // The selection is cleared so that the only highlight left is the one the hover paints.
        list->clearSelection();
        // A HoverMove to the row's centre with old position (-1, -1), as if the pointer entered
        // from outside.
        QHoverEvent hover(QEvent::HoverMove, item.center(), QPoint(-1, -1));
        QCoreApplication::sendEvent(list->viewport(), &hover);
    } else {
        list->setCurrentIndex(index);
    }
    const QImage image = list->viewport()->grab().toImage();
    // The ground is sampled one pixel inside the row's top-left corner, where the text is not
    // drawn.
    const QRgb ground = image.pixel(item.left() + 1, item.top() + 1);
    // Pure white means the row was painted without a highlight, and contrast against it would
    // prove nothing.
    QVERIFY2(ground != qRgb(255, 255, 255), "the entry has no highlighted ground");
    // Starting from the ground itself (contrast 1), the scan keeps the pixel with the highest
    // contrast, which is taken as the text colour.
    QRgb text = ground;
    for (int y = item.top(); y <= item.bottom(); ++y) {
        for (int x = item.left(); x <= item.right(); ++x) {
            if (contrast(image.pixel(x, y), ground) > contrast(text, ground)) {
                text = image.pixel(x, y);
            }
        }
    }
    const double ratio = contrast(text, ground);
    QVERIFY2(ratio >= 4.5,
             qPrintable(QStringLiteral("text %1 on %2: %3:1")
                            .arg(QColor(text).name(), QColor(ground).name())
                            .arg(ratio, 0, 'f', 2)));
    // The popup is closed before the view goes out of scope.
    combo->hidePopup();
}

QTEST_MAIN(TestLanguageDialog)
#include "tst_languagedialog.moc"
