#pragma once

#include <QString>

class QDialog;
class QWidget;

// Dialogs whose answer leads to work on the connected device (a job posted or stopped, a page
// switched, the tab bar changed). The phone can be unplugged, and another plugged in, while such a
// dialog is open, and the work it asks about can end meanwhile.
namespace DeviceDialog {

// Runs dialog modally. A device's arrival or removal while it is open closes it as cancelled (a
// message box then reports no clicked button). True when it ended with the connection it was
// opened on still in place; the caller acts on the answer only then. While a notice of an arrival
// or removal is still on its way to the screens, the dialog is not shown and the result is false:
// what the screen shows is already out of date.
bool Exec(QDialog &dialog);

// As Exec, for a question about the run that page shows (a Stop question): the dialog also closes
// as cancelled when the program hides page, because the run ended or the device left. True when
// page is still shown and the connection unchanged.
bool ExecOnPage(QDialog &dialog, QWidget *page);

// As ExecOnPage, for a question whose answer stops the stage of the run that stopButton stops: the
// dialog also closes as cancelled when the program hides stopButton, because that stage is over
// while the page stays. When it closed so and lateNotice is not empty, a box then tells the user
// lateNotice (that the work goes on and can no longer be stopped). True when page and stopButton
// are still shown and the connection unchanged.
bool ExecStopQuestion(QDialog &dialog, QWidget *page, QWidget *stopButton, const QString &lateNotice = QString());

} // namespace DeviceDialog
