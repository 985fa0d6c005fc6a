// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/rowtabcontrol.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int RowHeight = 20;
// Not a multiple of the tabs a row, so the last column has pixels left over.
constexpr QSize ControlSize(302, 200);

QList<QAbstractButton *> tabButtons(const RowTabControl &tabs)
{
    return tabs.findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
}

QStackedWidget *pages(const RowTabControl &tabs)
{
    return tabs.findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

// Seven tabs, three a row, each with one label on its page.
class tst_RowTabControl : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RowTabControl> tabs;
    QList<QLabel *> labels;

    // What the user sees of the selection: the captions of the tabs drawn as
    // selected, then the names of the labels shown.
    QStringList selection() const
    {
        QStringList seen;
        for (const QAbstractButton *button : tabButtons(*tabs)) {
            if (button->isChecked())
                seen << button->text();
        }
        for (const QLabel *label : labels) {
            if (label->isVisible())
                seen << label->objectName();
        }
        return seen;
    }
    static QStringList selectionOf(int tab) { return {u"Tab %1"_s.arg(tab), u"label%1"_s.arg(tab)}; }

private slots:
    void init();
    void cleanup();
    void tabsStandInRows_data();
    void tabsStandInRows();
    void selectedTabIsDrawnSelected();
    void clickSelectsTab_data();
    void clickSelectsTab();
    void arrowKeysMoveSelection_data();
    void arrowKeysMoveSelection();
    void controlsStayWhereTheyWerePlaced();
    void indexesOutOfRangeAreRefused_data();
    void indexesOutOfRangeAreRefused();
};

void tst_RowTabControl::init()
{
    tabs = std::make_unique<RowTabControl>(3, RowHeight);
    tabs->resize(ControlSize);
    labels.clear();
    for (int index = 0; index < 7; ++index) {
        const int tab = tabs->addTab(u"Tab %1"_s.arg(index));
        auto *label = new QLabel(u"Page %1"_s.arg(index));
        label->setObjectName(u"label%1"_s.arg(index));
        QVERIFY(tabs->addControl(tab, label, QRect(10, 100, 120, 20)));
        labels << label;
    }
    tabs->show();
    QVERIFY(QTest::qWaitForWindowExposed(tabs.get()));
}

void tst_RowTabControl::cleanup()
{
    labels.clear();
    tabs.reset();
}

void tst_RowTabControl::tabsStandInRows_data()
{
    QTest::addColumn<int>("tabCount");
    QTest::addColumn<int>("tabsPerRow");
    QTest::addColumn<QList<QRect>>("buttons");
    QTest::addColumn<QRect>("pageArea");

    QTest::addRow("one tab of five a row") << 1 << 5 << QList<QRect>{{0, 0, 60, 20}} << QRect(0, 20, 302, 180);
    QTest::addRow("a full row of five")
        << 5 << 5 << QList<QRect>{{0, 0, 60, 20}, {60, 0, 60, 20}, {120, 0, 60, 20}, {180, 0, 60, 20}, {240, 0, 62, 20}}
        << QRect(0, 20, 302, 180);
    QTest::addRow("two full rows of five")
        << 10 << 5
        << QList<QRect>{{0, 0, 60, 20},  {60, 0, 60, 20},  {120, 0, 60, 20},  {180, 0, 60, 20},  {240, 0, 62, 20},
                        {0, 20, 60, 20}, {60, 20, 60, 20}, {120, 20, 60, 20}, {180, 20, 60, 20}, {240, 20, 62, 20}}
        << QRect(0, 40, 302, 160);
    QTest::addRow("second row one short")
        << 9 << 5
        << QList<QRect>{{0, 0, 60, 20},  {60, 0, 60, 20},  {120, 0, 60, 20},  {180, 0, 60, 20}, {240, 0, 62, 20},
                        {0, 20, 60, 20}, {60, 20, 60, 20}, {120, 20, 60, 20}, {180, 20, 60, 20}}
        << QRect(0, 40, 302, 160);
    QTest::addRow("seven of three a row")
        << 7 << 3 << QList<QRect>{{0, 0, 100, 20},    {100, 0, 100, 20},  {200, 0, 102, 20}, {0, 20, 100, 20},
                                  {100, 20, 100, 20}, {200, 20, 102, 20}, {0, 40, 100, 20}}
        << QRect(0, 60, 302, 140);
    QTest::addRow("one a row") << 3 << 1 << QList<QRect>{{0, 0, 302, 20}, {0, 20, 302, 20}, {0, 40, 302, 20}}
                               << QRect(0, 60, 302, 140);
}

