#include "DeviceDialog.h"

#include "CommonControl/ZmMessageBox.h"
#include "Controller/ConnectionGuard.h"
#include "Controller/TaskCallback.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>

namespace {

// Closes a dialog as cancelled when the program hides a widget it asks about (its page, or the
// button that stops what it asks about). A hide that comes from the window system (the main
// window minimised) leaves it open.
class HideWatch : public QObject
{
public:
    HideWatch(QDialog &dialog, QWidget *widget)
        : m_dialog(dialog)
        , m_widget(widget)
    {
        if (m_widget) {
            m_widget->installEventFilter(this);
        }
    }
    ~HideWatch() override
    {
        if (m_widget) {
            m_widget->removeEventFilter(this);
        }
    }
    Q_DISABLE_COPY(HideWatch)

    // Whether the hide closed the dialog, which was still open then.
    bool Closed() const { return m_bClosed; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Hide && !event->spontaneous() && m_dialog.isVisible()) {
            m_bClosed = true;
            m_dialog.reject();
        }
        return false;
    }

private:
    QDialog &m_dialog;
    QPointer<QWidget> m_widget;
    bool m_bClosed = false;
};

} // namespace

bool DeviceDialog::Exec(QDialog &dialog)
{
    const ConnectionGuard guard;
    if (!guard.Held()) {
        return false;
    }
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    const QMetaObject::Connection arrival = QObject::connect(bridge, &CTaskCallback::singalDevConnToPC, &dialog,
                                                             &QDialog::reject);
    const QMetaObject::Connection removal = QObject::connect(bridge, &CTaskCallback::singalDevDisconnFromPC, &dialog,
                                                             &QDialog::reject);
    dialog.exec();
    QObject::disconnect(arrival);
    QObject::disconnect(removal);
    return guard.Held();
}

bool DeviceDialog::ExecOnPage(QDialog &dialog, QWidget *page)
{
    return ExecStopQuestion(dialog, page, nullptr);
}

bool DeviceDialog::ExecStopQuestion(QDialog &dialog, QWidget *page, QWidget *stopButton, const QString &lateNotice)
{
    if (!page) {
        return Exec(dialog);
    }
    const bool shown = page->isVisible();
    const QPointer<QWidget> watchedPage(page);
    const QPointer<QWidget> watchedButton(stopButton);
    bool held = false;
    bool stageOver = false;
    {
        const HideWatch pageWatch(dialog, page);
        const HideWatch buttonWatch(dialog, stopButton);
        held = Exec(dialog);
        stageOver = buttonWatch.Closed();
    }
    const bool pageShown = watchedPage && (!shown || watchedPage->isVisible());
    // The button counts as hidden only when the program hid it itself, not with its page.
    const bool stageGoesOn = !stopButton || (watchedButton && !watchedButton->isHidden());
    if (stageOver && pageShown && !stageGoesOn && !lateNotice.isEmpty()) {
        // Only information, about the run the page still shows (a restarting phone leaves and
        // comes back meanwhile): it goes with the page once the run moves on.
        ZmMessageBox notice(lateNotice, QString(), ZmMessageBox::eOK, watchedPage);
        notice.setIcon(QStringLiteral("tip_warning.png"));
        const HideWatch noticePageWatch(notice, watchedPage);
        notice.exec();
    }
    return held && pageShown && stageGoesOn;
}
