#pragma once

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmMessageBox.h"

#include <QList>
#include <QTest>
#include <QWidget>

// Queues the answer for the next message box, then runs what asks the question. Returns every dialog
// recorded so far, so the box just answered is the last one (the only one after ModalScript::Reset()).
template <typename Trigger>
QList<ModalScript::Shown> answerNextBox(int answer, Trigger trigger)
{
    ZmMessageBox::SetNextAnswer(answer);
    trigger();
    return ModalScript::ShownDialogs();
}

// The same for the most common trigger: a left click on the button that asks.
inline QList<ModalScript::Shown> clickAnswering(int answer, QWidget *button)
{
    return answerNextBox(answer, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}