void tst_RowTabControl::tabsStandInRows()
{
    QFETCH(int, tabCount);
    QFETCH(int, tabsPerRow);
    QFETCH(QList<QRect>, buttons);
    QFETCH(QRect, pageArea);

    RowTabControl control(tabsPerRow, RowHeight);
    control.resize(ControlSize);
    for (int index = 0; index < tabCount; ++index)
        control.addTab(u"Tab %1"_s.arg(index));
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));

    QList<QRect> geometries;
    for (const QAbstractButton *button : tabButtons(control))
        geometries << button->geometry();
    QCOMPARE(geometries, buttons);
    QVERIFY(pages(control));
    QCOMPARE(pages(control)->geometry(), pageArea);
}

void tst_RowTabControl::selectedTabIsDrawnSelected()
{
    QAbstractButton *button = tabButtons(*tabs).at(4);
    const QImage unselected = button->grab().toImage();
    tabs->setCurrentIndex(4);
    QCOMPARE(selection(), selectionOf(4));
    QCOMPARE(pages(*tabs)->currentWidget(), labels.at(4)->parentWidget());
    QVERIFY(button->grab().toImage() != unselected);
}

void tst_RowTabControl::clickSelectsTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("changes");
    QTest::addRow("the selected tab") << 0 << false;
    QTest::addRow("a tab of the same row") << 2 << true;
    QTest::addRow("a tab of the next row") << 4 << true;
    QTest::addRow("the lone tab of the last row") << 6 << true;
}

void tst_RowTabControl::clickSelectsTab()
{
    QFETCH(int, tab);
    QFETCH(bool, changes);
    QSignalSpy changed(tabs.get(), &RowTabControl::currentChanged);
    QTest::mouseClick(tabButtons(*tabs).at(tab), Qt::LeftButton);
    QCOMPARE(tabs->currentIndex(), tab);
    QCOMPARE(selection(), selectionOf(tab));
    QCOMPARE(changed.size(), changes ? 1 : 0);
    if (changes)
        QCOMPARE(changed.first().first().toInt(), tab);
}

void tst_RowTabControl::arrowKeysMoveSelection_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("to");
    QTest::addRow("right") << 0 << Qt::Key_Right << 1;
    QTest::addRow("left") << 2 << Qt::Key_Left << 1;
    QTest::addRow("down a row") << 1 << Qt::Key_Down << 4;
    QTest::addRow("up a row") << 4 << Qt::Key_Up << 1;
}

void tst_RowTabControl::arrowKeysMoveSelection()
{
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, to);
    tabs->setCurrentIndex(from);
    QAbstractButton *start = tabButtons(*tabs).at(from);
    start->setFocus();
    QTest::keyClick(start, key);
    QCOMPARE(tabs->currentIndex(), to);
    QCOMPARE(selection(), selectionOf(to));
}

// A control stays where it was placed in the tab control even when tabs added
// after it push the pages down by another row.
void tst_RowTabControl::controlsStayWhereTheyWerePlaced()
{
    RowTabControl control(2, RowHeight);
    control.resize(ControlSize);
    const QRect early(10, 60, 50, 30);
    const QRect late(40, 90, 70, 20);
    auto *first = new QLabel(u"first"_s);
    auto *last = new QLabel(u"last"_s);
    control.addControl(control.addTab(u"Tab 0"_s), first, early);
    control.addTab(u"Tab 1"_s);
    control.addTab(u"Tab 2"_s);
    control.addControl(control.addTab(u"Tab 3"_s), last, late);
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));

    QCOMPARE(QRect(first->mapTo(&control, QPoint()), first->size()), early);
    QCOMPARE(first->parentWidget(), pages(control)->widget(0));
    control.setCurrentIndex(3);
    QCOMPARE(QRect(last->mapTo(&control, QPoint()), last->size()), late);
    QCOMPARE(last->parentWidget(), pages(control)->widget(3));
}

void tst_RowTabControl::indexesOutOfRangeAreRefused_data()
{
    QTest::addColumn<int>("tabCount");
    QTest::addColumn<int>("index");
    QTest::addRow("no tabs, the first") << 0 << 0;
    QTest::addRow("one tab, the sixth") << 1 << 5;
    QTest::addRow("one tab, before the first") << 1 << -1;
    QTest::addRow("seven tabs, one past the last") << 7 << 7;
}

void tst_RowTabControl::indexesOutOfRangeAreRefused()
{
    QFETCH(int, tabCount);
    QFETCH(int, index);
    RowTabControl control(5, RowHeight);
    for (int tab = 0; tab < tabCount; ++tab)
        control.addTab(u"Tab %1"_s.arg(tab));
    const int selected = control.currentIndex();
    QSignalSpy changed(&control, &RowTabControl::currentChanged);

    QCOMPARE(control.tabText(index), QString());

    control.setCurrentIndex(index);
    QCOMPARE(control.currentIndex(), selected);
    QCOMPARE(changed.size(), 0);

    QLabel stray(u"stray"_s);
    QVERIFY(!control.addControl(index, &stray, QRect(0, 40, 50, 20)));
    QCOMPARE(stray.parent(), nullptr);
}

QTEST_MAIN(tst_RowTabControl)
#include "tst_rowtabcontrol.moc"
