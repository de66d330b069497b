#pragma once

#include "ZmStyleCheckBox.h"

// The check box of the record tables: it installs the rounded "_r" pictures from the skin before
// its image box is first drawn.
class ZmStyleCheckBoxDH : public ZmStyleCheckBox
{
    Q_OBJECT
public:
    explicit ZmStyleCheckBoxDH(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InstallPictures();

    bool m_bPicturesInstalled = false;
};
