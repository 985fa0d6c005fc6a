// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/mainwindow.h"
#include "windows/configurationswindow.h"
#include "windows/infowindow.h"
#include "windows/widgets/rowtabcontrol.h"
#include "windows/weblinkwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

using namespace Qt::StringLiterals;

// Hours of use in a few seconds: every window opened and closed hundreds of
// times and the computations pressed thousands of times leave the process no
// larger than after the first rounds. Under AddressSanitizer the freed memory
// sits in its quarantine, so there only LeakSanitizer judges, at exit.

#if defined(__SANITIZE_ADDRESS__)
constexpr bool ResidentMemoryIsMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ResidentMemoryIsMeaningful = false;
#else
constexpr bool ResidentMemoryIsMeaningful = true;
#endif
#else
constexpr bool ResidentMemoryIsMeaningful = true;
#endif

namespace {

// One set of the three secondary windows, shown once, takes about 3.5 MiB
// here (mostly their backing stores): a set kept alive even once passes this
// bound, one a round passes it hundreds of times over. What the rounds leave
// behind otherwise, in caches inside Qt and as heap fragments, stays below
// 2 MiB.
constexpr qint64 GrowthBound = 3 * 1024 * 1024;

constexpr int WindowRounds = 300;
constexpr int WarmUpRounds = 10;
constexpr int PressesPerCase = 1000;

// The resident set, after handing freed heap pages back to the system so that
// what is counted is memory still in use.
qint64 residentBytes()
{
    // The style keeps pixmaps of drawn frames and buttons in Qt's pixmap
    // cache, keyed by palette, so every new window adds entries until the
    // cache's own limit (10 MiB) is reached. That is bounded by design and
    // not ours to judge.
    QPixmapCache::clear();
    malloc_trim(0);
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return qint64(resident) * sysconf(_SC_PAGESIZE);
}

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

template <typename W>
W *openWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<W *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

class tst_WindowChurn : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;

    QLineEdit *field(const char *name) const { return window->findChild<QLineEdit *>(QLatin1StringView(name)); }
    QMessageBox *notice() const { return window->findChild<QMessageBox *>(u"failureNotice"_s); }

    static void press(QWidget *parent, const char *button)
    {
        QTest::mouseClick(parent->findChild<QPushButton *>(QLatin1StringView(button)), Qt::LeftButton);
    }

    // Opens the three secondary windows as a user does, looks at every wiring
    // diagram, and closes them again.
    bool openAndCloseAll();
    // Presses a compute button; true if the failure notice came up.
    bool compute(const char *button);

    static void report(const char *what, qint64 before, qint64 after)
    {
        qInfo("%s: resident %.1f MiB before, %.1f MiB after, growth %+.0f KiB", what, before / 1048576.0,
              after / 1048576.0, (after - before) / 1024.0);
    }

private slots:
    void init();
    void cleanup();
    void secondaryWindowsComeAndGo();
    void computationsRepeatWithoutGrowth_data();
    void computationsRepeatWithoutGrowth();
};

void tst_WindowChurn::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_WindowChurn::cleanup()
{
    window.reset();
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->close();
    runDeferredDeletes();
    QLocale::setDefault(QLocale::system());
}

bool tst_WindowChurn::openAndCloseAll()
{
    press(window.get(), "Command2");
    const QPointer<InfoWindow> info = openWindow<InfoWindow>();
    if (!info || !QTest::qWaitForWindowExposed(info))
        return false;

    press(info, "Command1");
    const QPointer<ConfigurationsWindow> configurations = openWindow<ConfigurationsWindow>();
    if (!configurations || !QTest::qWaitForWindowExposed(configurations))
        return false;
    auto *tabs = configurations->findChild<RowTabControl *>(u"SSTab1"_s);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        configurations->repaint();
    }

    press(window.get(), "Command3");
    const QPointer<WebLinkWindow> webLink = openWindow<WebLinkWindow>();
    if (!webLink || !QTest::qWaitForWindowExposed(webLink))
        return false;

    configurations->close();
    info->close();
    webLink->close();
    runDeferredDeletes();
    // Closing a window deletes it: the next press builds it afresh.
    return !info && !configurations && !webLink;
}

void tst_WindowChurn::secondaryWindowsComeAndGo()
{
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
    // The first rounds load fonts and the SVG module and settle the heap.
    for (int round = 0; round < WarmUpRounds; ++round)
        QVERIFY(openAndCloseAll());
    const qint64 before = residentBytes();

    for (int round = 0; round < WindowRounds; ++round)
        QVERIFY2(openAndCloseAll(), qPrintable(u"round %1"_s.arg(round)));

    const qint64 after = residentBytes();
    report("secondary windows", before, after);
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
    QVERIFY(window->isVisible());
    if (ResidentMemoryIsMeaningful)
        QVERIFY2(after - before < GrowthBound, "the process grows with every opened window");
}

bool tst_WindowChurn::compute(const char *button)
{
    press(window.get(), button);
    QMessageBox *box = notice();
    if (!box || !box->isVisible())
        return false;
    // Dismissed as a user does, so that the next failure shows it again.
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    return true;
}

void tst_WindowChurn::computationsRepeatWithoutGrowth_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("secondary");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<bool>("fails");

    QTest::addRow("power circuit") << u"450"_s << u"50"_s << u"1.8"_s << QByteArray("Command1") << false;
    QTest::addRow("multifilar winding") << u"300"_s << u"50"_s << u"3.5"_s << QByteArray("Command5") << false;
    QTest::addRow("empty field") << u"450"_s << QString() << u"1.8"_s << QByteArray("Command1") << true;
    QTest::addRow("division by zero") << u"450"_s << u"0"_s << u"1.8"_s << QByteArray("Command1") << true;
    QTest::addRow("overflow") << u"1E308"_s << u"50"_s << u"1.8"_s << QByteArray("Command1") << true;
    QTest::addRow("root of a negative") << u"-450"_s << u"50"_s << u"1.8"_s << QByteArray("Command5") << true;
}

void tst_WindowChurn::computationsRepeatWithoutGrowth()
{
    QFETCH(QString, primary);
    QFETCH(QString, secondary);
    QFETCH(QString, frequency);
    QFETCH(QByteArray, button);
    QFETCH(bool, fails);

    auto *list = window->findChild<QListWidget *>(u"List1"_s);
    list->setCurrentRow(18);
    field("Text2")->setText(primary);
    field("Text4")->setText(secondary);
    field("Text6")->setText(frequency);

    const char *const results[] = {"Text8", "Text9", "Text10", "Text12", "Text22", "Text24"};
    const auto shown = [this, &results] {
        QStringList texts;
        for (const char *name : results)
            texts << field(name)->text();
        return texts;
    };

    QCOMPARE(compute(button.constData()), fails);
    const QStringList first = shown();
    const qint64 before = residentBytes();

    for (int press = 0; press < PressesPerCase; ++press)
        QVERIFY2(compute(button.constData()) == fails, qPrintable(u"press %1"_s.arg(press)));

    const qint64 after = residentBytes();
    report(QTest::currentDataTag(), before, after);
    // The same press gives the same result however often it comes.
    QCOMPARE(shown(), first);
    QCOMPARE(window->findChildren<QMessageBox *>().size(), fails ? 1 : 0);
    if (ResidentMemoryIsMeaningful)
        QVERIFY2(after - before < GrowthBound, "the process grows with every press");
}

QTEST_MAIN(tst_WindowChurn)
#include "tst_windowchurn.moc"
