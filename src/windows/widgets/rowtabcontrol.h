// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;
class QStackedWidget;

// A tab control whose tabs stand in rows of a fixed number, over a page area;
// each tab owns a page of child controls, and only the selected tab's page is
// shown. Qt's own tab bar has a single row.
class RowTabControl : public QWidget
{
    Q_OBJECT

public:
    RowTabControl(int tabsPerRow, int rowHeight, QWidget *parent = nullptr);

    // Adds a tab with an empty page; its controls are added with addControl().
    int addTab(const QString &caption);
    // Places a control on a tab's page at a rectangle given within the tab
    // control, as the windows are designed, below the rows of tabs. A tab that
    // does not exist takes nothing: the control stays with its caller.
    bool addControl(int tab, QWidget *control, const QRect &geometry);

    int count() const { return int(m_buttons.size()); }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // The caption of a tab; empty for a tab that does not exist.
    QString tabText(int index) const;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class TabButton;

    bool isTab(int index) const { return index >= 0 && index < count(); }
    void layoutTabs();
    QRect pageRect() const;

    int m_tabsPerRow;
    int m_rowHeight;
    int m_current = -1;
    QList<TabButton *> m_buttons;
    QButtonGroup *m_group;
    QStackedWidget *m_pages;
};
