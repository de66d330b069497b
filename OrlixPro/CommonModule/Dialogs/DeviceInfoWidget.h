#pragma once

#include <QBrush>
#include <QScopedPointer>
#include <QWidget>

namespace Ui {
class DeviceInfoWidget;
class ImageTextWidget;
} // namespace Ui

// The name as the device panel shows it: unchanged when it measures at most 174 pixels in 12-pixel
// Avenir, else cut in the middle with an ellipsis to 175 pixels.
QString iPhoneNameCut(QString name);

// The filled dot of a legend line.
class RoundWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RoundWidget(QWidget *parent = nullptr);
    ~RoundWidget() override;

    // Stores the fill; the next paint shows it.
    void SetBrush(const QBrush &brush);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QBrush m_brush;
};

// One legend line of the device panel: a coloured dot followed by a text.
class ImageTextWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ImageTextWidget(QWidget *parent = nullptr);
    ~ImageTextWidget() override;

    void SetInfo(const QString &text, const QBrush &brush);

private:
    const QScopedPointer<Ui::ImageTextWidget> ui;
    QBrush m_brush;
};

// The storage ring: the free share of the capacity drawn from twelve o'clock counter-clockwise over
// a disc in the used colour, with a white centre. Nothing is drawn for a capacity of 0.
class FanShapedWidget : public QWidget
{
    Q_OBJECT
public:
    struct tagDeviceInfo
    {
        quint64 nFreeSize = 0;
        quint64 nTotalSize = 0;
        QBrush brushFree;
        QBrush brushUsed;
    };

    explicit FanShapedWidget(QWidget *parent = nullptr);
    ~FanShapedWidget() override;

    void SetInfo(const tagDeviceInfo &info);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    tagDeviceInfo m_info;
};

// The panel of the connected device: a device picture with the capacity, the storage ring with a
// legend of used and free space, and the device's name below. It shows what the last SetInfo gave it.
class DeviceInfoWidget : public QWidget
{
    Q_OBJECT
public:
    struct DeviceInfo
    {
        QString strName;
        quint64 nFreeSize = 0;
        quint64 nTotalSize = 0;
    };

    explicit DeviceInfoWidget(QWidget *parent = nullptr);
    ~DeviceInfoWidget() override;

    // Replaces everything shown. A free size above the capacity is shown as the capacity.
    void SetInfo(const DeviceInfo &info);

private:
    const QScopedPointer<Ui::DeviceInfoWidget> ui;
};
