// The result browser as built: its category rows per erase type, its buttons and strip, the
// connections per model index, the numbered WeChat rows and their removal, and the refresh of the
// row texts, and the check states kept between boxes, records and viewers. With ORLIX_SCREENSHOT_DIR
// set, the browser as it stands during loading is saved there.

#include "CommonModule/ResultBrowser/ZmScanResultView.h"

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonModule/ResultBrowser/ScanningData.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "ProgramState.h"
#include "StartUp.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include "BrowserTree.h"
#include "ScreenShot.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaMethod>
#include <QMovie>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace {

using BoxMember = CStrangeCheckbox *ZmScanResultView::*;

// Every fixed row's key and box member.
const struct
{
    // The row's key as held in tree column 3; a key can differ from the row's label, for example
    // "Memo Attachment" is labelled "Note \nAttachment".
    const char *key;
    // Pointer to a ZmScanResultView member, read as view.*box; fixedRowsPerMode checks that the
    // member is null in a view whose erase type has no row with this key.
    BoxMember box;
} kBoxes[] = {
    {"Message", &ZmScanResultView::msgBox},
    {"SMS Attachment", &ZmScanResultView::msgAttachmentBox},
    {"Contact", &ZmScanResultView::contactBox},
    {"Calendar", &ZmScanResultView::callendarBox},
    {"Call History", &ZmScanResultView::callLogBox},
    {"Note", &ZmScanResultView::noteBox},
    {"Memo Attachment", &ZmScanResultView::noteAttachmentBox},
    {"Safari History", &ZmScanResultView::safariHistoryBox},
    {"Bookmark", &ZmScanResultView::bookMarkBox},
    {"Photo & Video", &ZmScanResultView::photoBox},
    {"Voice Memo", &ZmScanResultView::voiceMemosBox},
    {"Safari Cache", &ZmScanResultView::safariCacheBox},
    {"Safari Cookie", &ZmScanResultView::safariCookieBox},
    {"WhatsApp", &ZmScanResultView::whatsAppBox},
    {"Viber", &ZmScanResultView::viberBox},
    {"LINE", &ZmScanResultView::lineBox},
    {"Kik", &ZmScanResultView::kikBox},
    {"MKik Attachment", &ZmScanResultView::kikAttachmentBox},
    {"WhatsApp Attachment", &ZmScanResultView::whatsAppAttachmentBox},
    {"WeChat", &ZmScanResultView::weChatBox},
    {"WeChat Attachment", &ZmScanResultView::weChatAttachmentBox},
};

// The keys of erase type 0's fourteen rows in tree order; kDeletedLabels holds their labels at the
// same positions.
const QStringList kDeletedKeys{"Message",        "Contact",  "Calendar",      "Call History", "Note",
                               "Safari History", "Bookmark", "Photo & Video", "Voice Memo",   "Kik",
                               "Viber",          "LINE",     "WhatsApp",      "WeChat"};
// Each label is the row's name, with line breaks where it wraps, followed by the count in
// parentheses, 0 right after construction.
const QStringList kDeletedLabels{"Message (0)",      "Contact (0)",        "Calendar,\nReminder (0)",
                                 "Call History (0)", "Note (0)",           "Safari History (0)",
                                 "Bookmark (0)",     "Photo &\nVideo (0)", "Voice Memo (0)",
                                 "Kik (0)",          "Viber (0)",          "LINE (0)",
                                 "WhatsApp (0)",     "WeChat (0)"};
// The keys of erase type 1's eighteen rows, in tree order.
const QStringList kPrivateKeys{
    "Message",       "Calendar", "Call History",   "Safari Cookie",       "Safari Cache", "Safari History",
    "Photo & Video", "Note",     "SMS Attachment", "Memo Attachment",     "Kik",          "MKik Attachment",
    "Viber",         "LINE",     "WhatsApp",       "WhatsApp Attachment", "WeChat",       "WeChat Attachment"};
// Several labels differ from their keys: "SMS Attachment" reads "Message \nAttachment" and "MKik
// Attachment" reads "Kik \nAttachment".
const QStringList kPrivateLabels{"Message (0)",
                                 "Calendar,\nReminder (0)",
                                 "Call History (0)",
                                 "Safari Cookie (0)",
                                 "Safari Cache (0)",
                                 "Safari History (0)",
                                 "Photo &\nVideo (0)",
                                 "Note (0)",
                                 "Message \nAttachment (0)",
                                 "Note \nAttachment (0)",
                                 "Kik (0)",
                                 "Kik \nAttachment (0)",
                                 "Viber (0)",
                                 "LINE (0)",
                                 "WhatsApp (0)",
                                 "WhatsApp\nAttachment (0)",
                                 "WeChat (0)",
                                 "WeChat\nAttachment (0)"};

// Keys of the top-level rows in tree order, so whole row sets can be compared with a single
// QCOMPARE.
QStringList keysOf(ZmScanResultView &view)
{
    QStringList keys;
    QTreeWidget *tree = treeOf(view);
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        keys << tree->topLevelItem(row)->text(3);
    }
    return keys;
}

CStrangeCheckbox *boxOf(ZmScanResultView &view, QTreeWidgetItem *item)
{
    // The category box is the item widget of column 0; qobject_cast gives null when that column
    // holds no box.
    return qobject_cast<CStrangeCheckbox *>(treeOf(view)->itemWidget(item, 0));
}

bool indicatorEnabled(CStrangeCheckbox *box)
{
    // The inner check box's enabled flag is separate from the composite's check state, so a box
    // can be Checked while its indicator is still off.
    return box->findChild<QCheckBox *>(QStringLiteral("checkBox"))->isEnabled();
}

// Whether the box shows the skin picture of that name.
bool showsPicture(CStrangeCheckbox *box, const QString &name)
{
    const QPixmap shown = box->findChild<QLabel *>(QStringLiteral("label"))->pixmap(Qt::ReturnByValue);
    // Both pictures are converted to one format so the comparison is pixel by pixel. A picture
    // that failed to load is null and never matches.
    const QImage wanted = QImage(gSkin.GetImagePath() + name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return !shown.isNull() && !wanted.isNull()
        && shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == wanted;
}

// Puts records records into the list behind key and sets the load flag that guards it when loaded.
void fillCategory(ZmScanResultView &view, const QString &key, int records, bool loaded)
{
    // Each key fills one list, either in CGlobalData or owned by the view; a key without a branch
    // fails the test through QFAIL, which returns from this helper only.
    CGlobalData *data = CGlobalData::GetInstance();
    for (int i = 0; i < records; ++i) {
        if (key == QLatin1String("Message")) {
            SMS_SESSION session;
            // Twenty messages per conversation: the row counts conversations.
            for (int m = 0; m < 20; ++m) {
                session.obLMessages.append(SMS_MESSAGE());
            }
            data->m_obLSmsSession.append(session);
        } else if (key == QLatin1String("Contact")) {
            data->m_obAddressBookManager.m_obLContactInfo.append(CONTACT_INFO());
        } else if (key == QLatin1String("SMS Attachment")) {
            view.m_obLMsgAttachPhoto.append(PHOTO_INFO());
        } else if (key == QLatin1String("Photo & Video")) {
            data->m_obLPhotoInfo.append(PHOTO_INFO());
        } else if (key == QLatin1String("Note")) {
            data->m_obLNoteSession.append(STNoteSession());
        } else if (key == QLatin1String("Memo Attachment")) {
            view.m_obLNoteAttachPhoto.append(PHOTO_INFO());
        } else if (key == QLatin1String("Bookmark")) {
            data->m_obLBookmark.append(BOOKMARK());
        } else if (key == QLatin1String("Safari Cookie")) {
            data->m_obLSafariCookie.append(STSafariCookieData());
        } else if (key == QLatin1String("MKik Attachment")) {
            view.m_obLKikAttachPhoto.append(PHOTO_INFO());
        } else if (key == QLatin1String("LINE")) {
            view.m_obLLineApp.append(OTHER_APP());
        } else {
            QFAIL(qPrintable(QStringLiteral("no list for ") + key));
        }
    }
    // Records without the load flag stay uncounted: the row "records whose load has not reported"
    // puts 5 messages in and expects "Message (0)".
    if (!loaded) {
        return;
    }
    // One flag can guard several rows: m_bMsgFinished covers Message, Contact and SMS Attachment,
    // and m_bNoteFinished covers Note and Memo Attachment.
    if (key == QLatin1String("Message") || key == QLatin1String("Contact") || key == QLatin1String("SMS Attachment")) {
        view.m_bMsgFinished = true;
    } else if (key == QLatin1String("Photo & Video")) {
        view.m_bPhotoFinished = true;
    } else if (key == QLatin1String("Note") || key == QLatin1String("Memo Attachment")) {
        view.m_bNoteFinished = true;
    } else if (key == QLatin1String("Bookmark")) {
        view.m_bBookmarkFinished = true;
    } else if (key == QLatin1String("Safari Cookie")) {
        view.m_bSafariCookieFinished = true;
    } else if (key == QLatin1String("MKik Attachment")) {
        view.m_bKikFinished = true;
    } else if (key == QLatin1String("LINE")) {
        view.m_bLineFinished = true;
    }
}

// WeChat accounts with the given conversation counts, and attachment entries with the given counts
// (CGlobalData's attachment list, which the numbered attachment rows count).
void makeWeChatAccounts(const QList<int> &sessions, const QList<int> &attachments)
{
    CGlobalData *data = CGlobalData::GetInstance();
    // One account per entry, with count default-made conversations; accounts keep their list
    // positions, and the browser's rows number them from those positions.
    for (int count : sessions) {
        WeChatAccount account;
        for (int i = 0; i < count; ++i) {
            account.vSessions.append(QSharedPointer<WeChatSession>::create());
        }
        data->m_obLWeChatAccount.append(account);
    }
    // The attachment entries form a list of their own, paired with the accounts by position: entry
    // i belongs to account i.
    for (int count : attachments) {
        WeChatAttachmentAccount entry;
        for (int i = 0; i < count; ++i) {
            entry.obLAttachments.append(nullptr); // counted only, never used
        }
        data->m_obLWeChatAttachment.append(entry);
    }
}

// Calls visit with the record list behind key: CGlobalData's lists, or the browser's own converted
// lists. False for a key without records that carry a selection (Contact).
template <typename Visit>
bool visitRecords(ZmScanResultView &view, const QString &key, Visit visit)
{
    // For a key without a branch visit is never called. addRecords then adds nothing and
    // recordFlags returns an empty list, so a check such as !contains(false) holds trivially.
    CGlobalData *data = CGlobalData::GetInstance();
    if (key == QLatin1String("Message")) {
        visit(data->m_obLSmsSession);
    } else if (key == QLatin1String("Calendar")) {
        visit(data->m_obLCalendarInfo);
    } else if (key == QLatin1String("Call History")) {
        visit(data->m_obLCallLogSession);
    } else if (key == QLatin1String("Note")) {
        visit(data->m_obLNoteSession);
    } else if (key == QLatin1String("Safari History")) {
        visit(data->m_obLSafariHistory);
    } else if (key == QLatin1String("Bookmark")) {
        visit(data->m_obLBookmark);
    } else if (key == QLatin1String("Photo & Video")) {
        visit(data->m_obLPhotoInfo);
    } else if (key == QLatin1String("Voice Memo")) {
        visit(data->m_obLVoiceMemo);
    } else if (key == QLatin1String("Safari Cache")) {
        visit(data->m_obLSafariCache);
    } else if (key == QLatin1String("Safari Cookie")) {
        visit(data->m_obLSafariCookie);
    } else if (key == QLatin1String("SMS Attachment")) {
        visit(view.m_obLMsgAttachPhoto);
    } else if (key == QLatin1String("Memo Attachment")) {
        visit(view.m_obLNoteAttachPhoto);
    } else if (key == QLatin1String("WhatsApp")) {
        visit(data->m_obLWhatsApp);
    } else if (key == QLatin1String("WhatsApp Attachment")) {
        visit(view.m_obLWhatsAppAttachPhoto);
    } else if (key == QLatin1String("Viber")) {
        visit(view.m_obLViberApp);
    } else if (key == QLatin1String("LINE")) {
        visit(view.m_obLLineApp);
    } else if (key == QLatin1String("Kik")) {
        visit(view.m_obLKikApp);
    } else if (key == QLatin1String("MKik Attachment")) {
        visit(view.m_obLKikAttachPhoto);
    } else {
        return false;
    }
    return true;
}

// Three records behind key, with the given checked flag.
void addRecords(ZmScanResultView &view, const QString &key, bool checked)
{
    // The generic lambda is instantiated for each list type, so every record type reached here
    // must have a bIsChecked member.
    visitRecords(view, key, [checked](auto &list) {
        for (int i = 0; i < 3; ++i) {
            // decltype(list) is a reference type; std::decay_t strips it so the element type can
            // be default-constructed and appended.
            list.append(typename std::decay_t<decltype(list)>::value_type());
            list.last().bIsChecked = checked;
        }
    });
}

QList<bool> recordFlags(ZmScanResultView &view, const QString &key)
{
    QList<bool> flags;
    visitRecords(view, key, [&flags](auto &list) {
        // Flags are listed in record order, so a list such as {true, false, true} pins down which
        // record changed.
        for (const auto &record : list) {
            flags << record.bIsChecked;
        }
    });
    return flags;
}

QList<bool> sessionFlags(int account)
{
    QList<bool> flags;
    // The account is taken by its position in m_obLWeChatAccount, the same position the browser
    // uses to number its rows.
    for (const QSharedPointer<WeChatSession> &session :
         CGlobalData::GetInstance()->m_obLWeChatAccount.at(account).vSessions) {
        flags << session->bIsChecked;
    }
    return flags;
}

CStrangeCheckbox *boxWithKey(ZmScanResultView &view, const QString &key)
{
    // Null for a key missing from kBoxes, such as the numbered rows "WeChat-2", and for a member
    // the view's mode never built; callers then take the box from the view's box lists.
    for (const auto &entry : kBoxes) {
        if (key == QLatin1String(entry.key)) {
            return view.*entry.box;
        }
    }
    return nullptr;
}

ZmCustomNOButton *eraseNowOf(ZmScanResultView &view)
{
    return view.findChild<ZmCustomNOButton *>(QStringLiteral("btnEraseNow"));
}

// A view whose loads have all reported and whose result is shown, as the scan-over step leaves it.
void endScan(ZmScanResultView &view)
{
    // Three separate flags. Tests that set only m_bAllTaskFinished leave ScanIsOverFlag and
    // m_bResultPresented as the reset left them, which models a scan that has not ended.
    view.m_bAllTaskFinished = true;
    view.m_bResultPresented = true;
    ScanIsOverFlag = true;
}

} // namespace

class TestResultBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fixedRowsPerMode_data();
    void fixedRowsPerMode();
    void constructedViewWaitsWithEverythingOff();
    void backPicturesFollowLanguage_data();
    void backPicturesFollowLanguage();
    void connectionsFollowModelIndex_data();
    void connectionsFollowModelIndex();
    void numberedWeChatRowsFollowTheFixedRows();
    void numberedBuildersIgnoreIndexesWithoutAccount_data();
    void numberedBuildersIgnoreIndexesWithoutAccount();
    void freeMemoryRemovesAccountRowsOnly_data();
    void freeMemoryRemovesAccountRowsOnly();
    void initDataKeepsOneLayoutAndTheRows();
    void scanningPanelComesBackForTheNextScan();
    void rowLooksFollowTheLoadedLists_data();
    void rowLooksFollowTheLoadedLists();
    void refreshKeepsWhatTheUserMadeOfABox_data();
    void refreshKeepsWhatTheUserMadeOfABox();
    void emptyRefreshResetsEveryRow();
    void weChatRowNames_data();
    void weChatRowNames();
    void weChatRowsTakeTheirAccountFromTheKey();
    void rowWithUnknownKeyIsLeftAlone();
    void messageCopyKeepsItsAddress();
    void clickWritesTheCategory_data();
    void clickWritesTheCategory();
    void clickRefusedBeforeTheScanEnds_data();
    void clickRefusedBeforeTheScanEnds();
    void partialBoxClickSelectsAll();
    void reportSetsTheBox_data();
    void reportSetsTheBox();
    void everyReportSlotReachesItsBox_data();
    void everyReportSlotReachesItsBox();
    void eraseNowRule_data();
    void eraseNowRule();
    void eraseNowFollowsTheBoxesOnceTheResultIsShown_data();
    void eraseNowFollowsTheBoxesOnceTheResultIsShown();
    void weChatAccountsAreRoutedByPosition();
    void weChatAttachmentAccountsAreRoutedByPosition();
    void clickOnVanishedWeChatAccountChangesNothing();
    void screenshotDuringLoading();
    void treeShowsWholeRows_data();
    void treeShowsWholeRows();
};

void TestResultBrowser::initTestCase()
{
    // Done once for the run: fonts, skin defaults, and the 4k flag off, so every test sees the
    // layout used when that flag is off.
    InstallFontSubstitutions();
    InitSkinDefaults();
    g_bIsCurrent4k = false;
}

void TestResultBrowser::init()
{
    // The same reset runs before and after each test, so global lists and flags one test changes,
    // such as ScanIsOverFlag, do not reach the next.
    ResetProgramState(Phone::Untouched);
}

void TestResultBrowser::cleanup()
{
    ResetProgramState(Phone::Untouched);
}

void TestResultBrowser::fixedRowsPerMode_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<int>("modelIndex");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("title");
    // The model indexes 2 and 3 match the modes, the same pairing that tests elsewhere build as 2
    // + eraseType.
    QTest::newRow("deleted files: 14 rows") << 0 << 2 << kDeletedKeys << kDeletedLabels << "Deleted Data";
    QTest::newRow("private data: 18 rows") << 1 << 3 << kPrivateKeys << kPrivateLabels << "Private Data";
    // An erase type other than 0 or 1 builds no rows, and the title falls back to the
    // deleted-files one.
    QTest::newRow("other erase type: no rows") << 2 << 3 << QStringList() << QStringList() << "Deleted Data";
}

// Right after construction every fixed row of the mode reads its name with the count 0, is disabled,
// and holds its own box: unchecked, indicator off, the no-data picture. Boxes of other modes' rows
// stay null.
void TestResultBrowser::fixedRowsPerMode()
{
    QFETCH(int, eraseType);
    QFETCH(int, modelIndex);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, labels);
    QFETCH(QString, title);
    ZmScanResultView view(eraseType, static_cast<ModelIndex>(modelIndex));

    QCOMPARE(keysOf(view), keys);
    // Right after construction both counts equal the fixed rows. m_nTreeRow grows as numbered
    // account rows are added, for example to 22, while m_nFixedRowCount stays.
    QCOMPARE(view.m_nFixedRowCount, keys.size());
    QCOMPARE(view.m_nTreeRow, keys.size());
    auto *label = view.findChild<QLabel *>(QStringLiteral("label_Scan_Type"));
    QVERIFY(label);
    QCOMPARE(label->text(), title);

    QTreeWidget *tree = treeOf(view);
    for (int row = 0; row < keys.size(); ++row) {
        QTreeWidgetItem *item = tree->topLevelItem(row);
        QCOMPARE(item->text(2), labels.at(row));
        QVERIFY2(item->isDisabled(), qPrintable(keys.at(row)));
        CStrangeCheckbox *box = boxOf(view, item);
        QVERIFY(box);
        QCOMPARE(box->checkState(), Qt::Unchecked);
        QVERIFY(!indicatorEnabled(box));
    }
    // Every member in kBoxes must either be the box of its key's row or be null when this mode has
    // no such row; for example msgAttachmentBox is null in mode 0.
    for (const auto &entry : kBoxes) {
        const QString key = QLatin1String(entry.key);
        CStrangeCheckbox *member = view.*entry.box;
        QTreeWidgetItem *item = rowWithKey(view, key);
        QCOMPARE(member, item ? boxOf(view, item) : nullptr);
    }
    // Attachment and cookie rows show the picture of their category: the note picture for "Memo
    // Attachment", the browser one for "Safari Cookie".
    if (eraseType == 0) {
        QVERIFY(showsPicture(view.contactBox, "erase_scan_contact_no_data.png"));
    } else if (eraseType == 1) {
        QVERIFY(showsPicture(view.noteAttachmentBox, "erase_scan_note_no_data.png"));
        QVERIFY(showsPicture(view.safariCookieBox, "erase_scan_safari_no_data.png"));
    }
}

// Until a scan has a result, Back and Erase Now are off, the strip shows 0 percent, the count is
// hidden and the right pane plays the scanning animation without its text.
void TestResultBrowser::constructedViewWaitsWithEverythingOff()
{
    ZmScanResultView view(0, eEraseDeletedDataModel);
    // The window is shown and exposed before checking, because isVisible is false for widgets of a
    // window that has never been shown.
    view.resize(990, 696);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // The enabled flag and the button's own drawn state are separate, so both must read disabled.
    for (const char *name : {"btnBack", "btnEraseNow"}) {
        auto *button = view.findChild<ZmCustomNOButton *>(QLatin1String(name));
        QVERIFY(button);
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->CurrentState(), eBtnDisabled);
    }
    // The stop button is the only one still offered while loading, recognised here by its picture.
    auto *stop = view.findChild<ZmCustomNOButton *>(QStringLiteral("pushButton_2"));
    QVERIFY(stop && stop->isVisible());
    QCOMPARE(stop->BackgroundName(eBtnNormal), QStringLiteral("stop_button_normal.png"));
    auto *strip = view.findChild<QWidget *>(QStringLiteral("widget_6"));
    QVERIFY(strip);
    auto *bar = strip->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(bar->value(), 0);
    QCOMPARE(strip->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("0%"));
    QVERIFY(!view.findChild<QLabel *>(QStringLiteral("label_SizeCount"))->isVisible());
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("labelInfo_4"))->text(),
             QStringLiteral("Loading data, please wait..."));

    // The scanning panel sits in the right pane, widget_2, with its animation running and its text
    // widget hidden.
    QVERIFY(view.m_pScanningData);
    QCOMPARE(view.m_pScanningData->parentWidget(), view.findChild<QWidget *>(QStringLiteral("widget_2")));
    QVERIFY(view.m_pScanningData->isVisible());
    auto *picture = view.m_pScanningData->findChild<QLabel *>(QStringLiteral("labelImageMax"));
    QVERIFY(picture->movie());
    QCOMPARE(picture->movie()->state(), QMovie::Running);
    QVERIFY(!view.m_pScanningData->findChild<QWidget *>(QStringLiteral("widget"))->isVisible());
    QVERIFY(view.m_pDeviceMovie && view.m_pDeviceMovie->isValid());
}

