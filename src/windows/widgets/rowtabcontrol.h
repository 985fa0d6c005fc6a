#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;

// A tab control whose tabs stand in rows of a fixed number, over a page area;
// each tab owns child controls placed anywhere in the control, and only the
// selected tab's controls are visible. Qt's own tab bar has a single row.
class RowTabControl : public QWidget
{
    Q_OBJECT

public:
    RowTabControl(int tabsPerRow, int rowHeight, QWidget *parent = nullptr);

    // Adds a tab; its controls are added with addControl().
    int addTab(const QString &caption);
    // Places a control on a tab, at a rectangle within the tab control.
    void addControl(int tab, QWidget *control, const QRect &geometry);

    int count() const { return int(m_tabs.size()); }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    QString tabText(int index) const;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Tab
    {
        QWidget *button;
        QList<QWidget *> controls;
    };

    void layoutTabs();
    QRect pageRect() const;

    int m_tabsPerRow;
    int m_rowHeight;
    int m_current = -1;
    QList<Tab> m_tabs;
    QButtonGroup *m_group;
};
