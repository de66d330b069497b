#include "ZmStyleComboBox.h"

#include "UI_Framework/CSkin.h"

#include <QListWidget>

ZmStyleComboBox::ZmStyleComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void ZmStyleComboBox::AddItems(const QStringList &items)
{
    if (m_pListWidget == nullptr) {
        m_pListWidget = new QListWidget(this);
        setModel(m_pListWidget->model());
        setView(m_pListWidget);
        // The combo's pictures name the double-size folder on every screen; the arrow is drawn at
        // half that size so it fits the drop-down button and stays sharp on dense screens.
        // The style's minimum width replaces the widget's own; a width the form fixes is kept.
        const int formWidth = minimumWidth();
        setStyleSheet(QStringLiteral(
            "QComboBox{border:1px solid;border-radius:3px;border-color: #b2d7fd;}QComboBox { min-height: 24px; "
            "min-width: 90px; }QComboBox{background-color: rgb(255, 255, 255);}QComboBox QAbstractItemView::item{"
            "min-height:24px;}QComboBox::down-arrow{image:url(:/Resources/xlr.png);width:10px;height:6px;}"
            "QComboBox::drop-down{border:0px;width:20px;}"));
        ensurePolished();
        setMinimumWidth(qMax(formWidth, minimumWidth()));
        // Hovered and selected entries get dark grey text on their pale ground; the platform's white
        // highlight text would hardly show on it.
        const QString entryText = gSkin.GetColorStyle(CSkin::eColorDarkGrey).name();
        m_pListWidget->setStyleSheet(
            QStringLiteral("QListView::item:hover{border-image: url(:/Resources/treeitem.png);color: %1;}"
                           "QListView::item:selected{border-image: url(:/Resources/treeitem.png);color: %1;}")
                .arg(entryText));
        const QFont font = gSkin.GetFontStyle(CSkin::eFont13);
        m_pListWidget->setFont(font);
        setFont(font);
        QPalette pal = palette();
        pal.setColor(QPalette::Text, gSkin.GetColorStyle(CSkin::eColorSlate));
        m_pListWidget->setPalette(pal);
        setPalette(pal);
    } else {
        m_pListWidget->clear();
    }
    m_pListWidget->addItems(items);
}