void TestResultBrowser::backPicturesFollowLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("pictures");
    // Pictures for normal, hover, pressed, selected and disabled, in that order; the selected
    // state reuses the pressing picture.
    const QStringList italian{"back_button_normal_it.png", "back_button_hover_it.png", "back_button_pressing_it.png",
                              "back_button_pressing_it.png", "back_button_disable_it.png"};
    const QStringList plain{"back_button_normal.png", "back_button_hover.png", "back_button_pressing.png",
                            "back_button_pressing.png", "back_button_disable.png"};
    QTest::newRow("Italian") << "Italian" << italian;
    // The language name is compared case-sensitively, so "italian" gets the plain pictures.
    QTest::newRow("lower-case italian is not Italian") << "italian" << plain;
    QTest::newRow("English") << "English" << plain;
    QTest::newRow("German") << "German" << plain;
}

void TestResultBrowser::backPicturesFollowLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, pictures);
    // The language is set before the view is built, and the test expects the pictures to be chosen
    // during construction.
    g_sAppLanguage = language;
    ZmScanResultView view(1, eErasePrivateDataModel);
    auto *back = view.findChild<ZmCustomNOButton *>(QStringLiteral("btnBack"));
    QVERIFY(back);
    QStringList names;
    for (BUTTON_STATE state : {eBtnNormal, eBtnHover, eBtnPressed, eBtnSelected, eBtnDisabled}) {
        names << back->BackgroundName(state);
    }
    QCOMPARE(names, pictures);
    // Only Back changes with the language.
    QCOMPARE(view.findChild<ZmCustomNOButton *>(QStringLiteral("btnEraseNow"))->BackgroundName(eBtnNormal),
             QStringLiteral("button110_2_normal.png"));
}

void TestResultBrowser::connectionsFollowModelIndex_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<int>("modelIndex");
    QTest::addColumn<QStringList>("connected");
    // The reports connected in both modes; each mode adds two of its own.
    const QStringList both{"backup", "SMS",      "calendar", "call log", "notes", "Safari history",
                           "photos", "WhatsApp", "Viber",    "LINE",     "Kik",   "WeChat"};
    QTest::newRow("deleted files waits for bookmarks and voice memos")
        << 0 << 2 << (both + QStringList{"bookmarks", "voice memos"});
    QTest::newRow("private data waits for cookies and cache") << 1 << 3 << (both + QStringList{"cookies", "cache"});
    // Model indexes other than 2 and 3 connect none of these reports, whatever the erase type.
    QTest::newRow("quick cleanup index connects nothing") << 0 << 0 << QStringList();
    QTest::newRow("fragments index connects nothing") << 1 << 4 << QStringList();
    QTest::newRow("connection page index connects nothing") << 0 << 5 << QStringList();
}

// Which device reports reach the view. Each connection is checked by taking it away again: the
// disconnect succeeds only for a connection that was made.
void TestResultBrowser::connectionsFollowModelIndex()
{
    QFETCH(int, eraseType);
    QFETCH(int, modelIndex);
    QFETCH(QStringList, connected);
    ZmScanResultView view(eraseType, static_cast<ModelIndex>(modelIndex));
    CTaskCallback *callback = CTaskCallback::GetInstance();
    using V = ZmScanResultView;
    using C = CTaskCallback;
    // Signal and slot pairs as member pointers; the types require every signal and slot here to
    // take no arguments.
    const struct
    {
        const char *name;
        void (C::*signal)();
        void (V::*slot)();
    } loads[] = {
        {"SMS", &C::signalLoadSMSData, &V::SlotScanMsgFinished},
        {"calendar", &C::signalLoadCallendarData, &V::SlotScanCalendarFinished},
        {"call log", &C::signalLoadCallLogData, &V::SlotScanCallhistoryFinished},
        {"notes", &C::signalLoadNoteData, &V::SlotScanNoteFinished},
        {"Safari history", &C::signalLoadSafariHistoryData, &V::SlotScanSafariHistoryFinished},
        {"bookmarks", &C::signalLoadBookMarkData, &V::SlotScanBookmarkFinished},
        {"photos", &C::signalLoadPhotoAndVideoData, &V::SlotScanPhotoFinished},
        {"voice memos", &C::signalLoadVoiceMemosData, &V::SlotScanVoiceFinished},
        {"WhatsApp", &C::signalLoadWhatsAppData, &V::SlotScanWhatappsFinished},
        {"Viber", &C::signalLoadViberData, &V::SlotScanViberFinished},
        {"LINE", &C::signalLoadLineData, &V::SlotScanLineFinished},
        {"Kik", &C::signalLoadKikData, &V::SlotScanKikFinished},
        {"WeChat", &C::signalLoadWeChatData, &V::SlotScanWeChatFinished},
        {"cookies", &C::signalLoadSafariCookieData, &V::SlotScanSafariCookieFinished},
        {"cache", &C::signalLoadSafariCacheData, &V::SlotScanSafariCacheFinished},
    };
    for (const auto &load : loads) {
        // disconnect with member pointers returns true only when a matching connection existed, so
        // its result shows whether the constructor made that connection.
        QCOMPARE(QObject::disconnect(callback, load.signal, &view, load.slot),
                 connected.contains(QLatin1String(load.name)));
    }
    // "backup" stands for two connections: the callback's signalBackupDevData to
    // ShowDevTaskInitEnd, and the view's own signalUpdateBackupProcess to slotUpdateBackupProcess.
    QCOMPARE(QObject::disconnect(callback, &C::signalBackupDevData, &view, &V::ShowDevTaskInitEnd),
             connected.contains(QLatin1String("backup")));
    QCOMPARE(QObject::disconnect(&view, &V::signalUpdateBackupProcess, &view, &V::slotUpdateBackupProcess),
             connected.contains(QLatin1String("backup")));
    // Nothing else of the callback reaches the view.
    QVERIFY(!QObject::disconnect(callback, nullptr, &view, nullptr));
    // The end of the scan is the view's own signal, whatever the model.
    QVERIFY(QObject::disconnect(&view, &V::SignalScanOver, &view, &V::slotAllTaskEnd));
}

// Three accounts in Erase Private Data: after the fixed rows come WeChat-2, its attachment row,
// WeChat-3 and its attachment row, each with its count; the account boxes are checked, an
// attachment box only when its account has attachments.
void TestResultBrowser::numberedWeChatRowsFollowTheFixedRows()
{
    // Accounts with 4, 7 and 2 conversations: account 0 belongs to the fixed rows, so the numbered
    // rows are expected to read 7 for account 1 and 2 for account 2.
    makeWeChatAccounts({4, 7, 2}, {1, 5, 0});
    ZmScanResultView view(1, eErasePrivateDataModel);
    // An attachment row counts its account's converted attachments.
    for (int photos : {1, 5, 0}) {
        WeChatAccountAttachment entry;
        // QVector<PHOTO_INFO>(photos) holds photos default entries, so the attachment counts read
        // 1, 5 and 0.
        entry.obLPhotos = QVector<PHOTO_INFO>(photos).toList();
        view.m_obLWeChatAttachPhoto.append(entry);
    }
    QTreeWidget *tree = treeOf(view);
    // Column 0 is 20 wide before any attachment row exists, and an account row alone does not
    // change it.
    QCOMPARE(tree->columnWidth(0), 20);

    view.SetWeChatBox(1);
    QCOMPARE(tree->columnWidth(0), 20);
    view.SetWeChatAttachmentBox(1);
    view.SetWeChatBox(2);
    view.SetWeChatAttachmentBox(2);

    // mid(18) skips the fixed rows. The rows for index 1 are numbered -2 and those for index 2 are
    // numbered -3, in the order the builders were called.
    QCOMPARE(keysOf(view).mid(18), (QStringList{"WeChat-2", "WeChat Attachment-2", "WeChat-3", "WeChat Attachment-3"}));
    QCOMPARE(tree->topLevelItemCount(), 22);
    QCOMPARE(view.m_nTreeRow, 22);
    // The label wraps "WeChat\nAttachment" while the tool tip keeps the single-line name. Account
    // rows are enabled, attachment rows are not; account 2's empty attachment row is unchecked
    // with the no-data picture.
    const struct
    {
        const char *label;
        const char *toolTip;
        bool rowEnabled;
        Qt::CheckState state;
        bool indicator;
        const char *picture;
    } expected[] = {
        {"WeChat-2 (7)", "WeChat-2 (7)", true, Qt::Checked, true, "erase_scan_wechat.png"},
        {"WeChat\nAttachment-2 (5)", "WeChat Attachment-2 (5)", false, Qt::Checked, true, "erase_scan_wechat.png"},
        {"WeChat-3 (2)", "WeChat-3 (2)", true, Qt::Checked, true, "erase_scan_wechat.png"},
        {"WeChat\nAttachment-3 (0)", "WeChat Attachment-3 (0)", false, Qt::Unchecked, false,
         "erase_scan_wechat_no_data.png"},
    };
    for (int i = 0; i < 4; ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(18 + i);
        QCOMPARE(item->text(2), QString::fromUtf8(expected[i].label));
        QCOMPARE(item->toolTip(2), QString::fromUtf8(expected[i].toolTip));
        QCOMPARE(!item->isDisabled(), expected[i].rowEnabled);
        CStrangeCheckbox *box = boxOf(view, item);
        QVERIFY(box);
        QCOMPARE(box->checkState(), expected[i].state);
        QCOMPARE(indicatorEnabled(box), expected[i].indicator);
        QVERIFY(showsPicture(box, QString::fromUtf8(expected[i].picture)));
    }
    // The box lists hold the numbered boxes in row order: account rows 18 and 20, attachment rows
    // 19 and 21.
    QCOMPARE(view.weChatBoxList,
             (QList<CStrangeCheckbox *>{boxOf(view, tree->topLevelItem(18)), boxOf(view, tree->topLevelItem(20))}));
    QCOMPARE(view.weChatAttachmentBoxList,
             (QList<CStrangeCheckbox *>{boxOf(view, tree->topLevelItem(19)), boxOf(view, tree->topLevelItem(21))}));
    // From the first attachment row on, column 0 makes room for the wider box.
    QCOMPARE(tree->columnWidth(0), 23);
    QCOMPARE(tree->columnWidth(1), 20);
    QCOMPARE(tree->columnWidth(2), 110);
    // With the last section not stretched, the columns keep the widths set by the browser.
    QVERIFY(!tree->header()->stretchLastSection());
}

