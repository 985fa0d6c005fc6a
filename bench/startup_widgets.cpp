// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for Wyndlet's main window: the bare window holding the same stock
// widgets (12 frameless line edits, 10 line edits, 4 plain-text edits, 5 push
// buttons and a list of 208 rows) at the same places, with the same texts and
// the same ones hidden, in Qt's default font and palette and with no logic.
// What Wyndlet takes beyond this is its own.

#include "firstframe.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

enum class Kind { Caption, Field, Notes, Button, List };

struct Widget
{
    Kind kind;
    int left, top, width, height;  // pixels, as the main window's twips round
    const char *text;
    bool visible;
};

constexpr Widget Widgets[] = {
    {Kind::Caption, 8, 8, 161, 25, "Primary Impedance (Antenna)", true},
    {Kind::Field, 192, 8, 41, 19, "450", true},
    {Kind::Caption, 8, 32, 169, 25, "Secondary Impedance (Feed Line)", true},
    {Kind::Field, 192, 32, 41, 19, "50", true},
    {Kind::Caption, 8, 56, 169, 17, "Lowest Usable Frequency (mhz)", true},
    {Kind::Field, 192, 56, 41, 19, "1.8", true},
    {Kind::Button, 192, 112, 113, 41, "Compute (POWER) Circuits", true},
    {Kind::Caption, 64, 216, 57, 25, "Inductance", true},
    {Kind::Field, 72, 152, 41, 19, "0", true},
    {Kind::Field, 72, 184, 41, 19, "0", true},
    {Kind::Caption, 136, 216, 33, 17, "Turns", true},
    {Kind::Field, 128, 152, 41, 19, "0", true},
    {Kind::Field, 128, 184, 41, 19, "0", true},
    {Kind::Caption, 272, 0, 57, 19, "CORE", true},
    {Kind::List, 256, 16, 81, 82, nullptr, true},
    {Kind::Field, 368, 22, 49, 19, "", true},
    {Kind::Caption, 344, 0, 97, 19, "CORE Al Value", true},
    {Kind::Caption, 8, 152, 49, 13, "Primary", true},
    {Kind::Caption, 8, 184, 57, 19, "Secondary", true},
    {Kind::Notes, 184, 168, 257, 17, "Round Number of turns to the nearest whole number", true},
    {Kind::Notes, 344, 48, 97, 65, "For Antenna \ntransformer, a lower \npermeability is \nrecommended\n", true},
    {Kind::Button, 16, 240, 113, 25, "Info and Specs", true},
    {Kind::Button, 144, 240, 49, 25, "Website", true},
    {Kind::Button, 208, 240, 41, 25, "Exit", true},
    {Kind::Caption, 152, 80, 105, 19, "CHOOSE CORE>>", false},
    {Kind::Caption, 8, 120, 41, 19, "Ratio", true},
    {Kind::Field, 72, 120, 41, 19, "", true},
    {Kind::Button, 312, 112, 129, 41, "Compute (MULTIFILAR) Antennas", true},
    {Kind::Field, 32, 104, 33, 19, "Text23", false},
    {Kind::Caption, 59, 203, 65, 13, "", true},
    {Kind::Notes, 8, 72, 137, 33, "T cores not best \nunder 4 mhz\n", false},
    {Kind::Notes, 264, 200, 169, 89,
     "Number of turns is for bifilar.The \nnumber of turns may be divided by \nthe number of pairs of wire. \n"
     "Example 15 turns with quintufilar \nwindings ( approx 3 pairs) equals \n15/3 or 5 turns\n",
     true},
};

QWidget *create(const Widget &widget, QWidget *window)
{
    const QString text = QString::fromLatin1(widget.text);
    switch (widget.kind) {
    case Kind::Caption: {
        auto *caption = new QLineEdit(text, window);
        caption->setFrame(false);
        return caption;
    }
    case Kind::Field:
        return new QLineEdit(text, window);
    case Kind::Notes:
        return new QPlainTextEdit(text, window);
    case Kind::Button:
        return new QPushButton(text, window);
    case Kind::List: {
        auto *list = new QListWidget(window);
        // Names as long as the cores' ("FT 240 43").
        QStringList rows;
        for (int row = 1; row <= 208; ++row)
            rows << QStringLiteral("CT %1 43").arg(row);
        list->addItems(rows);
        return list;
    }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char *argv[])
{
    const double mainMs = millisecondsSinceStart();
    QApplication app(argc, argv);
    const double applicationMs = millisecondsSinceStart();
    QApplication::setApplicationName(QStringLiteral("Widgets"));

    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Widgets"));
    window->resize(455, 291);
    for (const Widget &widget : Widgets) {
        QWidget *child = create(widget, window);
        child->setGeometry(widget.left, widget.top, widget.width, widget.height);
        child->setVisible(widget.visible);
    }
    new FirstFrameReport(window, mainMs, applicationMs, millisecondsSinceStart());
    window->show();
    const int status = QApplication::exec();
    delete window;
    return status;
}
