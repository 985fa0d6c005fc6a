// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/infowindow.h"
#include "support/windowcheck.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_InfoWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<InfoWindow> window;

    QLineEdit *box(const char *name) const { return window->findChild<QLineEdit *>(QLatin1StringView(name)); }

private slots:
    void init();
    void cleanup();
    void showsItsFrameAndTexts();
    void materialTableIsExact();
    void notesLieOverTheSketch();
    void textsFitTheirBoxes();
    void tabOrder();
};

void tst_InfoWindow::init()
{
    window = std::make_unique<InfoWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_InfoWindow::cleanup()
{
    window.reset();
}

void tst_InfoWindow::showsItsFrameAndTexts()
{
    QCOMPARE(window->objectName(), u"INFO2"_s);
    QCOMPARE(window->windowTitle(), u"INFO"_s);
    QCOMPARE(window->size(), QSize(508, 348));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0xFF, 0xE0, 0xC0));
    QVERIFY(window->maximumSize().width() > 508);
    QCOMPARE(box("Text2")->text(), u"Current balun configurations^ "_s);
    QVERIFY(!box("Text2")->hasFrame());
    QCOMPARE(window->findChild<QPushButton *>(u"Command1"_s)->text(),
             u"MULTIFILAR Baluns and Ununs Configurations"_s);
    const auto accessibleName = [this](const char *name) {
        return QAccessible::queryAccessibleInterface(window->findChild<QWidget *>(QLatin1StringView(name)))
                ->text(QAccessible::Name);
    };
    QCOMPARE(accessibleName("Text1"), u"Core materials and their frequency ranges"_s);
    QCOMPARE(accessibleName("Picture1"), u"Connections of an antenna transformer to a coaxial feed line"_s);
    QCOMPARE(accessibleName("Text6"), u"MULTIFILAR"_s);
    QVERIFY(WindowCheck::saveScreenshot(window.get(), u"info-window"_s));
}

void tst_InfoWindow::materialTableIsExact()
{
    auto *table = window->findChild<QPlainTextEdit *>(u"Text1"_s);
    QVERIFY(table);
    const QString text = table->toPlainText();
    const QStringList lines = text.split(u'\n');
    QCOMPARE(lines.size(), 24);  // 23 lines, each ending with a line break
    QCOMPARE(lines.last(), QString());
    // Written with a carriage return and line feed at every line end, 1876 characters.
    QCOMPARE(QString(text).replace(u"\n"_s, u"\r\n"_s).size(), 1876);
    QCOMPARE(lines.at(0), u"IRON CORE    ( T cores)                          Frequency Range"_s);
    QCOMPARE(lines.at(1), u"                   Type 3    ( Gray )                    .05    to      .5    MHZ"_s);
    QCOMPARE(lines.at(6), u"                            10  ( Black )                 30.0    to    100.0 "_s);
    QCOMPARE(lines.at(9), QString(90, u' '));
    QCOMPARE(lines.at(13), u"                                    63                      15mhz   to    25 mhz"_s);
    QCOMPARE(lines.at(14), u"                                    67                      10 mhz  to    80 mhz  "_s);
    QCOMPARE(lines.at(22), u"                                    H                       freq attenuation under 200 khz"_s);
    QVERIFY(table->frameShape() != QFrame::NoFrame);
    QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(table->palette().color(QPalette::Base), QColor(0xFF, 0xE0, 0xC0));

    // Typing changes what is shown, and a window built afresh shows the table again.
    QTest::keyClicks(table, u"abc"_s);
    QVERIFY(table->toPlainText() != text);
    window = std::make_unique<InfoWindow>();
    QCOMPARE(window->findChild<QPlainTextEdit *>(u"Text1"_s)->toPlainText(), text);
}

void tst_InfoWindow::notesLieOverTheSketch()
{
    QWidget *sketch = window->findChild<QWidget *>(u"Picture1"_s);
    QVERIFY(sketch);
    const QStringList expected = {u"NOT"_s, u"Recommended"_s, u"USE"_s, u"MULTIFILAR"_s, u"FOR"_s, u"ANTENNAS"_s};
    QStringList texts;
    for (int number = 3; number <= 8; ++number) {
        QLineEdit *note = box(qPrintable(u"Text%1"_s.arg(number)));
        QCOMPARE(note->parentWidget(), sketch);
        QCOMPARE(note->palette().color(QPalette::Text), QColor(Qt::red));
        QVERIFY(note->font().bold() && note->font().italic());
        QVERIFY(note->font().pixelSize() > window->font().pixelSize());
        texts << note->text();
    }
    QCOMPARE(texts, expected);
    QCOMPARE(box("Text3")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // "NOT" over the first sketch, "ANTENNAS" over the last.
    QVERIFY(box("Text3")->y() < sketch->height() / 4);
    QVERIFY(box("Text8")->y() > sketch->height() * 3 / 4);
}

void tst_InfoWindow::textsFitTheirBoxes()
{
    const QStringList clipped = WindowCheck::clippedTexts(window.get());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u"; ")));
}

void tst_InfoWindow::tabOrder()
{
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget()->objectName(), u"Text1"_s);
    QCOMPARE(WindowCheck::focusChain(window->findChild<QWidget *>(u"Text1"_s)),
             (QStringList{u"Text1"_s, u"Picture1"_s, u"Text2"_s, u"Command1"_s, u"Text3"_s, u"Text4"_s,
                          u"Text5"_s, u"Text6"_s, u"Text7"_s, u"Text8"_s}));
}

QTEST_MAIN(tst_InfoWindow)
#include "tst_infowindow.moc"