void TestResultBrowser::numberedBuildersIgnoreIndexesWithoutAccount_data()
{
    QTest::addColumn<int>("accounts");
    QTest::addColumn<int>("index");
    // Index 0 is the fixed rows' account, index 3 is one past the last of three accounts, and -1
    // is below the range; each call must add nothing.
    QTest::newRow("first account has the fixed row") << 3 << 0;
    QTest::newRow("index of the account count") << 3 << 3;
    QTest::newRow("one account only") << 1 << 1;
    QTest::newRow("no account") << 0 << 1;
    QTest::newRow("negative index") << 3 << -1;
}

void TestResultBrowser::numberedBuildersIgnoreIndexesWithoutAccount()
{
    QFETCH(int, accounts);
    QFETCH(int, index);
    QList<int> sessions;
    for (int i = 0; i < accounts; ++i) {
        sessions << 2;
    }
    makeWeChatAccounts(sessions, sessions);
    ZmScanResultView view(1, eErasePrivateDataModel);
    view.SetWeChatBox(index);
    view.SetWeChatAttachmentBox(index);
    // Nothing changed: the same 18 keys, empty box lists, m_nTreeRow still 18 and column 0 still
    // 20.
    QCOMPARE(keysOf(view), kPrivateKeys);
    QVERIFY(view.weChatBoxList.isEmpty());
    QVERIFY(view.weChatAttachmentBoxList.isEmpty());
    QCOMPARE(view.m_nTreeRow, 18);
    QCOMPARE(treeOf(view)->columnWidth(0), 20);
}

void TestResultBrowser::freeMemoryRemovesAccountRowsOnly_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<QStringList>("fixedKeys");
    // Mode 0 has only the account rows here; mode 1 also gets an attachment row per account.
    QTest::newRow("deleted files: one row per account") << 0 << kDeletedKeys;
    QTest::newRow("private data: two rows per account") << 1 << kPrivateKeys;
}

// Three accounts: the rows of accounts 1 and 2 and their boxes go, every fixed row stays, and the
// next scan's account rows come right after the fixed rows again. The scanning panel and any page
// in the right pane are deleted.
void TestResultBrowser::freeMemoryRemovesAccountRowsOnly()
{
    QFETCH(int, eraseType);
    QFETCH(QStringList, fixedKeys);
    makeWeChatAccounts({1, 1, 1}, {1, 1, 1});
    // Model index 2 + eraseType gives 2 for deleted files and 3 for private data, the pairing of
    // fixedRowsPerMode_data.
    ZmScanResultView view(eraseType, static_cast<ModelIndex>(2 + eraseType));
    // Indexes 1 and 2 only: account 0 is shown by the fixed rows.
    for (int index = 1; index < 3; ++index) {
        view.SetWeChatBox(index);
        if (eraseType == 1) {
            view.SetWeChatAttachmentBox(index);
        }
    }
    // Two accounts add 2 rows in mode 0 and 4 in mode 1.
    QCOMPARE(keysOf(view).size(), fixedKeys.size() + (eraseType == 1 ? 4 : 2));
    // QPointer becomes null when its object is deleted, so the boxes can be checked after
    // FreeMemory without touching freed memory.
    QList<QPointer<CStrangeCheckbox>> accountBoxes;
    for (CStrangeCheckbox *box : view.weChatBoxList + view.weChatAttachmentBoxList) {
        accountBoxes << box;
    }
    QPointer<ScanningData> panel = view.m_pScanningData;
    // A further child of the right pane, to show that FreeMemory clears the pane's pages and not
    // only the scanning panel.
    QPointer<QWidget> page = new QWidget(view.findChild<QWidget *>(QStringLiteral("widget_2")));
    QPointer<CStrangeCheckbox> fixedBox = view.weChatBox;

    view.FreeMemory();
    // Deletions queued with deleteLater are carried out here, before the QPointers are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(keysOf(view), fixedKeys);
    QVERIFY(view.weChatBoxList.isEmpty());
    QVERIFY(view.weChatAttachmentBoxList.isEmpty());
    for (const QPointer<CStrangeCheckbox> &box : accountBoxes) {
        QVERIFY(box.isNull());
    }
    // The fixed row's box is kept, like its row.
    QVERIFY(fixedBox);
    QVERIFY(panel.isNull());
    QVERIFY(page.isNull());
    QVERIFY(!view.m_pScanningData);
    QCOMPARE(view.m_nTreeRow, fixedKeys.size());

    // m_nTreeRow is back at the fixed count, so the next numbered row lands right after the fixed
    // rows again.
    view.SetWeChatBox(1);
    QCOMPARE(keysOf(view), fixedKeys + QStringList{"WeChat-2"});
}

// The reset for the next scan deletes the panel; the browser builds a new one when it becomes the
// current page again, and its animation plays only while the browser is seen.
void TestResultBrowser::scanningPanelComesBackForTheNextScan()
{
    ZmScanResultView view(1, eErasePrivateDataModel);
    view.resize(990, 696);
    QWidget *pane = view.findChild<QWidget *>(QStringLiteral("widget_2"));
    QVERIFY(pane);

    view.FreeMemory();
    QVERIFY(!view.m_pScanningData);
    CCustomWidget &page = view;
    page.InitShowEventData();

    ScanningData *panel = view.m_pScanningData;
    QVERIFY(panel);
    QCOMPARE(panel->parentWidget(), pane);
    // isVisibleTo is used because the view has not been shown yet, and isVisible would be false
    // for every widget in it.
    QVERIFY(view.m_pViewLayout->indexOf(panel) >= 0);
    QVERIFY(panel->isVisibleTo(&view));
    QVERIFY(!panel->findChild<QWidget *>(QStringLiteral("widget"))->isVisibleTo(&view));
    QLabel *picture = panel->findChild<QLabel *>(QStringLiteral("labelImageMax"));
    QVERIFY(picture->movie() && picture->movie()->isValid());
    // The animation is loaded but waits; it starts once the view is exposed, as checked below.
    QCOMPARE(picture->movie()->state(), QMovie::NotRunning);

    // Becoming current with a panel in place keeps that panel.
    page.InitShowEventData();
    QCOMPARE(view.m_pScanningData, panel);
    // Counts the panels directly in the pane: a second InitShowEventData must not add another.
    QCOMPARE(pane->findChildren<ScanningData *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);

    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(picture->movie()->state(), QMovie::Running);
}

// Running InitData again keeps the one layout of the right pane and leaves rows, boxes and the
// converted lists alone; it empties only the per-account attachment list and the box list of the
// account attachment rows.
void TestResultBrowser::initDataKeepsOneLayoutAndTheRows()
{
    ZmScanResultView view(1, eErasePrivateDataModel);
    QLayout *layout = view.findChild<QWidget *>(QStringLiteral("widget_2"))->layout();
    QVERIFY(layout);
    // The layout keeps its name as written, "horiznalLayout", which the next checks also look it
    // up by.
    QCOMPARE(layout->objectName(), QStringLiteral("horiznalLayout"));
    QCOMPARE(view.m_pViewLayout, layout);
    // State seeded before InitData to see what it keeps (the message attachment list and msgBox)
    // and what it clears (the per-account attachments, the photo flag and the panel).
    view.m_obLMsgAttachPhoto.append(PHOTO_INFO());
    view.m_obLWeChatAttachPhoto.append(WeChatAccountAttachment());
    CStrangeCheckbox *message = view.msgBox;
    view.m_bPhotoFinished = true;

    view.InitData();

    QCOMPARE(view.findChild<QWidget *>(QStringLiteral("widget_2"))->layout(), layout);
    // findChildren searches the whole view, so exactly one layout of that name means InitData
    // built no second one.
    QCOMPARE(view.findChildren<QHBoxLayout *>(QStringLiteral("horiznalLayout")).size(), 1);
    QCOMPARE(keysOf(view), kPrivateKeys);
    QCOMPARE(view.msgBox, message);
    QCOMPARE(view.m_obLMsgAttachPhoto.size(), 1);
    QVERIFY(view.m_obLWeChatAttachPhoto.isEmpty());
    // The load flags are cleared as well, so a category counts again only after its next report.
    QVERIFY(!view.m_bPhotoFinished);
    QVERIFY(!view.m_pScanningData);
}

void TestResultBrowser::rowLooksFollowTheLoadedLists_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("count");
    QTest::addColumn<bool>("scanOver");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("indicator");

    QTest::newRow("name with a line break keeps it")
        << 0 << "Photo & Video" << 12 << true << true << false << "Photo &\nVideo (12)"
        << "erase_scan_photo.png" << false;
    // With count false the label reads 0 and the row shows the no-data picture, although 12
    // records are loaded.
    QTest::newRow("count not asked for") << 0 << "Photo & Video" << 12 << true << false << false << "Photo &\nVideo (0)"
                                         << "erase_scan_photo_no_data.png" << false;
    QTest::newRow("records whose load has not reported")
        << 0 << "Message" << 5 << false << true << false << "Message (0)"
        << "erase_scan_message_no_data.png" << false;
    QTest::newRow("messages count conversations") << 0 << "Message" << 2 << true << true << false << "Message (2)"
                                                  << "erase_scan_message.png" << false;
    QTest::newRow("contacts come with the messages") << 0 << "Contact" << 3 << true << true << false << "Contact (3)"
                                                     << "erase_scan_contact.png" << false;
    QTest::newRow("loaded but empty") << 0 << "Bookmark" << 0 << true << true << false << "Bookmark (0)"
                                      << "erase_scan_bookmark_no_data.png" << false;
    // The indicator turns on only when the scan is over and the row has records.
    QTest::newRow("indicator on once the scan is over") << 0 << "Note" << 2 << true << true << true << "Note (2)"
                                                        << "erase_scan_note.png" << true;
    QTest::newRow("empty row stays off after the scan") << 0 << "Note" << 0 << true << true << true << "Note (0)"
                                                        << "erase_scan_note_no_data.png" << false;
    // Attachment rows show their category's picture, not a picture of their own.
    QTest::newRow("message attachments show the message picture")
        << 1 << "SMS Attachment" << 4 << true << true << false << "Message \nAttachment (4)"
        << "erase_scan_message.png" << false;
    QTest::newRow("note attachments show the note picture")
        << 1 << "Memo Attachment" << 1 << true << true << false << "Note \nAttachment (1)"
        << "erase_scan_note.png" << false;
    QTest::newRow("Kik attachments") << 1 << "MKik Attachment" << 6 << true << true << true << "Kik \nAttachment (6)"
                                     << "erase_scan_kik.png" << true;
    QTest::newRow("Safari cookies") << 1 << "Safari Cookie" << 9 << true << true << false << "Safari Cookie (9)"
                                    << "erase_scan_safari.png" << false;
    QTest::newRow("LINE counts the converted list") << 1 << "LINE" << 3 << true << true << false << "LINE (3)"
                                                    << "erase_scan_line.png" << false;
}

