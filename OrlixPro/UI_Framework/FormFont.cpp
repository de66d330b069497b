#include "FormFont.h"

#include <QWidget>

int FormFontPixelSize(qreal points)
{
    return qMax(1, qRound(points));
}

QFont FormFont(const QString &family, qreal points, int weight)
{
    QFont font(family);
    font.setPixelSize(FormFontPixelSize(points));
    font.setWeight(weight);
    return font;
}

namespace {

void ConvertOwnPointSize(QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_SetFont)) {
        return;
    }
    QFont font = widget->font();
    if (!(font.resolve() & QFont::SizeResolved) || font.pointSizeF() <= 0) {
        return;
    }
    font.setPixelSize(FormFontPixelSize(font.pointSizeF()));
    widget->setFont(font);
}

} // namespace

void ApplyFormFontSizes(QWidget *form)
{
    if (!form) {
        return;
    }
    // Parents first (findChildren walks depth first, a parent before its children), so a child that
    // inherits its size takes the parent's pixels and is not converted a second time.
    ConvertOwnPointSize(form);
    const QList<QWidget *> children = form->findChildren<QWidget *>();
    for (QWidget *child : children) {
        ConvertOwnPointSize(child);
    }
}
