// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/infowindow.h"

#include "windows/frame/twips.h"
#include "windows/frame/windowframe.h"
#include "windows/frame/secondarywindows.h"
#include "windows/widgets/wrappingbutton.h"
#include "windows/configurationswindow.h"
#include "windows/widgets/svgpicture.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The frame settings this window records.
constexpr SkinSettings Skin = {false, BorderStyle::Sizable, "INFO2"};

// The core materials and their frequency ranges. The columns are lined up with
// blanks for a proportional font, so they line up only roughly; the blanks at
// line ends belong to the text.
const char *const MaterialTable[] = {
    QT_TRANSLATE_NOOP("InfoWindow", "IRON CORE    ( T cores)                          Frequency Range"),
    QT_TRANSLATE_NOOP("InfoWindow", "                   Type 3    ( Gray )                    .05    to      .5    MHZ"),
    QT_TRANSLATE_NOOP("InfoWindow", "                            15  ( Red & White )        .1      to     2.0"),
    QT_TRANSLATE_NOOP("InfoWindow", "                            1    ( Blue )                     .5      to     5.0"),
    QT_TRANSLATE_NOOP("InfoWindow", "                            2    ( Red )                    2.5     to    30.0"),
    QT_TRANSLATE_NOOP("InfoWindow", "                            6    ( Yellow )               10.0    to     50.0"),
    QT_TRANSLATE_NOOP("InfoWindow", "                            10  ( Black )                 30.0    to    100.0 "),
    QT_TRANSLATE_NOOP("InfoWindow", "                            12  ( Green & White )  50.0    to    200.0"),
    QT_TRANSLATE_NOOP("InfoWindow", "                            0    ( Tan )                  100.0   to    300.0"),
    "                                                                                          ", // 90 blanks
    QT_TRANSLATE_NOOP("InfoWindow", "FERRITE             Type 33                      1 khz    to     1 mhz"),
    QT_TRANSLATE_NOOP("InfoWindow", "                                    43                       1 khz   to    50 mhz"),
    QT_TRANSLATE_NOOP("InfoWindow", "                                    61                      .2 mhz   to   15 mhz"),
    QT_TRANSLATE_NOOP("InfoWindow", "                                    63                      15mhz   to    25 mhz"),
    QT_TRANSLATE_NOOP("InfoWindow", "                                    67                      10 mhz  to    80 mhz  "),
    QT_TRANSLATE_NOOP("InfoWindow", "                                    68                      80 mhz  to   180 mhz "),
    QT_TRANSLATE_NOOP("InfoWindow", "                                    73                      1  mhz   to     50 mhz"),
    QT_TRANSLATE_NOOP("InfoWindow", "                                    77                      1 khz     to       1 mhz"),
    QT_TRANSLATE_NOOP("InfoWindow", "                                    F                        for power conversion"),
    QT_TRANSLATE_NOOP("InfoWindow", "                                    J/75                   1 khz to 1 mhz low level"),
    QT_TRANSLATE_NOOP("InfoWindow", "                                    K                        1 mhz     to      50 mhz"),
    QT_TRANSLATE_NOOP("InfoWindow", "                                    W                      100 khz to 1 mhz filters"),
    QT_TRANSLATE_NOOP("InfoWindow", "                                    H                       freq attenuation under 200 khz"),
};

struct Note
{
    const char *name;
    const char *text;
    int left, top, width, height;  // twips, on the picture
    Qt::Alignment alignment;
};