// One row after FreshTreeData: label and tool tip, enabled state, box state, indicator and picture.
void TestResultBrowser::rowLooksFollowTheLoadedLists()
{
    QFETCH(int, eraseType);
    QFETCH(QString, key);
    QFETCH(int, records);
    QFETCH(bool, loaded);
    QFETCH(bool, count);
    QFETCH(bool, scanOver);
    QFETCH(QString, label);
    QFETCH(QString, picture);
    QFETCH(bool, indicator);
    ZmScanResultView view(eraseType, static_cast<ModelIndex>(2 + eraseType));
    fillCategory(view, key, records, loaded);
    // ScanIsOverFlag is global; it must be set before the refresh, which reads it.
    ScanIsOverFlag = scanOver;

    view.FreshTreeData(count);

    QTreeWidgetItem *item = rowWithKey(view, key);
    QVERIFY(item);
    QCOMPARE(item->text(2), label);
    QCOMPARE(item->toolTip(2), label);
    // The expected picture decides the rest: with a data picture the row is enabled and checked;
    // with "_no_data.png" it is disabled and unchecked.
    const bool filled = !picture.endsWith(QLatin1String("_no_data.png"));
    QCOMPARE(!item->isDisabled(), filled);
    CStrangeCheckbox *box = boxOf(view, item);
    QCOMPARE(box->checkState(), filled ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(indicatorEnabled(box), indicator);
    QVERIFY(showsPicture(box, picture));
    // The refresh leaves no row current.
    QVERIFY(!treeOf(view)->currentItem());
}

void TestResultBrowser::refreshKeepsWhatTheUserMadeOfABox_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("state");  // reached by a click on the box (0) or a viewer's report (1)
    QTest::addColumn<int>("ticked"); // records left ticked of three; -1: no record carries a tick
    // -1 for bookmarks: their records carry no tick of their own, so the record count is not
    // checked.
    QTest::newRow("photos cleared by a click") << "Photo & Video" << int(Qt::Unchecked) << 0;
    QTest::newRow("photos partly ticked in the viewer") << "Photo & Video" << int(Qt::PartiallyChecked) << 1;
    QTest::newRow("bookmarks cleared by a click") << "Bookmark" << int(Qt::Unchecked) << -1;
}

// A refresh of a category that already reported (a late report, or the result's presentation)
// leaves its box as the user made it, and its records with it: a box shows what its records hold.
void TestResultBrowser::refreshKeepsWhatTheUserMadeOfABox()
{
    QFETCH(QString, key);
    QFETCH(int, state);
    QFETCH(int, ticked);
    ZmScanResultView view(0, eEraseDeletedDataModel);
    fillCategory(view, key, 3, true);
    ScanIsOverFlag = true;
    // The first refresh checks the filled box, giving the state the user then changes.
    view.FreshTreeData(true);
    CStrangeCheckbox *box = boxOf(view, rowWithKey(view, key));
    QCOMPARE(box->checkState(), Qt::Checked);
    CGlobalData *data = CGlobalData::GetInstance();
    if (state == Qt::Unchecked) {
        // The else branch writes the photo list only, which the data table keeps true by using
        // state 1 for photos alone.
        QTest::mouseClick(box, Qt::LeftButton);
    } else {
        // Two of three ticks are cleared, so the partial report matches the one record left
        // ticked.
        data->m_obLPhotoInfo[1].bIsChecked = false;
        data->m_obLPhotoInfo[2].bIsChecked = false;
        view.synchronizePhotoCheckSlot(state);
    }
    QCOMPARE(box->checkState(), Qt::CheckState(state));

    // This second refresh is the one under test.
    view.FreshTreeData(true);

    QCOMPARE(box->checkState(), Qt::CheckState(state));
    if (ticked >= 0) {
        QCOMPARE(int(std::count_if(data->m_obLPhotoInfo.cbegin(), data->m_obLPhotoInfo.cend(),
                                   [](const PHOTO_INFO &photo) { return photo.bIsChecked; })),
                 ticked);
    }
}

// FreshTreeData(false) with full lists, all loads reported and account rows present: every row
// reads 0, is disabled, and has an unchecked box with the no-data picture.
void TestResultBrowser::emptyRefreshResetsEveryRow()
{
    // Two accounts: the fixed row shows account 0 and "WeChat-2" account 1, so 14 fixed rows plus
    // one.
    makeWeChatAccounts({3, 4}, {2, 2});
    ZmScanResultView view(0, eEraseDeletedDataModel);
    for (const char *key : {"Message", "Contact", "Photo & Video", "Note", "Bookmark", "LINE"}) {
        fillCategory(view, QLatin1String(key), 2, true);
    }
    // Without this flag the account rows would count nothing, as
    // weChatRowsTakeTheirAccountFromTheKey shows.
    view.m_bWeChatFinished = true;
    view.SetWeChatBox(1);
    view.FreshTreeData(true);
    QVERIFY(!rowWithKey(view, QStringLiteral("Message"))->isDisabled());
    QVERIFY(!rowWithKey(view, QStringLiteral("WeChat-2"))->isDisabled());

    // An empty refresh, although the lists are full and every load has reported.
    view.FreshTreeData(false);

    QTreeWidget *tree = treeOf(view);
    QCOMPARE(tree->topLevelItemCount(), 15);
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = tree->topLevelItem(row);
        QVERIFY2(item->text(2).endsWith(QLatin1String(" (0)")), qPrintable(item->text(2)));
        QVERIFY(item->isDisabled());
        CStrangeCheckbox *box = boxOf(view, item);
        QCOMPARE(box->checkState(), Qt::Unchecked);
        QVERIFY(!indicatorEnabled(box));
    }
    // weChatBoxList.at(0) is the box of "WeChat-2".
    QVERIFY(showsPicture(view.weChatBoxList.at(0), QStringLiteral("erase_scan_wechat_no_data.png")));
    QVERIFY(showsPicture(view.msgBox, QStringLiteral("erase_scan_message_no_data.png")));
}

void TestResultBrowser::weChatRowNames_data()
{
    QTest::addColumn<int>("attachmentEntries");
    QTest::addColumn<QString>("weChatLabel");
    QTest::addColumn<QString>("attachmentLabel");
    // Account 0 has 3 conversations and each entry 2 photos: one entry names the rows without a
    // number, none gives "(0)", two or more number the first account -1.
    QTest::newRow("one account") << 1 << "WeChat (3)"
                                 << "WeChat\nAttachment (2)";
    QTest::newRow("no attachment entry") << 0 << "WeChat (3)"
                                         << "WeChat\nAttachment (0)";
    QTest::newRow("two accounts number the first") << 2 << "WeChat-1 (3)"
                                                   << "WeChat\nAttachment-1 (2)";
    QTest::newRow("three accounts") << 3 << "WeChat-1 (3)"
                                    << "WeChat\nAttachment-1 (2)";
}

// The fixed WeChat rows are named after the first account; once the browser lists further
// accounts' attachments, the first account is numbered 1 beside them.
void TestResultBrowser::weChatRowNames()
{
    QFETCH(int, attachmentEntries);
    QFETCH(QString, weChatLabel);
    QFETCH(QString, attachmentLabel);
    // The global attachment list stays empty; the attachment row counts the view's converted
    // entries.
    makeWeChatAccounts({3}, {});
    ZmScanResultView view(1, eErasePrivateDataModel);
    for (int i = 0; i < attachmentEntries; ++i) {
        WeChatAccountAttachment entry;
        entry.obLPhotos = QList<PHOTO_INFO>{PHOTO_INFO(), PHOTO_INFO()};
        view.m_obLWeChatAttachPhoto.append(entry);
    }
    view.m_bWeChatFinished = true;
    view.FreshTreeData(true);
    QCOMPARE(rowWithKey(view, QStringLiteral("WeChat"))->text(2), weChatLabel);
    QCOMPARE(rowWithKey(view, QStringLiteral("WeChat Attachment"))->text(2), attachmentLabel);
    QCOMPARE(view.weChatAttachmentBox->checkState(), attachmentEntries > 0 ? Qt::Checked : Qt::Unchecked);
}

// Eleven accounts: the row "WeChat-11" counts account 10 and drives position 9 of the box list;
// the fixed row's box follows account 0 alone.
void TestResultBrowser::weChatRowsTakeTheirAccountFromTheKey()
{
    // Account 0 has no conversations and account a has a + 1, so account 10 has 11 and account 1
    // has 2.
    QList<int> sessions{0};
    for (int account = 1; account < 11; ++account) {
        sessions << account + 1;
    }
    makeWeChatAccounts(sessions, {});
    ZmScanResultView view(0, eEraseDeletedDataModel);
    for (int account = 1; account < 11; ++account) {
        // Index a builds the row named a + 1 at list position a - 1; ten rows, "WeChat-2" to
        // "WeChat-11".
        view.SetWeChatBox(account);
    }
    QCOMPARE(view.weChatBoxList.size(), 10);
    // Until the WeChat load has reported, the accounts count nothing.
    view.FreshTreeData(true);
    QCOMPARE(rowWithKey(view, QStringLiteral("WeChat-11"))->text(2), QStringLiteral("WeChat-11 (0)"));
    QVERIFY(rowWithKey(view, QStringLiteral("WeChat-11"))->isDisabled());
    view.m_bWeChatFinished = true;
    // The box is cleared directly, before the first refresh that sees the load as reported; that
    // refresh checks it again.
    view.weChatBoxList.at(9)->setCheckState(Qt::Unchecked);

    view.FreshTreeData(true);

    QTreeWidgetItem *last = rowWithKey(view, QStringLiteral("WeChat-11"));
    QVERIFY(last);
    QCOMPARE(last->text(2), QStringLiteral("WeChat-11 (11)"));
    // "WeChat-11" is worked out as number 11, account 10, list position 9, so its row carries the
    // box at position 9.
    QCOMPARE(boxOf(view, last), view.weChatBoxList.at(9));
    QCOMPARE(view.weChatBoxList.at(9)->checkState(), Qt::Checked);
    QCOMPARE(rowWithKey(view, QStringLiteral("WeChat-2"))->text(2), QStringLiteral("WeChat-2 (2)"));
    // The fixed row follows account 0 only, which has no conversations: it reads 0, stays
    // unchecked and disabled.
    QCOMPARE(rowWithKey(view, QStringLiteral("WeChat"))->text(2), QStringLiteral("WeChat (0)"));
    QCOMPARE(view.weChatBox->checkState(), Qt::Unchecked);
    QVERIFY(rowWithKey(view, QStringLiteral("WeChat"))->isDisabled());
}

void TestResultBrowser::rowWithUnknownKeyIsLeftAlone()
{
    ZmScanResultView view(0, eEraseDeletedDataModel);
    QTreeWidget *tree = treeOf(view);
    // A key that matches none, since keys are compared as written and "message" is not "Message";
    // its text and enabled state must stay as set.
    auto *item = new QTreeWidgetItem(0);
    item->setText(2, QStringLiteral("Something (7)"));
    item->setText(3, QStringLiteral("message"));
    tree->addTopLevelItem(item);
    view.FreshTreeData(true);
    QCOMPARE(item->text(2), QStringLiteral("Something (7)"));
    QVERIFY(!item->isDisabled());
}

