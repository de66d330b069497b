#pragma once

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

// With ORLIX_SCREENSHOT_DIR set, saves the whole screen there as name once window shows. Run the
// test under Xvfb with QT_QPA_PLATFORM=xcb to see the windows as the X server shows them (without
// a compositor, translucent corners come out as the server draws them).
inline void saveScreenIfAsked(QWidget *window, const QString &name)
{
    const QByteArray dir = qgetenv("ORLIX_SCREENSHOT_DIR");
    if (dir.isEmpty()) {
        return;
    }
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->repaint();
    QGuiApplication::sync();
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QVERIFY(screen->grabWindow(0).save(QDir(QString::fromLocal8Bit(dir)).filePath(name)));
}
