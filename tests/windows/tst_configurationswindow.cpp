// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/configurationswindow.h"
#include "windows/widgets/rowtabcontrol.h"
#include "windows/widgets/svgpicture.h"
#include "support/windowcheck.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// The text of every <text> element of a drawing.
QStringList drawingTexts(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader reader(&file);
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == u"text")
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (!reader.isStartElement())
            reader.readNext();
    }
    return texts;
}

} // namespace

class tst_ConfigurationsWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ConfigurationsWindow> window;

    RowTabControl *tabs() const { return window->findChild<RowTabControl *>(u"SSTab1"_s); }
    QAbstractButton *tab(const QString &caption) const
    {
        for (QAbstractButton *button : tabs()->findChildren<QAbstractButton *>()) {
            if (button->text() == caption)
                return button;
        }
        return nullptr;
    }
    // The controls on every tab's page that the user sees.
    QStringList visiblePages() const
    {
        const auto *pages = tabs()->findChild<QStackedWidget *>();
        QStringList names;
        for (int page = 0; page < pages->count(); ++page) {
            for (QWidget *control : pages->widget(page)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (control->isVisible())
                    names << control->objectName();
            }
        }
        names.sort();
        return names;
    }

private slots:
    void init();
    void cleanup();
    void opensOnSixToOne();
    void tabsShowOnlyTheirControls_data();
    void tabsShowOnlyTheirControls();
    void keyboardMovesBetweenTabs();
    void buildNotesAreExact();
    void textsFitTheirBoxes();
    void diagramsCarryTheirLabels_data();
    void diagramsCarryTheirLabels();
};

void tst_ConfigurationsWindow::init()
{
    window = std::make_unique<ConfigurationsWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_ConfigurationsWindow::cleanup()
{
    window.reset();
}

void tst_ConfigurationsWindow::opensOnSixToOne()
{
    QCOMPARE(window->objectName(), u"Formpic"_s);
    QCOMPARE(window->windowTitle(), u"Wyndlet"_s);
    QCOMPARE(window->size(), QSize(565, 448));
    QVERIFY(tabs());
    QStringList captions;
    for (int index = 0; index < tabs()->count(); ++index)
        captions << tabs()->tabText(index);
    QCOMPARE(captions, (QStringList{u"12:1"_s, u"6.25:1"_s, u"6:1"_s, u"4:1"_s, u"2.25:1"_s, u"2:1"_s,
                                    u"1.56:1"_s, u"1:1.33"_s, u"1:1.56"_s, u"1:2.25"_s}));
    QCOMPARE(tabs()->currentIndex(), 2);
    QCOMPARE(visiblePages(), QStringList{u"Picture3"_s});
    // Two rows of five tabs.
    QCOMPARE(tab(u"12:1"_s)->y(), tab(u"2.25:1"_s)->y());
    QVERIFY(tab(u"2:1"_s)->y() > tab(u"12:1"_s)->y());
    QCOMPARE(tab(u"2:1"_s)->x(), tab(u"12:1"_s)->x());
    QCOMPARE(WindowCheck::focusChain(tabs()),
             (QStringList{u"SSTab1"_s, u"Picture1"_s, u"Picture2"_s, u"Picture3"_s, u"Picture4"_s, u"Picture5"_s,
                          u"Picture6"_s, u"Picture7"_s, u"Picture8"_s, u"Picture9"_s, u"Picture10"_s,
                          u"Text1"_s, u"Text2"_s}));
}

void tst_ConfigurationsWindow::tabsShowOnlyTheirControls_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QString>("screenshot");
    QTest::addRow("12:1") << u"12:1"_s << QStringList{u"Picture1"_s, u"Text1"_s, u"Text2"_s} << u"12-1"_s;
    QTest::addRow("6.25:1") << u"6.25:1"_s << QStringList{u"Picture2"_s} << u"6_25-1"_s;
    QTest::addRow("6:1") << u"6:1"_s << QStringList{u"Picture3"_s} << u"6-1"_s;
    QTest::addRow("4:1") << u"4:1"_s << QStringList{u"Picture4"_s} << u"4-1"_s;
    QTest::addRow("2.25:1") << u"2.25:1"_s << QStringList{u"Picture5"_s} << u"2_25-1"_s;
    QTest::addRow("2:1") << u"2:1"_s << QStringList{u"Picture6"_s} << u"2-1"_s;
    QTest::addRow("1.56:1") << u"1.56:1"_s << QStringList{u"Picture7"_s} << u"1_56-1"_s;
    QTest::addRow("1:1.33") << u"1:1.33"_s << QStringList{u"Picture8"_s} << u"1-1_33"_s;
    QTest::addRow("1:1.56") << u"1:1.56"_s << QStringList{u"Picture9"_s} << u"1-1_56"_s;
    QTest::addRow("1:2.25") << u"1:2.25"_s << QStringList{u"Picture10"_s} << u"1-2_25"_s;
}