void TestResultBrowser::messageCopyKeepsItsAddress()
{
    QList<SMS_SESSION> *first = nullptr;
    QList<SMS_SESSION> *second = nullptr;
    // The pointer is fetched once before any view exists and once while a view is alive.
    getDataPacket(&first);
    {
        ZmScanResultView view(0, eEraseDeletedDataModel);
        getDataPacket(&second);
    }
    // The second view is destroyed at the end of its scope, so the list is checked after the view
    // is gone.
    QVERIFY(first);
    QCOMPARE(second, first);
    QVERIFY(first->isEmpty());
}

// A click on a category box after the scan: the box follows, every record of the category takes the
// flag (none for Contact, Bookmark and Voice Memo, whose box alone decides), the viewer is told, and
// Erase Now follows the only box that is not Unchecked. No viewer exists: the flags are written all
// the same.
void TestResultBrowser::clickWritesTheCategory_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<bool>("writes");

    const struct
    {
        int eraseType;
        const char *key;
        // SIGNAL gives the signature string QSignalSpy takes, so one column can name each row's
        // signal.
        const char *signal;
        bool writes;
    } rows[] = {
        {0, "Message", SIGNAL(checkBoxChangeMessageSignal(bool)), true},
        {0, "Contact", SIGNAL(checkBoxChangeContactSignal(bool)), false},
        {0, "Calendar", SIGNAL(checkBoxChangeCalendarSignal(bool)), true},
        {0, "Call History", SIGNAL(checkBoxChangeCallHistorySignal(bool)), true},
        {0, "Note", SIGNAL(checkBoxChangeNotesSignal(bool)), true},
        {0, "Safari History", SIGNAL(checkBoxChangeSafariHistorySignal(bool)), true},
        {0, "Bookmark", SIGNAL(checkBoxChangeBookmarkSignal(bool)), false},
        {0, "Photo & Video", SIGNAL(checkBoxChangePhotoSignal(bool)), true},
        {0, "Voice Memo", SIGNAL(checkBoxChangeVoiceMemoSignal(bool)), false},
        {0, "Kik", SIGNAL(checkBoxChangeKikSignal(bool)), true},
        {0, "Viber", SIGNAL(checkBoxChangeViberSignal(bool)), true},
        {0, "LINE", SIGNAL(checkBoxChangeLineSignal(bool)), true},
        {0, "WhatsApp", SIGNAL(checkBoxChangeWhatsAppSignal(bool)), true},
        {1, "Safari Cookie", SIGNAL(checkBoxChangeSafariCookieSignal(bool)), true},
        {1, "Safari Cache", SIGNAL(checkBoxChangeSafariCacheSignal(bool)), true},
        {1, "SMS Attachment", SIGNAL(checkBoxChangeSMSAttachmentSignal(bool)), true},
        {1, "Memo Attachment", SIGNAL(checkBoxChangeNoteAttachmentSignal(bool)), true},
        {1, "MKik Attachment", SIGNAL(checkBoxChangeKikAttachmentSignal(bool)), true},
        {1, "WhatsApp Attachment", SIGNAL(checkBoxChangeWhatsAppAttachmentSignal(bool)), true},
        {1, "Message", SIGNAL(checkBoxChangeMessageSignal(bool)), true},
    };
    for (const auto &row : rows) {
        // Row names read, for example, "0 Message" and "1 Message": the message row exists in both
        // modes.
        QTest::addRow("%d %s", row.eraseType, row.key)
            << row.eraseType << QString::fromLatin1(row.key) << QByteArray(row.signal) << row.writes;
    }
}

void TestResultBrowser::clickWritesTheCategory()
{
    QFETCH(int, eraseType);
    QFETCH(QString, key);
    QFETCH(QByteArray, signal);
    QFETCH(bool, writes);
    ZmScanResultView view(eraseType, static_cast<ModelIndex>(2 + eraseType));
    // Three ticked records; for a key without a record list nothing is added, and recordFlags then
    // stays empty.
    addRecords(view, key, true);
    // The scan is marked over so the clicks are accepted.
    endScan(view);
    CStrangeCheckbox *box = boxWithKey(view, key);
    QVERIFY(box);
    // The boxes start Unchecked after construction, so this box is the only one that is not, and
    // clearing it must turn Erase Now off.
    box->setCheckState(Qt::Checked);
    box->setEnabled(true);
    eraseNowOf(view)->SetCustomButtonEnable(true);
    // The spy is built from the signal string of the data row.
    QSignalSpy toViewer(&view, signal.constData());

    QTest::mouseClick(box, Qt::LeftButton);

    QCOMPARE(box->checkState(), Qt::Unchecked);
    QCOMPARE(toViewer.count(), 1);
    QCOMPARE(toViewer.at(0).at(0).toBool(), false);
    QVERIFY(!eraseNowOf(view)->isEnabled());
    const QList<bool> before = recordFlags(view, key);
    if (writes) {
        QCOMPARE(before, QList<bool>({false, false, false}));
    } else {
        // Keys whose box alone decides keep their records ticked; for Contact the list is empty.
        QVERIFY(!before.contains(false));
    }

    // A second click checks the box again, writes true and turns Erase Now back on.
    QTest::mouseClick(box, Qt::LeftButton);

    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(toViewer.count(), 2);
    QCOMPARE(toViewer.at(1).at(0).toBool(), true);
    QVERIFY(eraseNowOf(view)->isEnabled());
    QVERIFY(!recordFlags(view, key).contains(false));
}

// Before the scan has ended a click changes nothing; the WeChat boxes snap back to Checked.
void TestResultBrowser::clickRefusedBeforeTheScanEnds_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("snapsBack");
    QTest::newRow("message") << 0 << QStringLiteral("Message") << false;
    QTest::newRow("photo") << 1 << QStringLiteral("Photo & Video") << false;
    QTest::newRow("kik attachment") << 1 << QStringLiteral("MKik Attachment") << false;
    QTest::newRow("wechat") << 0 << QStringLiteral("WeChat") << true;
    QTest::newRow("wechat attachment") << 1 << QStringLiteral("WeChat Attachment") << true;
    QTest::newRow("wechat-2") << 1 << QStringLiteral("WeChat-2") << true;
    QTest::newRow("wechat attachment-2") << 1 << QStringLiteral("WeChat Attachment-2") << true;
}

void TestResultBrowser::clickRefusedBeforeTheScanEnds()
{
    QFETCH(int, eraseType);
    QFETCH(QString, key);
    QFETCH(bool, snapsBack);
    // Two accounts with two conversations each, plus one numbered account row and one numbered
    // attachment row.
    makeWeChatAccounts({2, 2}, {1, 1});
    ZmScanResultView view(eraseType, static_cast<ModelIndex>(2 + eraseType));
    view.SetWeChatBox(1);
    view.SetWeChatAttachmentBox(1);
    // Two converted entries; only the second has a photo.
    view.m_obLWeChatAttachPhoto = QList<WeChatAccountAttachment>({{}, {}});
    view.m_obLWeChatAttachPhoto[1].obLPhotos.append(PHOTO_INFO());
    addRecords(view, key, true);
    // Only the load flag is set: the result is not presented and ScanIsOverFlag keeps its reset
    // value, so the scan has not ended.
    view.m_bAllTaskFinished = true;
    CStrangeCheckbox *box = boxWithKey(view, key);
    // Numbered keys are not in kBoxes, so their boxes come from list position 0, which belongs to
    // account 1.
    if (key == QLatin1String("WeChat-2")) {
        box = view.weChatBoxList.at(0);
    } else if (key == QLatin1String("WeChat Attachment-2")) {
        box = view.weChatAttachmentBoxList.at(0);
    }
    QVERIFY(box);
    // The box starts Unchecked so that a snap back to Checked can be seen.
    box->setCheckState(Qt::Unchecked);
    const int methods = view.metaObject()->methodCount();
    QList<std::shared_ptr<QSignalSpy>> spies;
    // Spies on every signal whose name begins with checkBoxChange; the "2" prefix gives the same
    // signature string SIGNAL makes.
    for (int i = 0; i < methods; ++i) {
        const QMetaMethod method = view.metaObject()->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name().startsWith("checkBoxChange")) {
            spies << std::make_shared<QSignalSpy>(&view, ("2" + method.methodSignature()).constData());
        }
    }
    // Twenty-three such signals; the count guards against one being missed by the name match.
    QVERIFY(spies.size() == 23);

    // Emitted directly, so the view's handler runs whatever the box's enabled state.
    emit box->clicked(true);

    QCOMPARE(box->checkState(), snapsBack ? Qt::Checked : Qt::Unchecked);
    for (const auto &spy : spies) {
        QCOMPARE(spy->count(), 0);
    }
    QVERIFY(!eraseNowOf(view)->isEnabled());
    // Records and both accounts' conversations keep their ticks.
    QVERIFY(!recordFlags(view, key).contains(false));
    QCOMPARE(sessionFlags(0), QList<bool>({true, true}));
    QCOMPARE(sessionFlags(1), QList<bool>({true, true}));
}

// A box a viewer reported partly checked: a click selects the whole category.
void TestResultBrowser::partialBoxClickSelectsAll()
{
    ZmScanResultView view(0, eEraseDeletedDataModel);
    // Three unticked note records, with the view's note attachment list emptied.
    addRecords(view, QStringLiteral("Note"), false);
    view.m_obLNoteAttachPhoto.clear();
    // Ticking one record of three is what the partial report stands for.
    CGlobalData::GetInstance()->m_obLNoteSession[1].bIsChecked = true;
    endScan(view);
    view.noteBox->setEnabled(true);
    QSignalSpy toViewer(&view, &ZmScanResultView::checkBoxChangeNotesSignal);

    // A report of 1 makes the box partial and, with the result presented by endScan, turns Erase
    // Now on.
    view.synchronizeNotesCheckSlot(1);
    QCOMPARE(view.noteBox->checkState(), Qt::PartiallyChecked);
    QVERIFY(eraseNowOf(view)->isEnabled());
    // A click on a partial box goes to Checked, not Unchecked, and ticks all three records.
    QTest::mouseClick(view.noteBox, Qt::LeftButton);

    QCOMPARE(view.noteBox->checkState(), Qt::Checked);
    QCOMPARE(recordFlags(view, QStringLiteral("Note")), QList<bool>({true, true, true}));
    QCOMPARE(toViewer.count(), 1);
    QCOMPARE(toViewer.at(0).at(0).toBool(), true);
}

