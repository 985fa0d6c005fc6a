#include "windows/widgets/rowtabcontrol.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace {

// One tab, drawn by the style as a tab of a tab bar.
class TabButton : public QAbstractButton
{
public:
    TabButton(const QString &caption, QWidget *parent)
        : QAbstractButton(parent)
    {
        setText(caption);
        setCheckable(true);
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

} // namespace

RowTabControl::RowTabControl(int tabsPerRow, int rowHeight, QWidget *parent)
    : QWidget(parent), m_tabsPerRow(tabsPerRow), m_rowHeight(rowHeight), m_group(new QButtonGroup(this))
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
    button->setAutoExclusive(true);
    button->setAccessibleName(caption);
    m_group->addButton(button, index);
    m_tabs.append(Tab{button, {}});
    layoutTabs();
    if (m_current < 0)
        setCurrentIndex(index);
    return index;
}

void RowTabControl::addControl(int tab, QWidget *control, const QRect &geometry)
{
    control->setParent(this);
    control->setGeometry(geometry);
    control->setVisible(tab == m_current);
    m_tabs[tab].controls.append(control);
}

void RowTabControl::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || index == m_current)
        return;
    if (m_current >= 0) {
        for (QWidget *control : std::as_const(m_tabs[m_current].controls))
            control->hide();
    }
    m_current = index;
    static_cast<QAbstractButton *>(m_tabs[index].button)->setChecked(true);
    for (QWidget *control : std::as_const(m_tabs[index].controls))
        control->show();
    update();
    emit currentChanged(index);
}

QString RowTabControl::tabText(int index) const
{
    return static_cast<QAbstractButton *>(m_tabs.value(index).button)->text();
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
        m_tabs[index].button->setGeometry(column * tabWidth, row * m_rowHeight,
                                          right - column * tabWidth, m_rowHeight);
    }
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
