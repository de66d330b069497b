/*
 * Runs a modal dialog only while a ConnectionGuard reports Held and rejects it when a device
 * connects to or disconnects from the computer. It returns the guard's state once the dialog
 * closes. ExecOnPage also rejects the dialog when its page is hidden by the program. It reports
 * failure if that page was deleted meanwhile, or hidden after being shown.
 */
#include "DeviceDialog.h"

#include "Controller/TaskCallback.h"
#include "Global_Class/GlobalData.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>

namespace {

// Closes a dialog as cancelled when the page it asks about is hidden by the program. A hide that
// comes from the window system (the main window minimised) leaves it open.
class PageHideWatch : public QObject
{
public:
    PageHideWatch(QDialog &dialog, QWidget *page) : m_dialog(dialog), m_page(page)
    {
        m_page->installEventFilter(this);
    }
    ~PageHideWatch() override
    {
        if (m_page) {
            m_page->removeEventFilter(this);
        }
    }
    Q_DISABLE_COPY(PageHideWatch)

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning false lets the page still receive its own hide event.
        if (watched == m_page && event->type() == QEvent::Hide && !event->spontaneous()) {
            m_dialog.reject();
        }
        return false;
    }

private:
    QDialog &m_dialog;
    // A QPointer, so the destructor skips removeEventFilter on a page deleted while the dialog
    // ran.
    QPointer<QWidget> m_page;
};

} // namespace

bool DeviceDialog::Exec(QDialog &dialog)
{
    const ConnectionGuard guard;
    if (!guard.Held()) {
        return false;
    }
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    const QMetaObject::Connection arrival
        = QObject::connect(bridge, &CTaskCallback::singalDevConnToPC, &dialog, &QDialog::reject);
    const QMetaObject::Connection removal
        = QObject::connect(bridge, &CTaskCallback::singalDevDisconnFromPC, &dialog, &QDialog::reject);
    dialog.exec();
    // Dropped after exec so later device events cannot reject a dialog no longer shown.
    QObject::disconnect(arrival);
    QObject::disconnect(removal);
    // The result reflects the guard after the dialog has closed, not before it opened.
    return guard.Held();
}

bool DeviceDialog::ExecOnPage(QDialog &dialog, QWidget *page)
{
    if (!page) {
        return Exec(dialog);
    }
    // A page already hidden before exec is not required to be visible afterwards.
    const bool shown = page->isVisible();
    const QPointer<QWidget> watched(page);
    bool held = false;
    {
        const PageHideWatch watch(dialog, page);
        held = Exec(dialog);
    }
    // A page that was shown and is still alive and visible passes held through; otherwise the
    // answer is false.
    return held && watched && (!shown || watched->isVisible());
}