// A viewer's report: 0 Unchecked (and Erase Now off), 1 partial, 2 Checked, anything else leaves the
// box; the Erase Now rule runs after each, also for an unknown value. The report never looks at the
// records or at whether the scan has ended.
void TestResultBrowser::reportSetsTheBox_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("enabledBefore");
    QTest::addColumn<int>("check");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("enabledAfter");
    // 3 and -1 are not report values: the box stays, then the Erase Now rule runs. On a partial
    // box that gives on; with every box clear the button keeps its earlier state.
    QTest::newRow("none") << int(Qt::Checked) << true << 0 << int(Qt::Unchecked) << false;
    QTest::newRow("some") << int(Qt::Unchecked) << false << 1 << int(Qt::PartiallyChecked) << true;
    QTest::newRow("all") << int(Qt::PartiallyChecked) << false << 2 << int(Qt::Checked) << true;
    QTest::newRow("3 on a partial box") << int(Qt::PartiallyChecked) << false << 3 << int(Qt::PartiallyChecked) << true;
    QTest::newRow("3 on a clear box") << int(Qt::Unchecked) << true << 3 << int(Qt::Unchecked) << true;
    QTest::newRow("-1 on a clear box") << int(Qt::Unchecked) << false << -1 << int(Qt::Unchecked) << false;
}

void TestResultBrowser::reportSetsTheBox()
{
    QFETCH(int, before);
    QFETCH(bool, enabledBefore);
    QFETCH(int, check);
    QFETCH(int, after);
    QFETCH(bool, enabledAfter);
    ZmScanResultView view(0, eEraseDeletedDataModel);
    // The records are ticked so the last check shows that no report, not even 0, clears them.
    addRecords(view, QStringLiteral("Message"), true);
    view.m_bAllTaskFinished = true;
    view.m_bResultPresented = true;
    view.msgBox->setCheckState(before);
    eraseNowOf(view)->SetCustomButtonEnable(enabledBefore);

    view.synchronizeMsgCheckSlot(check);

    QCOMPARE(int(view.msgBox->checkState()), after);
    QCOMPARE(eraseNowOf(view)->isEnabled(), enabledAfter);
    QVERIFY(!recordFlags(view, QStringLiteral("Message")).contains(false));
}

void TestResultBrowser::everyReportSlotReachesItsBox_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("key");
    const struct
    {
        int eraseType;
        const char *slot;
        const char *key;
    } rows[] = {
        {0, "synchronizeMsgCheckSlot", "Message"},
        {0, "synchronizeContactCheckSlot", "Contact"},
        {0, "synchronizeCalendarCheckSlot", "Calendar"},
        {0, "synchronizeCallHistoryCheckSlot", "Call History"},
        {0, "synchronizeNotesCheckSlot", "Note"},
        {0, "synchronizeSafariHistoryCheckSlot", "Safari History"},
        {0, "synchronizeBookmarkCheckSlot", "Bookmark"},
        {0, "synchronizePhotoCheckSlot", "Photo & Video"},
        {0, "synchronizeVoiceMemoCheckSlot", "Voice Memo"},
        {1, "synchronizeSafariCacheCheckSlot", "Safari Cache"},
        {1, "synchronizeSafariCookieCheckSlot", "Safari Cookie"},
        {1, "synchronizeSMSAttachmentCheckSlot", "SMS Attachment"},
        {1, "synchronizeNoteAttachmentCheckSlot", "Memo Attachment"},
        {0, "synchronizeWhatsAppCheckSlot", "WhatsApp"},
        {1, "synchronizeWhatsAppAttachmentCheckSlot", "WhatsApp Attachment"},
        {0, "synchronizeViberCheckSlot", "Viber"},
        {0, "synchronizeLineCheckSlot", "LINE"},
        {0, "synchronizeKikCheckSlot", "Kik"},
        {1, "synchronizeKikAttachmentCheckSlot", "MKik Attachment"},
        {1, "synchronizeWechatAttachmentCheckSlot", "WeChat Attachment"},
    };
    for (const auto &row : rows) {
        QTest::newRow(row.slot) << row.eraseType << QByteArray(row.slot) << QString::fromLatin1(row.key);
    }
}

void TestResultBrowser::everyReportSlotReachesItsBox()
{
    QFETCH(int, eraseType);
    QFETCH(QByteArray, slot);
    QFETCH(QString, key);
    ZmScanResultView view(eraseType, static_cast<ModelIndex>(2 + eraseType));
    CStrangeCheckbox *box = boxWithKey(view, key);
    QVERIFY(box);

    // The slot is called by name with the value 1; its own box must turn partial and every other
    // built box must stay Unchecked.
    QVERIFY(QMetaObject::invokeMethod(&view, slot.constData(), Q_ARG(int, 1)));

    // Members that are null in this mode are skipped.
    for (const auto &entry : kBoxes) {
        CStrangeCheckbox *other = view.*entry.box;
        if (other) {
            QCOMPARE(other->checkState(), other == box ? Qt::PartiallyChecked : Qt::Unchecked);
        }
    }
}

// Erase Now after the loads: any box of the mode that is not Unchecked enables it, each on its own;
// with every box Unchecked the button keeps its state.
void TestResultBrowser::eraseNowRule_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("enabledBefore");
    QTest::addColumn<bool>("enabledAfter");
    // Each mode's fixed keys plus its numbered rows; each data row sets one box and expects Erase
    // Now to go from off to on.
    const QStringList deleted = kDeletedKeys + QStringList{"WeChat-2", "WeChat-3"};
    const QStringList kept = kPrivateKeys
        + QStringList{"WeChat-2", "WeChat-3", "WeChat Attachment-2", "WeChat Attachment-3"};
    for (const QString &key : deleted) {
        QTest::addRow("deleted %s", qPrintable(key)) << 0 << key << false << true;
    }
    for (const QString &key : kept) {
        QTest::addRow("private %s", qPrintable(key)) << 1 << key << false << true;
    }
    QTest::newRow("deleted none, off") << 0 << QString() << false << false;
    QTest::newRow("deleted none, on") << 0 << QString() << true << true;
    QTest::newRow("private none, on") << 1 << QString() << true << true;
}

void TestResultBrowser::eraseNowRule()
{
    QFETCH(int, eraseType);
    QFETCH(QString, key);
    QFETCH(bool, enabledBefore);
    QFETCH(bool, enabledAfter);
    // Three accounts, each with a conversation and an attachment entry, so indexes 1 and 2 build
    // rows.
    makeWeChatAccounts({1, 1, 1}, {1, 1, 1});
    ZmScanResultView view(eraseType, static_cast<ModelIndex>(2 + eraseType));
    view.SetWeChatBox(1);
    view.SetWeChatBox(2);
    if (eraseType == 1) {
        view.SetWeChatAttachmentBox(1);
        view.SetWeChatAttachmentBox(2);
    }
    QList<CStrangeCheckbox *> boxes = view.weChatBoxList + view.weChatAttachmentBoxList;
    for (const auto &entry : kBoxes) {
        boxes << view.*entry.box;
    }
    // Every box is cleared first, so the chosen box is the only one that is not Unchecked.
    for (CStrangeCheckbox *box : boxes) {
        if (box) {
            box->setCheckState(Qt::Unchecked);
        }
    }
    CStrangeCheckbox *box = boxWithKey(view, key);
    if (key.startsWith(QLatin1String("WeChat-"))) {
        // The number after the dash picks the list position, for example "WeChat-3": mid(7) gives
        // "3", and 3 - 2 is position 1.
        box = view.weChatBoxList.at(key.mid(7).toInt() - 2);
    } else if (key.startsWith(QLatin1String("WeChat Attachment-"))) {
        // "WeChat Attachment-" is 18 characters, so "WeChat Attachment-2" gives 2 and position 0.
        box = view.weChatAttachmentBoxList.at(key.mid(18).toInt() - 2);
    }
    if (!key.isEmpty()) {
        QVERIFY(box);
        // Partial rather than Checked: any state other than Unchecked counts.
        box->setCheckState(Qt::PartiallyChecked);
    }
    // The rule is run directly, after the result is marked presented.
    view.m_bResultPresented = true;
    eraseNowOf(view)->SetCustomButtonEnable(enabledBefore);

    view.CheckEraseBtnIsSetDisabled();

    QCOMPARE(eraseNowOf(view)->isEnabled(), enabledAfter);
}

void TestResultBrowser::eraseNowFollowsTheBoxesOnceTheResultIsShown_data()
{
    QTest::addColumn<bool>("allLoadsReported");
    QTest::addColumn<bool>("resultShown");
    QTest::addColumn<bool>("onAgain");
    QTest::newRow("before the result is shown") << false << false << false;
    QTest::newRow("every load reported") << true << true << true;
    // Stop while loading: the stopped loads never report, the result is shown all the same.
    QTest::newRow("stopped while loading") << false << true << true;
}

// A box cleared disables Erase Now; ticked again, by its click or by its page's report, it enables
// it again once the result is shown, whether every load reported or the scan was stopped.
void TestResultBrowser::eraseNowFollowsTheBoxesOnceTheResultIsShown()
{
    QFETCH(bool, allLoadsReported);
    QFETCH(bool, resultShown);
    QFETCH(bool, onAgain);
    ZmScanResultView view(0, eEraseDeletedDataModel);
    // Ticked photo records, and the scan over in every row; only the two view flags vary.
    addRecords(view, QStringLiteral("Photo & Video"), true);
    ScanIsOverFlag = true;
    view.m_bAllTaskFinished = allLoadsReported;
    view.m_bResultPresented = resultShown;
    view.photoBox->setCheckState(Qt::Checked);
    view.photoBox->setEnabled(true);
    eraseNowOf(view)->SetCustomButtonEnable(true);

    // In every row the first click clears the box and turns Erase Now off, even before the result
    // is shown.
    QTest::mouseClick(view.photoBox, Qt::LeftButton);
    QCOMPARE(view.photoBox->checkState(), Qt::Unchecked);
    QVERIFY(!eraseNowOf(view)->isEnabled());
    QTest::mouseClick(view.photoBox, Qt::LeftButton);
    QCOMPARE(view.photoBox->checkState(), Qt::Checked);
    // Whether the button comes back depends on m_bResultPresented alone, as the row "stopped while
    // loading" shows.
    QCOMPARE(eraseNowOf(view)->isEnabled(), onAgain);

    // The photo page, made on its first opening, reports its grid empty first, then filled.
    view.synchronizePhotoCheckSlot(Qt::Unchecked);
    // Qt::Unchecked and Qt::Checked pass as the report values 0 and 2.
    QVERIFY(!eraseNowOf(view)->isEnabled());
    view.synchronizePhotoCheckSlot(Qt::Checked);
    QCOMPARE(eraseNowOf(view)->isEnabled(), onAgain);
}

