#pragma once

#include <QCoreApplication>

#include <functional>

class QWidget;

// Back on the quick-cleanup result pages. GUI thread only.
class ScanResultBack
{
    Q_DECLARE_TR_FUNCTIONS(ScanResultBack)
public:
    // A result opened from the quick-scan result goes back there at once (show gets that page,
    // then the quick-scan flag is cleared). Any other result is lost when it is left, so the user
    // confirms first and show gets the home page on Yes only.
    static void Leave(QWidget *parent, const std::function<void(int page)> &show);
    // Asks whether to leave a scan result whose result will not be kept; true on Yes.
    static bool Confirm(QWidget *parent);
};