void tst_ConfigurationsWindow::tabsShowOnlyTheirControls()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, controls);
    QFETCH(QString, screenshot);
    QTest::mouseClick(tab(caption), Qt::LeftButton);
    QCOMPARE(tabs()->tabText(tabs()->currentIndex()), caption);
    QCOMPARE(visiblePages(), controls);
    auto *picture = tabs()->findChild<SvgPicture *>(controls.first());
    QCOMPARE(picture->resource(), u":/diagrams/%1.svg"_s.arg(screenshot));
    QCOMPARE(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name), u"Wiring diagram "_s + caption);
    QCOMPARE(QAccessible::queryAccessibleInterface(tab(caption))->text(QAccessible::Name), caption);
    QVERIFY(WindowCheck::saveScreenshot(window.get(), u"configurations-"_s + screenshot));
}

void tst_ConfigurationsWindow::keyboardMovesBetweenTabs()
{
    tab(u"6:1"_s)->setFocus();
    QTest::keyClick(tab(u"6:1"_s), Qt::Key_Right);
    QCOMPARE(tabs()->currentIndex(), 3);
    QCOMPARE(visiblePages(), QStringList{u"Picture4"_s});
}

void tst_ConfigurationsWindow::buildNotesAreExact()
{
    QTest::mouseClick(tab(u"12:1"_s), Qt::LeftButton);
    auto *unun = window->findChild<QPlainTextEdit *>(u"Text1"_s);
    auto *balun = window->findChild<QPlainTextEdit *>(u"Text2"_s);
    QCOMPARE(unun->toPlainText(), u"1.5 OD   Ferrite    Perm 250  \nWire 7-8 #14awg  others #16\n5 quintufilar turns\n"_s);
    QCOMPARE(balun->toPlainText(), u"3 x 2.4OD Ferrite Perm 250\n#16 Wire\n8 bifilar turns on each core\n"_s);
    QVERIFY(unun->x() < balun->x());
}

void tst_ConfigurationsWindow::textsFitTheirBoxes()
{
    QTest::mouseClick(tab(u"12:1"_s), Qt::LeftButton);
    const QStringList clipped = WindowCheck::clippedTexts(window.get());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u"; ")));
}

void tst_ConfigurationsWindow::diagramsCarryTheirLabels_data()
{
    QTest::addColumn<QString>("diagram");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("highestEnd");

    QTest::addRow("12:1") << u"12-1"_s
        << QStringList{u"1.33 Unun"_s, u"50Ω"_s, u"3 turns in"_s, u"of 5"_s, u"9:1 Balun"_s, u"600"_s} << 12;
    QTest::addRow("6.25:1") << u"6_25-1"_s << QStringList{u"1.56 Unun"_s, u"50Ω"_s, u"4:1 Balun"_s, u"312.5Ω"_s} << 10;
    QTest::addRow("6:1") << u"6-1"_s << QStringList{u"1.5 Unun"_s, u"4:1 Balun"_s, u"300"_s} << 10;
    QTest::addRow("4:1") << u"4-1"_s
        << QStringList{u"Guanella ( current )"_s, u"50Ω"_s, u"200"_s, u"Ruthroff (voltage)"_s} << 8;
    QTest::addRow("2.25:1") << u"2_25-1"_s << QStringList{u"1.78"_s, u"50Ω"_s, u"4:1"_s, u"112.5Ω"_s} << 8;
    QTest::addRow("2:1") << u"2-1"_s
        << QStringList{u"1: 2   7 turns"_s, u"50Ω"_s, u"6 turns in"_s, u"1:1 balun"_s, u"14 turns"_s, u"100Ω"_s} << 6;
    QTest::addRow("1.56:1") << u"1_56-1"_s << QStringList{u"1:1.56 unun"_s, u"50Ω"_s, u"1:1 balun"_s, u"78Ω"_s} << 10;
    QTest::addRow("1:1.33") << u"1-1_33"_s
        << QStringList{u"1.56"_s, u"1 turn in"_s, u"of 5"_s, u"1:1 balun"_s, u"37.6 ohms"_s} << 10;
    QTest::addRow("1:1.56") << u"1-1_56"_s << QStringList{u"1.56"_s, u"50Ω"_s, u"1:1 balun"_s, u"32 ohms"_s} << 10;
    QTest::addRow("1:2.25") << u"1-2_25"_s << QStringList{u"2.25"_s, u"50Ω"_s, u"1:1 balun"_s, u"22.22Ω"_s} << 6;
}

void tst_ConfigurationsWindow::diagramsCarryTheirLabels()
{
    QFETCH(QString, diagram);
    QFETCH(QStringList, labels);
    QFETCH(int, highestEnd);
    const QString resource = u":/diagrams/%1.svg"_s.arg(diagram);
    const QStringList texts = drawingTexts(resource);
    for (const QString &label : std::as_const(labels))
        QVERIFY2(texts.contains(label), qPrintable(label));
    for (int end = 1; end <= highestEnd; ++end)
        QVERIFY2(texts.contains(QString::number(end)), qPrintable(u"winding end %1"_s.arg(end)));
    QSvgRenderer renderer(resource);
    QVERIFY(renderer.isValid());
}

QTEST_MAIN(tst_ConfigurationsWindow)
#include "tst_configurationswindow.moc"