// Three WeChat accounts: the box at list position p is account p + 1. A click writes only that
// account's conversations and names the account to the viewers; reports reach the box of their
// account, and the account-0 and list slots each ignore the other's index.
void TestResultBrowser::weChatAccountsAreRoutedByPosition()
{
    // Account 0 has 2 conversations, account 1 has 3 and account 2 has 4; list positions 0 and 1
    // hold accounts 1 and 2.
    makeWeChatAccounts({2, 3, 4}, {});
    ZmScanResultView view(0, eEraseDeletedDataModel);
    view.SetWeChatBox(1);
    view.SetWeChatBox(2);
    endScan(view);
    for (CStrangeCheckbox *box : view.weChatBoxList + QList<CStrangeCheckbox *>{view.weChatBox}) {
        box->setCheckState(Qt::Checked);
        box->setEnabled(true);
    }
    QSignalSpy toList(&view, &ZmScanResultView::checkBoxChangeWechatListSignal);
    QSignalSpy toFirst(&view, &ZmScanResultView::checkBoxChangeWechatSignal);

    // Position 1 is account 2, so its four conversations are cleared and the list signal names
    // account 2, not position 1.
    QTest::mouseClick(view.weChatBoxList.at(1), Qt::LeftButton);

    QCOMPARE(sessionFlags(0), QList<bool>({true, true}));
    QCOMPARE(sessionFlags(1), QList<bool>({true, true, true}));
    QCOMPARE(sessionFlags(2), QList<bool>({false, false, false, false}));
    QCOMPARE(toList.count(), 1);
    QCOMPARE(toList.at(0), QList<QVariant>({false, 2}));
    QCOMPARE(toFirst.count(), 0);

    // The fixed box clears account 0 only and uses the other signal.
    QTest::mouseClick(view.weChatBox, Qt::LeftButton);
    QCOMPARE(sessionFlags(0), QList<bool>({false, false}));
    QCOMPARE(sessionFlags(1), QList<bool>({true, true, true}));
    QCOMPARE(toFirst.count(), 1);

    // The arguments are the report value and the account: the fixed box ignores account 1.
    view.synchronizeWechatCheckSlot(1, 1);
    QCOMPARE(view.weChatBox->checkState(), Qt::Unchecked);
    // The list slot ignores account 0; account 2 then reaches position 1 and turns it partial.
    view.synchronizeWechatListCheckSlot(1, 0);
    QCOMPARE(view.weChatBox->checkState(), Qt::Unchecked);
    QCOMPARE(view.weChatBoxList.at(0)->checkState(), Qt::Checked);
    view.synchronizeWechatListCheckSlot(1, 2);
    QCOMPARE(view.weChatBoxList.at(1)->checkState(), Qt::PartiallyChecked);
    QCOMPARE(view.weChatBoxList.at(0)->checkState(), Qt::Checked);
    // Account 3 does not exist, so nothing changes; the report 2 for account 0 then checks the
    // fixed box.
    view.synchronizeWechatListCheckSlot(0, 3);
    view.synchronizeWechatCheckSlot(2, 0);
    QCOMPARE(view.weChatBox->checkState(), Qt::Checked);
}

void TestResultBrowser::weChatAttachmentAccountsAreRoutedByPosition()
{
    // Three converted entries with two photos each; numbered attachment rows for accounts 1 and 2.
    makeWeChatAccounts({1, 1, 1}, {1, 1, 1});
    ZmScanResultView view(1, eErasePrivateDataModel);
    for (int account = 0; account < 3; ++account) {
        WeChatAccountAttachment entry;
        entry.obLPhotos = QList<PHOTO_INFO>({PHOTO_INFO(), PHOTO_INFO()});
        view.m_obLWeChatAttachPhoto.append(entry);
    }
    view.SetWeChatAttachmentBox(1);
    view.SetWeChatAttachmentBox(2);
    endScan(view);
    QSignalSpy toList(&view, &ZmScanResultView::checkBoxChangeWechatListAttachmentSignal);
    const auto flags = [&view](int account) {
        QList<bool> out;
        for (const PHOTO_INFO &photo : view.m_obLWeChatAttachPhoto.at(account).obLPhotos) {
            out << photo.bIsChecked;
        }
        return out;
    };

    // Position 1 is account 2: only entry 2's photos are cleared, and the signal names account 2.
    QTest::mouseClick(view.weChatAttachmentBoxList.at(1), Qt::LeftButton);

    QCOMPARE(view.weChatAttachmentBoxList.at(1)->checkState(), Qt::Unchecked);
    QCOMPARE(flags(0), QList<bool>({true, true}));
    QCOMPARE(flags(1), QList<bool>({true, true}));
    QCOMPARE(flags(2), QList<bool>({false, false}));
    QCOMPARE(toList.count(), 1);
    QCOMPARE(toList.at(0), QList<QVariant>({false, 2}));

    // The fixed attachment box is checked and enabled first, so this click clears entry 0.
    view.weChatAttachmentBox->setCheckState(Qt::Checked);
    view.weChatAttachmentBox->setEnabled(true);
    QTest::mouseClick(view.weChatAttachmentBox, Qt::LeftButton);
    QCOMPARE(flags(0), QList<bool>({false, false}));
    QCOMPARE(flags(1), QList<bool>({true, true}));

    // Without its converted entry the box still follows the click; nothing else is written.
    view.m_obLWeChatAttachPhoto.removeLast();
    emit view.weChatAttachmentBoxList.at(1)->clicked(true);
    QCOMPARE(view.weChatAttachmentBoxList.at(1)->checkState(), Qt::Checked);
    QCOMPARE(toList.count(), 2);

    // Account 1 reaches position 0; a report for account 0 is ignored by the list slot.
    view.synchronizeWechatAttachmentListCheckSlot(1, 1);
    QCOMPARE(view.weChatAttachmentBoxList.at(0)->checkState(), Qt::PartiallyChecked);
    view.synchronizeWechatAttachmentListCheckSlot(0, 0);
    QCOMPARE(view.weChatAttachmentBoxList.at(0)->checkState(), Qt::PartiallyChecked);
}

// A numbered WeChat box whose account is gone: the click changes nothing, even before the scan ends.
void TestResultBrowser::clickOnVanishedWeChatAccountChangesNothing()
{
    makeWeChatAccounts({1, 1, 1}, {});
    ZmScanResultView view(0, eEraseDeletedDataModel);
    view.SetWeChatBox(1);
    view.SetWeChatBox(2);
    // Removing the last account leaves the box at position 1 without its account.
    CGlobalData::GetInstance()->m_obLWeChatAccount.removeLast();
    CStrangeCheckbox *box = view.weChatBoxList.at(1);
    box->setCheckState(Qt::Unchecked);
    QSignalSpy toList(&view, &ZmScanResultView::checkBoxChangeWechatListSignal);

    // Before the scan ends the box stays Unchecked; unlike boxes whose account exists, it does not
    // snap back to Checked.
    emit box->clicked(true);
    QCOMPARE(box->checkState(), Qt::Unchecked);

    endScan(view);
    box->setCheckState(Qt::Checked);
    // After the scan a click leaves the box Checked, emits nothing and leaves Erase Now off.
    emit box->clicked(false);
    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(toList.count(), 0);
    QVERIFY(!eraseNowOf(view)->isEnabled());
}

// The browser during loading: the strip at its start, a few categories reported (enabled, with
// their counts and checked boxes whose indicators are still off), the rest greyed with 0, and the
// scanning panel in the right pane.
void TestResultBrowser::screenshotDuringLoading()
{
    ZmScanResultView view(1, eErasePrivateDataModel);
    // Three mode 1 categories are filled, and ScanIsOverFlag keeps its reset value, so their boxes
    // are checked while the indicators stay off.
    fillCategory(view, QStringLiteral("Message"), 12, true);
    fillCategory(view, QStringLiteral("Photo & Video"), 248, true);
    fillCategory(view, QStringLiteral("SMS Attachment"), 31, true);
    view.FreshTreeData(true);
    view.resize(990, 696);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QVERIFY(!view.msgBox->findChild<QCheckBox *>()->isEnabled());
    QCOMPARE(view.msgBox->checkState(), Qt::Checked);
    QVERIFY(rowWithKey(view, QStringLiteral("Safari Cookie"))->isDisabled());
    QVERIFY(view.m_pScanningData->isVisible());
    saveScreenIfAsked(&view, QStringLiteral("resultbrowser-loading.png"));
}

void TestResultBrowser::treeShowsWholeRows_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<int>("modelIndex");
    QTest::newRow("deleted files") << 0 << int(eEraseDeletedDataModel);
    QTest::newRow("private data") << 1 << int(eErasePrivateDataModel);
}

// At every scroll position, from the top to the end, each row in the tree's viewport is there whole:
// none is cut at the bottom edge, and scrolled to the end the last row is in view. The viewport
// loses less than one row of the tree's height. A row's category picture with its tick stays inside
// its row, so no picture is cut at the viewport's edge and none of a row scrolled away shows.
void TestResultBrowser::treeShowsWholeRows()
{
    QFETCH(int, eraseType);
    QFETCH(int, modelIndex);
    ZmScanResultView view(eraseType, static_cast<ModelIndex>(modelIndex));
    view.resize(990, 696);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTreeWidget *tree = treeOf(view);
    QScrollBar *bar = tree->verticalScrollBar();
    // Without scrolling the loop would check a single position and prove little.
    QVERIFY2(bar->maximum() > 0, "the rows must need scrolling");
    // The tree's inner height without its frame; the viewport may lose the header, but less than
    // one row.
    const int full = tree->height() - 2 * tree->frameWidth();
    // Every scroll value from top to end is checked, one step at a time.
    for (int value = 0; value <= bar->maximum(); ++value) {
        bar->setValue(value);
        const QRect shown = tree->viewport()->rect();
        int tallest = 0;
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            const QRect rect = tree->visualItemRect(tree->topLevelItem(row));
            tallest = qMax(tallest, rect.height());
            // Rows and viewport are in viewport coordinates: each row must lie wholly outside or
            // wholly inside.
            QVERIFY2(!rect.intersects(shown) || shown.contains(rect),
                     qPrintable(QStringLiteral("scrolled to %1: row %2 at %3..%4, viewport ends at %5")
                                    .arg(value)
                                    .arg(row)
                                    .arg(rect.top())
                                    .arg(rect.bottom())
                                    .arg(shown.bottom())));
        }
        QVERIFY2(shown.height() > full - tallest, qPrintable(QString::number(shown.height())));
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            QTreeWidgetItem *item = tree->topLevelItem(row);
            CStrangeCheckbox *box = boxOf(view, item);
            QVERIFY(box);
            // Item widgets are children of the viewport, so the box's geometry compares directly
            // with the row and viewport rectangles.
            const QRect badge = box->geometry();
            // Boxes hidden in the viewport or outside it are skipped; only the boxes shown are
            // checked.
            if (!box->isVisibleTo(tree->viewport()) || !badge.intersects(shown)) {
                continue;
            }
            const QRect rect = tree->visualItemRect(item);
            QVERIFY2(rect.contains(badge) && shown.contains(badge),
                     qPrintable(QStringLiteral("scrolled to %1: row %2 at %3..%4, its picture at %5..%6, "
                                               "viewport ends at %7")
                                    .arg(value)
                                    .arg(row)
                                    .arg(rect.top())
                                    .arg(rect.bottom())
                                    .arg(badge.top())
                                    .arg(badge.bottom())
                                    .arg(shown.bottom())));
        }
    }
    // After the loop the bar is at its maximum, so the last row must be wholly in view.
    QTreeWidgetItem *last = tree->topLevelItem(tree->topLevelItemCount() - 1);
    QVERIFY(tree->viewport()->rect().contains(tree->visualItemRect(last)));
}

QTEST_MAIN(TestResultBrowser)
#include "tst_resultbrowser.moc"
