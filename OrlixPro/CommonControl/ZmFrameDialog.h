#pragma once

#include <QDialog>

#include <functional>

class ZmStyleWidgetTitle;

// A frameless dialog that draws its own edge, with the title bar of its form dragging it.
// Where a compositing manager runs, the window is translucent and its 5-pixel margin carries the
// soft blue ring of ZmStyleShadow. Without one, X11 shows that translucent margin as solid black,
// so the dialog drops the margin instead: its layout comes to 1 pixel from the window's edge,
// the window shrinks by the difference, and a 1-pixel border line is drawn there. A dialog whose
// form has no ring margin asks for the border always.
class ZmFrameDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Edge { Shadow, Border };

    explicit ZmFrameDialog(QWidget *parent = nullptr, Edge wanted = Edge::Shadow);

    Edge FrameEdge() const { return m_edge; }
    // The distance from the window's edge to the body: the ring's margin or the border line.
    int FrameMargin() const;

    static QColor BorderColor();
    // Whether the display composites translucent windows. On X11 this asks for a compositing
    // manager; other platforms (Wayland, offscreen) always blend. Tests put their own answer here;
    // an empty function restores the real check. Dialogs read it when they are created.
    static bool IsCompositing();
    static void SetCompositingCheck(std::function<bool()> check);

protected:
    // Wires the form's title bar to this dialog: dragging the bar moves the dialog (the bar sits
    // inside the frame margin) and its close button closes it. A caption, when given, replaces
    // the bar's default title.
    void SetUpTitleBar(ZmStyleWidgetTitle *bar, const QString &caption = QString());

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FitLayoutToBorder();

    Edge m_edge;
    bool m_bFitted = false;
};
