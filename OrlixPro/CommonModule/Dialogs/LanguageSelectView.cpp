/*
 * Runs the language dialog. The list is filled from the language ini, and the stored choice is
 * read from the language property list. When nothing is stored, the system's native language name
 * decides, then the English key. Names are listed through ShownName, and SlotWriteText maps the
 * chosen text back with StoredName to find its key. A changed key is written only after the main
 * window agrees to the restart. Only a successful write updates the current key, closes the dialog
 * and emits the restart signal.
 */
#include "LanguageSelectView.h"
#include "ui_LanguageSelectView.h"

#include "CommonControl/ZmMessageBox.h"
#include "MainView.h"
#include "Platform/AppPaths.h"
#include "Platform/PListFormat.h"
#include "Platform/ProcessLauncher.h"
#include "Plistparser/PListSerializer.h"
#include "UI_Framework/CSkin.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

namespace {

// The property list key under which InitCombox reads the choice and SlotWriteText writes it.
const char kCurrentLanguage[] = "CurrentLanguage";

} // namespace

LanguageSelectView::LanguageSelectView(QWidget *parent)
    : ZmFrameDialog(parent)
    , ui(new Ui::LanguageSelectView)
{
    ui->setupUi(this);
    InitView();
    InitCombox();
}

LanguageSelectView::~LanguageSelectView() = default;

QString LanguageSelectView::ShownName(const QString &stored)
{
    if (stored == QLatin1String("italiano")) {
        return QStringLiteral("Italiano");
    }
    // Any name containing "fran" has all its lower-case f's raised, so "français" is listed as
    // "Français".
    if (stored.contains(QLatin1String("fran"))) {
        QString shown = stored;
        return shown.replace(QLatin1Char('f'), QLatin1Char('F'));
    }
    return stored;
}

QString LanguageSelectView::StoredName(const QString &shown)
{
    if (shown == QLatin1String("Italiano")) {
        return QStringLiteral("italiano");
    }
    // Lowers every capital F again, so "Français" goes back to "français" for the lookup by
    // display name.
    if (shown.contains(QLatin1String("Fran"))) {
        QString stored = shown;
        return stored.replace(QLatin1Char('F'), QLatin1Char('f'));
    }
    return shown;
}

void LanguageSelectView::newProcess()
{
    QApplication::closeAllWindows();
    // closeAllWindows asks each top-level window to close; the new instance is started detached,
    // apart from this process.
    ProcessLauncher::startDetached(QCoreApplication::applicationFilePath());
}

void LanguageSelectView::InitView()
{
    SetUpTitleBar(ui->widget_2, tr("Language"));

    const QFont font14 = gSkin.GetFontStyle(CSkin::eFont14);
    ui->label->setFont(font14);
    ui->label_4->setFont(font14);
    ui->comboBox->setFont(font14);
    ui->label_3->setFont(gSkin.GetFontStyle(CSkin::eFont13));
    // A translation may name the product through a placeholder; the English text has none.
    QString note = tr("The program will restart to apply your changes. Please wait.");
    if (note.contains(QLatin1Char('%'))) {
        note = note.arg(QStringLiteral("Orlix"));
    }
    ui->label_3->setText(note);

    const QColor white(255, 255, 255);
    for (ZmCustomNOButton *button : {ui->pushButtonOk, ui->pushButtonCancel}) {
        button->SetBtnTextFont(font14);
        button->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    }
    ui->pushButtonOk->SetCustomButtonBkFileName(QStringLiteral("common_button_normal.png"),
                                                QStringLiteral("common_button_hover.png"),
                                                QStringLiteral("common_button_pressing.png"), QString(), QString());
    ui->pushButtonOk->SetCustomButtonTextColor(white, white, white, white, white);
    ui->pushButtonCancel->SetCustomButtonBkFileName(QStringLiteral("common2_button_normal.png"),
                                                    QStringLiteral("common_button_hover.png"),
                                                    QStringLiteral("common_button_pressing.png"), QString(), QString());
    ui->pushButtonCancel->SetCustomButtonTextColor(QColor(41, 144, 255), white, white, white, white);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &LanguageSelectView::SlotWriteText);
    // Cancel closes the dialog without touching the stored language.
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &QWidget::close);
}

