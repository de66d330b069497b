#pragma once

class QDialog;

// Dialogs whose answer leads to work on the connected device (a job posted, a page switched, the
// tab bar changed). The phone can be unplugged, and another plugged in, while such a dialog is open.
namespace DeviceDialog {

// Runs dialog modally. A device's arrival or removal while it is open closes it as cancelled (a
// message box then reports no clicked button). True when it ended with the connection it was
// opened on still in place; the caller acts on the answer only then.
bool Exec(QDialog &dialog);

} // namespace DeviceDialog
