#pragma once

#include <QSize>

#include <memory>

class MainView;

// The real main window against the simulated demo phone, one per test function: init() resets the
// program state, detaches the phone and builds the window; cleanup() closes it, detaches every
// phone, lets the notices reach the screens and resets the program state again. A test function
// that has no use for the window skips init(): cleanup() then leaves the phones alone.
class PhoneWindow
{
public:
    PhoneWindow();
    ~PhoneWindow();

    // Once per test program: the worker's messages, the fonts and the skin as start-up sets them.
    static void initTestCase();

    // Before each case: nothing shown, the tabs disabled, no phone connected.
    void init();
    // The same without the window, for a test that prepares what the window reads when it is built
    // (then build()).
    void initWithoutWindow();
    // Shows the window (at size when given) and waits until it is exposed.
    void show(const QSize &size = QSize());
    // Attaches the phone at index (the demo phone by default) and waits until the window shows the
    // quick-cleanup model; the jobs of the connection are forgotten.
    void connectPhone(int index = 0);
    // build(), show(size) and connectPhone(): the window open on the demo phone.
    void open(const QSize &size = QSize());
    void cleanup();

    // For a test of what building the window does: the window closed, then a new one built.
    void close();
    void build();

    MainView *view() const { return m_view.get(); }
    MainView *operator->() const { return m_view.get(); }

private:
    std::unique_ptr<MainView> m_view;
    bool m_phoneUsed = false;
};