void LanguageSelectView::InitCombox()
{
    // Each key of the [Language] group becomes a language key, and its value becomes the display
    // name.
    QSettings ini(AppPaths::besideExecutable(QStringLiteral("language.ini")), QSettings::IniFormat);
    // Read as UTF-8, so display names with non-ASCII letters come through as written.
    ini.setIniCodec("UTF8");
    ini.beginGroup(QStringLiteral("Language"));
    const QStringList keys = ini.childKeys();
    for (const QString &key : keys) {
        m_mapLanguage.insert(key, ini.value(key).toString());
    }
    ini.endGroup();

    QString stored;
    const QString plist = PListSerializer::LanguagePListPath();
    // Without the property list nothing is stored, and the system language decides.
    if (QFileInfo::exists(plist)) {
        const QSettings settings(plist, PListFormat::format());
        stored = settings.value(QLatin1String(kCurrentLanguage)).toString();
    }

    QString preselect;
    bool hasPreselect = false;
    if (!stored.isEmpty()) {
        // A stored key is kept as current even when the ini no longer lists it; nothing is then
        // preselected.
        m_strCurrentKey = stored;
        if (m_mapLanguage.contains(stored)) {
            preselect = ShownName(m_mapLanguage.value(stored));
            hasPreselect = true;
        }
    } else {
        const QString native = QLocale::system().nativeLanguageName();
        // The first key, in key order, whose display name equals the system's native language name
        // wins.
        for (auto it = m_mapLanguage.cbegin(); it != m_mapLanguage.cend(); ++it) {
            if (it.value() == native) {
                m_strCurrentKey = it.key();
                preselect = ShownName(it.value());
                hasPreselect = true;
                break;
            }
        }
        // Only an ini with an "English" key gives this last fallback; otherwise the current key
        // stays empty.
        if (!hasPreselect && m_mapLanguage.contains(QStringLiteral("English"))) {
            m_strCurrentKey = QStringLiteral("English");
            preselect = ShownName(m_mapLanguage.value(m_strCurrentKey));
            hasPreselect = true;
        }
    }

    QStringList shown;
    for (const QString &name : qAsConst(m_mapLanguage)) {
        shown << ShownName(name);
    }
    ui->comboBox->AddItems(shown);
    if (hasPreselect) {
        // The preselected text went through ShownName like the list did, so an exact,
        // case-sensitive match finds it.
        const int index = ui->comboBox->findText(preselect, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            ui->comboBox->setCurrentIndex(index);
        }
    }
}

void LanguageSelectView::SlotWriteText()
{
    const QString name = StoredName(ui->comboBox->currentText());
    QString chosen;
    // The first key in key order with this display name is taken, so two keys that share a name
    // resolve to the earlier one.
    for (auto it = m_mapLanguage.cbegin(); it != m_mapLanguage.cend(); ++it) {
        if (it.value() == name) {
            chosen = it.key();
            break;
        }
    }
    // No language to store, or the current one: nothing changes and nothing restarts.
    if (chosen.isEmpty() || chosen == m_strCurrentKey) {
        close();
        return;
    }
    // The program restarts into the new language: work running on the phone is not stopped unasked,
    // and a restart the user declines leaves the stored language as it was.
    MainView *window = MainView::GetMainView();
    // Without a main window the change goes ahead unconfirmed; a declined restart returns with the
    // dialog still open.
    if (window && !window->ConfirmLanguageRestart()) {
        return;
    }
    const QVariantMap map{{QLatin1String(kCurrentLanguage), chosen}};
    if (!PListSerializer::WriteLanguageToPList(map)) {
        // A restart would bring back the old language: say so and stay, so the user can cancel.
        ZmMessageBox box(tr("The language setting could not be saved. The language stays unchanged."), QString(),
                         ZmMessageBox::eOK, this);
        box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
        box.setIcon(QStringLiteral("tip_warning.png"));
        box.exec();
        return;
    }
    // The key is updated only after a successful write, so a failed write leaves CurrentKey on the
    // old language.
    m_strCurrentKey = chosen;
    close();
    emit LanguageChangeCloseService();
}
