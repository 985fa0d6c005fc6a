// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Times, inside one process, what a user waits for after the start: each
// secondary window from the press of its button to its first complete frame,
// and each tab of the configurations window from the switch to its diagram's
// frame. A closed window is deleted, so every round builds the windows afresh;
// the first round also pays the one-time costs (fonts, the SVG module).
//
//   bench_windows [ROUNDS]     (QT_QPA_PLATFORM=offscreen for a headless run)

#include "windows/mainwindow.h"
#include "windows/configurationswindow.h"
#include "windows/infowindow.h"
#include "windows/widgets/rowtabcontrol.h"
#include "windows/widgets/svgpicture.h"
#include "windows/weblinkwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Sees every paint event of the program and notes the first one that the
// caller is waiting for.
class PaintWatch : public QObject
{
public:
    std::function<bool(QObject *)> awaited;
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && awaited && !seen && awaited(watched))
            seen = true;
        return false;
    }
};

PaintWatch *watch = nullptr;

// Milliseconds from the action to the end of the paint pass that paints the
// awaited widget: processEvents returns only once that pass is done.
double timeUntilPainted(const std::function<void()> &action, const std::function<bool(QObject *)> &awaited)
{
    watch->seen = false;
    watch->awaited = awaited;
    QElapsedTimer timer;
    timer.start();
    action();
    while (!watch->seen) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (timer.elapsed() > 10'000) {
            std::fprintf(stderr, "nothing painted within 10 s\n");
            std::exit(1);
        }
    }
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    watch->awaited = nullptr;
    return elapsed;
}

template <typename W>
std::function<bool(QObject *)> windowOfKind()
{
    return [](QObject *object) { return qobject_cast<W *>(object) != nullptr; };
}

template <typename W>
W *shownWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<W *>(widget); window && window->isVisible())
            return window;
    }
    std::fprintf(stderr, "window not shown\n");
    std::exit(1);
}

void press(QWidget *window, const char *button)
{
    window->findChild<QPushButton *>(QLatin1StringView(button))->click();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series
{
    explicit Series(const char *name) : name(name) {}

    const char *name;
    double first = 0;          // in the first round
    std::vector<double> later; // in the later rounds

    void add(int round, double value)
    {
        if (round == 0)
            first += value;
        else
            later.push_back(value);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 15;

    watch = new PaintWatch;
    app.installEventFilter(watch);

    auto *main = new MainWindow;
    main->show();
    timeUntilPainted([] {}, [main](QObject *object) { return object == main; });

    Series info("info window");
    Series configurations("configurations window");
    Series webLink("web link window");
    Series tabFirst("tab, diagram drawn the first time");
    Series tabAgain("tab, diagram drawn again");
    Series allTabs("nine other tabs, first visits");

    for (int round = 0; round < rounds; ++round) {
        info.add(round, timeUntilPainted([main] { press(main, "Command2"); }, windowOfKind<InfoWindow>()));
        auto *infoWindow = shownWindow<InfoWindow>();

        configurations.add(round, timeUntilPainted([infoWindow] { press(infoWindow, "Command1"); },
                                                   windowOfKind<ConfigurationsWindow>()));
        auto *configurationsWindow = shownWindow<ConfigurationsWindow>();
        auto *tabs = configurationsWindow->findChild<RowTabControl *>(QStringLiteral("SSTab1"));
        const auto diagram = [configurationsWindow](QObject *object) {
            auto *picture = qobject_cast<SvgPicture *>(object);
            return picture && configurationsWindow->isAncestorOf(picture);
        };
        double firstVisits = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tab == tabs->currentIndex())
                    continue;
                const double elapsed = timeUntilPainted([tabs, tab] { tabs->setCurrentIndex(tab); }, diagram);
                if (pass == 0)
                    firstVisits += elapsed;
                if (round > 0)
                    (pass == 0 ? tabFirst : tabAgain).later.push_back(elapsed);
            }
        }
        allTabs.add(round, firstVisits);

        webLink.add(round, timeUntilPainted([main] { press(main, "Command3"); }, windowOfKind<WebLinkWindow>()));

        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != main && !window->parentWidget())
                window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::printf("%-36s %12s %16s\n", "opening / switching", "first round", "later, median");
    for (const Series *series : {&info, &configurations, &webLink, &allTabs, &tabFirst, &tabAgain}) {
        if (series->first > 0)
            std::printf("%-36s %9.2f ms", series->name, series->first);
        else
            std::printf("%-36s %12s", series->name, "");
        std::printf(" %13.2f ms\n", series->later.empty() ? 0.0 : median(series->later));
    }
    std::printf("(%d rounds; the tab figures are per switch, the \"nine other tabs\" figure is a window's sum)\n",
                rounds);
    delete main;
    return 0;
}