// The notes over the connection sketch: the two upper sketches (separate
// windings) are not recommended, the two lower ones (joined windings) are the
// multifilar way for antennas.
constexpr Note Notes[] = {
    {"Text3", QT_TRANSLATE_NOOP("InfoWindow", "NOT"), 600, 120, 975, 285, Qt::AlignHCenter},
    {"Text4", QT_TRANSLATE_NOOP("InfoWindow", "Recommended"), 300, 1200, 1815, 375, Qt::AlignLeft},
    {"Text5", QT_TRANSLATE_NOOP("InfoWindow", "USE"), 840, 2160, 615, 285, Qt::AlignLeft},
    {"Text6", QT_TRANSLATE_NOOP("InfoWindow", "MULTIFILAR"), 360, 2520, 1575, 375, Qt::AlignLeft},
    {"Text7", QT_TRANSLATE_NOOP("InfoWindow", "FOR"), 840, 3600, 615, 285, Qt::AlignLeft},
    {"Text8", QT_TRANSLATE_NOOP("InfoWindow", "ANTENNAS"), 480, 3840, 1455, 285, Qt::AlignLeft},
};

QString materialTable()
{
    QString text;
    for (const char *line : MaterialTable)
        text += InfoWindow::tr(line) + u'\n';
    return text;
}

QLineEdit *createCaptionBox(const QString &text, QWidget *parent)
{
    auto *caption = new QLineEdit(text, parent);
    caption->setFrame(false);
    caption->setTextMargins(0, 0, 0, 0);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption->setCursorPosition(0);
    caption->setAccessibleName(text);
    return caption;
}

} // namespace

InfoWindow::InfoWindow(QWidget *parent)
    : QWidget(parent)
{
    setPalette(peachPalette());
    applyWindowFrame(this, tr("INFO"), twipsSize(7620, 5220), Skin);

    auto *table = new QPlainTextEdit(this);
    table->setObjectName(QStringLiteral("Text1"));
    table->setGeometry(twipsRect(120, 200, 5055, 4575));
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setLineWrapMode(QPlainTextEdit::NoWrap);
    table->document()->setDocumentMargin(1);
    QPalette tablePalette = table->palette();
    tablePalette.setColor(QPalette::Base, peach());
    table->setPalette(tablePalette);
    table->setPlainText(materialTable());
    table->setAccessibleName(tr("Core materials and their frequency ranges"));

    auto *sketch = new SvgPicture(QStringLiteral(":/diagrams/connection-sketch.svg"), this);
    sketch->setObjectName(QStringLiteral("Picture1"));
    sketch->setGeometry(twipsRect(5520, 30, 2055, 4815));
    sketch->setAccessibleName(tr("Connections of an antenna transformer to a coaxial feed line"));

    QLineEdit *caption = createCaptionBox(tr("Current balun configurations^ "), this);
    caption->setObjectName(QStringLiteral("Text2"));
    caption->setGeometry(twipsRect(5520, 4920, 2175, 285));
    QPalette captionPalette = caption->palette();
    captionPalette.setColor(QPalette::Base, peach());
    caption->setPalette(captionPalette);

    auto *configurations = new WrappingButton(tr("MULTIFILAR Baluns and Ununs Configurations"), this);
    configurations->setObjectName(QStringLiteral("Command1"));
    configurations->setGeometry(twipsRect(120, 4920, 4935, 255));
    connect(configurations, &QPushButton::clicked, this, &showSecondaryWindow<ConfigurationsWindow>);

    QWidget *previous = configurations;
    setTabOrder(table, sketch);
    setTabOrder(sketch, caption);
    setTabOrder(caption, configurations);
    const QPoint inside = sketch->contentsRect().topLeft();
    for (const Note &definition : Notes) {
        QLineEdit *note = createCaptionBox(tr(definition.text), sketch);
        note->setObjectName(QLatin1StringView(definition.name));
        note->setGeometry(twipsRect(definition.left, definition.top, definition.width, definition.height)
                                  .translated(inside));
        note->setAlignment(definition.alignment | Qt::AlignTop);
        note->setFont(noteFont());
        QPalette notePalette = note->palette();
        notePalette.setColor(QPalette::Text, redInk());
        note->setPalette(notePalette);
        setTabOrder(previous, note);
        previous = note;
    }

    // The material table is first in the Tab order: it has the focus on opening.
    table->setFocus();
}
