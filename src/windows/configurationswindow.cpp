// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/configurationswindow.h"

#include "windows/frame/twips.h"
#include "windows/frame/windowframe.h"
#include "windows/widgets/rowtabcontrol.h"
#include "windows/widgets/svgpicture.h"

#include <QPlainTextEdit>

#include <cmath>

namespace {

// The frame settings this window records.
constexpr SkinSettings Skin = {true, BorderStyle::Sizable, "Formpic"};

struct Tab
{
    const char *caption;   // the impedance ratio from a 50-ohm side
    double ratio;          // the same, as Zp/Zs
    const char *picture;
    const char *diagram;
    int left, top, width, height;  // twips, within the tab control
};

constexpr Tab Tabs[] = {
    {"12:1", 12, "Picture1", "12-1", 360, 1680, 7560, 4560},
    {"6.25:1", 6.25, "Picture2", "6_25-1", 360, 1560, 7575, 4695},
    {"6:1", 6, "Picture3", "6-1", 360, 1800, 7575, 4575},
    {"4:1", 4, "Picture4", "4-1", 600, 1800, 7215, 4575},
    {"2.25:1", 2.25, "Picture5", "2_25-1", 360, 1680, 7575, 4575},
    {"2:1", 2, "Picture6", "2-1", 360, 1680, 7575, 4575},
    {"1.56:1", 1.56, "Picture7", "1_56-1", 360, 1680, 7575, 4575},
    {"1:1.33", 1 / 1.33, "Picture8", "1-1_33", 360, 1680, 7575, 4575},
    {"1:1.56", 1 / 1.56, "Picture9", "1-1_56", 360, 1680, 7575, 4575},
    {"1:2.25", 1 / 2.25, "Picture10", "1-2_25", 360, 1800, 7455, 4575},
};

// A design ratio this close to a configuration's, in percent, is wound as it.
constexpr double SameRatioPercent = 1;

QString diagramResource(const Tab &tab)
{
    return QStringLiteral(":/diagrams/%1.svg").arg(QLatin1StringView(tab.diagram));
}

constexpr int OpeningTab = 2;  // "6:1"

// The build notes over the 12:1 diagram: the unun on the left, the balun on the right.
struct BuildNote
{
    const char *name;
    const char *accessibleName;
    const char *text;
    int left, top, width, height;
};

constexpr BuildNote BuildNotes[] = {
    {"Text1", QT_TRANSLATE_NOOP("ConfigurationsWindow", "Unun build notes"), QT_TRANSLATE_NOOP("ConfigurationsWindow", "1.5 OD   Ferrite    Perm 250  \nWire 7-8 #14awg  others #16\n5 quintufilar turns\n"),
     360, 840, 2295, 765},
    {"Text2", QT_TRANSLATE_NOOP("ConfigurationsWindow", "Balun build notes"), QT_TRANSLATE_NOOP("ConfigurationsWindow", "3 x 2.4OD Ferrite Perm 250\n#16 Wire\n8 bifilar turns on each core\n"),
     4920, 840, 2415, 735},
};

} // namespace

std::optional<WiringDiagram> wiringDiagramForRatio(double ratio)
{
    for (const Tab &tab : Tabs) {
        if (std::abs(ratio - tab.ratio) <= tab.ratio * SameRatioPercent / 100)
            return WiringDiagram{QString::fromLatin1(tab.caption), diagramResource(tab)};
    }
    return std::nullopt;
}

ConfigurationsWindow::ConfigurationsWindow(QWidget *parent)
    : QWidget(parent)
{
    applyWindowFrame(this, tr("Wyndlet"), twipsSize(8475, 6720), Skin);

    // 520 hundredths of a millimetre make a row of tabs 20 pixels high.
    auto *tabs = new RowTabControl(5, 20, this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->setAccessibleName(tr("Configurations"));
    tabs->setGeometry(twipsRect(0, 120, 8355, 6495));

    QWidget *previous = tabs;
    for (const Tab &tab : Tabs) {
        const int index = tabs->addTab(QString::fromLatin1(tab.caption));
        auto *picture = new SvgPicture(diagramResource(tab));
        picture->setObjectName(QLatin1StringView(tab.picture));
        picture->setAccessibleName(tr("Wiring diagram %1").arg(QLatin1StringView(tab.caption)));
        tabs->addControl(index, picture, twipsRect(tab.left, tab.top, tab.width, tab.height));
        setTabOrder(previous, picture);
        previous = picture;
    }
    for (const BuildNote &definition : BuildNotes) {
        auto *note = new QPlainTextEdit;
        note->setObjectName(QLatin1StringView(definition.name));
        note->setAccessibleName(tr(definition.accessibleName));
        note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        note->document()->setDocumentMargin(1);
        note->setPlainText(tr(definition.text));
        tabs->addControl(0, note, twipsRect(definition.left, definition.top, definition.width, definition.height));
        setTabOrder(previous, note);
        previous = note;
    }
    tabs->setCurrentIndex(OpeningTab);
}
