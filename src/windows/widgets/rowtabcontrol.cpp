// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/rowtabcontrol.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

#include <algorithm>

// One tab, drawn by the style as a tab of a tab bar.
class RowTabControl::TabButton : public QAbstractButton
{
public:
    TabButton(const QString &caption, QWidget *parent)
        : QAbstractButton(parent)
    {
        setText(caption);
        setAccessibleName(caption);
        setCheckable(true);
        setAutoExclusive(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionTab option;
        option.initFrom(this);
        option.text = text();
        option.shape = QTabBar::RoundedNorth;
        option.position = QStyleOptionTab::Middle;
        if (isChecked())
            option.state |= QStyle::State_Selected;
        if (hasFocus())
            option.state |= QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
};

RowTabControl::RowTabControl(int tabsPerRow, int rowHeight, QWidget *parent)
    : QWidget(parent),
      m_tabsPerRow(std::max(tabsPerRow, 1)),
      m_rowHeight(rowHeight),
      m_group(new QButtonGroup(this)),
      m_pages(new QStackedWidget(this))
{
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &RowTabControl::setCurrentIndex);
    // The arrow keys move the checked tab among its neighbours.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            setCurrentIndex(id);
    });
}

int RowTabControl::addTab(const QString &caption)
{
    const int index = count();
    auto *button = new TabButton(caption, this);
    m_group->addButton(button, index);
    m_buttons.append(button);
    m_pages->addWidget(new QWidget(m_pages));
    layoutTabs();
    if (m_current < 0)
        setCurrentIndex(index);
    return index;
}

bool RowTabControl::addControl(int tab, QWidget *control, const QRect &geometry)
{
    if (!isTab(tab) || !control)
        return false;
    control->setParent(m_pages->widget(tab));
    control->setGeometry(geometry.translated(-m_pages->pos()));
    control->show();
    return true;
}

void RowTabControl::setCurrentIndex(int index)
{
    if (!isTab(index) || index == m_current)
        return;
    m_current = index;
    m_buttons[index]->setChecked(true);
    m_pages->setCurrentIndex(index);
    emit currentChanged(index);
}

QString RowTabControl::tabText(int index) const
{
    return isTab(index) ? m_buttons[index]->text() : QString();
}

QRect RowTabControl::pageRect() const
{
    const int rows = (count() + m_tabsPerRow - 1) / m_tabsPerRow;
    return rect().adjusted(0, rows * m_rowHeight, 0, 0);
}

void RowTabControl::layoutTabs()
{
    const int tabWidth = width() / m_tabsPerRow;
    for (int index = 0; index < count(); ++index) {
        const int row = index / m_tabsPerRow;
        const int column = index % m_tabsPerRow;
        const int right = column == m_tabsPerRow - 1 ? width() : (column + 1) * tabWidth;
        m_buttons[index]->setGeometry(column * tabWidth, row * m_rowHeight, right - column * tabWidth, m_rowHeight);
    }

    // Controls are placed in the tab control's coordinates; when another row
    // of tabs pushes the pages down, they move up their pages to stay put.
    const QRect page = pageRect();
    const QPoint shift = page.topLeft() - m_pages->pos();
    if (!shift.isNull()) {
        for (int tab = 0; tab < m_pages->count(); ++tab) {
            for (QWidget *control : m_pages->widget(tab)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                control->move(control->pos() - shift);
        }
    }
    m_pages->setGeometry(page);
}

void RowTabControl::resizeEvent(QResizeEvent *)
{
    layoutTabs();
}

void RowTabControl::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = pageRect();
    frame.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}
