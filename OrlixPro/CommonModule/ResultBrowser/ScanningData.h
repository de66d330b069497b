#pragma once

#include <QScopedPointer>
#include <QString>
#include <QWidget>

class QMovie;

namespace Ui {
class ScanningData;
}

// The panel of the result browser's right pane while no record viewer is shown: during a scan it
// plays the scanning animation; when a scan found nothing it shows a still picture with
// "No data scanned" and a text whose link starts the feedback program.
class ScanningData : public QWidget
{
    Q_OBJECT
public:
    explicit ScanningData(QWidget *parent = nullptr);
    ~ScanningData() override;

    // Plays the animation at path, scaled into the picture; mode 1 hides the title and text.
    void Start(QString path, int mode);
    // Stops the animation, if one plays; its last frame stays on the picture.
    void Stop();
    // Stops the animation and shows the still picture at path; mode 1 shows the title and text,
    // any other mode hides them.
    void SetImage(QString path, int mode);

private slots:
    // The text's link: whatever its target says, it only starts the feedback program.
    void SlotOpenFeedback(QString link);

private:
    void InitView();

    QMovie *m_pMovie = nullptr; // owned; created by Start
    const QScopedPointer<Ui::ScanningData> ui;
};
