#include "windows/mainwindow.h"

#include "windows/frame/handlerrunner.h"
#include "logic/numbers.h"
#include "windows/frame/twips.h"
#include "windows/frame/windowframe.h"
#include "windows/frame/secondarywindows.h"
#include "windows/widgets/wrappingbutton.h"
#include "logic/multifilar.h"
#include "logic/powercircuit.h"
#include "logic/catalogue.h"
#include "logic/coreselection.h"
#include "windows/infowindow.h"
#include "windows/weblinkwindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <array>

namespace {

// The frame settings this window records.
constexpr SkinSettings Skin = {false, BorderStyle::Sizable, "Current"};

enum class Kind {
    Caption,         // a borderless text box on the window's colour that reads as a label
    CentredCaption,
    Notes,           // a borderless multi-line text box that reads as a note
    CentredNotes,
    Field,           // a text box with a border and the default text-field colours
    Button,
    List,
};

enum class Ink { Default, Blue, Red, Black, RedBold };

struct ControlDefinition
{
    const char *name;
    Kind kind;
    const char *text;
    int left, top, width, height;  // twips
    Ink ink;
    bool visible;
};

// The controls in Tab order. The design names the controls Text1 to Text27;
// the handlers and the tests find them by those names.
constexpr ControlDefinition Controls[] = {
    {"Text1", Kind::Caption, QT_TRANSLATE_NOOP("MainWindow", "Primary Impedance (Antenna)"), 120, 120, 2415, 375, Ink::Blue, true},
    {"Text2", Kind::Field, nullptr, 2880, 120, 615, 285, Ink::Default, true},
    {"Text3", Kind::Caption, QT_TRANSLATE_NOOP("MainWindow", "Secondary Impedance (Feed Line)"), 120, 480, 2535, 375, Ink::Blue, true},
    {"Text4", Kind::Field, nullptr, 2880, 480, 615, 285, Ink::Default, true},
    {"Text5", Kind::Caption, QT_TRANSLATE_NOOP("MainWindow", "Lowest Usable Frequency (mhz)"), 120, 840, 2535, 255, Ink::Blue, true},
    {"Text6", Kind::Field, nullptr, 2880, 840, 615, 285, Ink::Default, true},
    {"Command1", Kind::Button, QT_TRANSLATE_NOOP("MainWindow", "Compute (POWER) Circuits"), 2880, 1680, 1695, 615, Ink::Default, true},
    {"Text7", Kind::Caption, QT_TRANSLATE_NOOP("MainWindow", "Inductance"), 960, 3240, 855, 375, Ink::Default, true},
    {"Text9", Kind::Field, "0", 1080, 2280, 615, 285, Ink::Default, true},
    {"Text10", Kind::Field, "0", 1080, 2760, 615, 285, Ink::Default, true},
    {"Text11", Kind::Caption, QT_TRANSLATE_NOOP("MainWindow", "Turns"), 2040, 3240, 495, 255, Ink::Default, true},
    {"Text8", Kind::Field, "0", 1920, 2280, 615, 285, Ink::Default, true},
    {"Text12", Kind::Field, "0", 1920, 2760, 615, 285, Ink::Default, true},
    {"Text13", Kind::CentredCaption, QT_TRANSLATE_NOOP("MainWindow", "CORE"), 4080, 0, 855, 285, Ink::Blue, true},
    {"List1", Kind::List, nullptr, 3840, 240, 1215, 1230, Ink::Default, true},
    {"Text15", Kind::Field, "", 5520, 330, 735, 285, Ink::Default, true},
    {"Text16", Kind::CentredCaption, QT_TRANSLATE_NOOP("MainWindow", "CORE Al Value"), 5160, 0, 1455, 285, Ink::Black, true},
    {"Text14", Kind::Caption, QT_TRANSLATE_NOOP("MainWindow", "Primary"), 120, 2280, 735, 195, Ink::Blue, true},
    {"Text17", Kind::Caption, QT_TRANSLATE_NOOP("MainWindow", "Secondary"), 120, 2760, 855, 285, Ink::Blue, true},
    {"Text18", Kind::Notes, QT_TRANSLATE_NOOP("MainWindow", "Round Number of turns to the nearest whole number"), 2760, 2520, 3855, 255, Ink::Default, true},
    {"Text19", Kind::CentredNotes, QT_TRANSLATE_NOOP("MainWindow", "For Antenna \ntransformer, a lower \npermeability is \nrecommended\n"), 5160, 720, 1455, 975, Ink::Red, true},
    {"Command2", Kind::Button, QT_TRANSLATE_NOOP("MainWindow", "Info and Specs"), 240, 3600, 1695, 375, Ink::Default, true},
    {"Command3", Kind::Button, QT_TRANSLATE_NOOP("MainWindow", "Website"), 2160, 3600, 735, 375, Ink::Default, true},
    {"Command4", Kind::Button, QT_TRANSLATE_NOOP("MainWindow", "Exit"), 3120, 3600, 615, 375, Ink::Default, true},
    {"Text20", Kind::Caption, QT_TRANSLATE_NOOP("MainWindow", "CHOOSE CORE>>"), 2280, 1200, 1575, 285, Ink::RedBold, true},
    {"Text21", Kind::Caption, QT_TRANSLATE_NOOP("MainWindow", "Ratio"), 120, 1800, 615, 285, Ink::Blue, true},
    {"Text22", Kind::Field, "", 1080, 1800, 615, 285, Ink::Default, true},
    {"Command5", Kind::Button, QT_TRANSLATE_NOOP("MainWindow", "Compute (MULTIFILAR) Antennas"), 4680, 1680, 1935, 615, Ink::Default, true},
    {"Text23", Kind::Field, "Text23", 480, 1560, 495, 285, Ink::Default, false},
    {"Text24", Kind::CentredCaption, "", 885, 3040, 975, 195, Ink::Default, true},
    {"Text25", Kind::CentredNotes, QT_TRANSLATE_NOOP("MainWindow", "T cores not best \nunder 4 mhz\n"), 120, 1080, 2055, 495, Ink::Red, false},
    {"Text27", Kind::Notes, QT_TRANSLATE_NOOP("MainWindow", "Number of turns is for bifilar.The \nnumber of turns may be divided by \nthe number of pairs of wire. \nExample 15 turns with quintufilar \nwindings ( approx 3 pairs) equals \n15/3 or 5 turns\n"), 3960, 3000, 2535, 1335, Ink::Default, true},
};

// What each field and the list hold, for screen readers: their captions are
// separate boxes, so they carry their own names. Captions, notes and buttons are
// named by their text.
struct AccessibleName
{
    const char *control;
    const char *name;
};
constexpr AccessibleName AccessibleNames[] = {
    {"Text2", QT_TRANSLATE_NOOP("MainWindow", "Primary Impedance (Antenna)")},
    {"Text4", QT_TRANSLATE_NOOP("MainWindow", "Secondary Impedance (Feed Line)")},
    {"Text6", QT_TRANSLATE_NOOP("MainWindow", "Lowest Usable Frequency (mhz)")},
    {"Text9", QT_TRANSLATE_NOOP("MainWindow", "Primary inductance")},
    {"Text8", QT_TRANSLATE_NOOP("MainWindow", "Primary turns")},
    {"Text10", QT_TRANSLATE_NOOP("MainWindow", "Secondary inductance")},
    {"Text12", QT_TRANSLATE_NOOP("MainWindow", "Secondary turns")},
    {"Text22", QT_TRANSLATE_NOOP("MainWindow", "Ratio")},
    {"Text24", QT_TRANSLATE_NOOP("MainWindow", "Inductance unit")},
    {"Text15", QT_TRANSLATE_NOOP("MainWindow", "Core AL value")},
    {"Text23", QT_TRANSLATE_NOOP("MainWindow", "Core list position")},
    {"List1", QT_TRANSLATE_NOOP("MainWindow", "Core")},
};

// The controls that the handlers reach, in the order of WindingForm::Control.
constexpr std::array FormControlNames = {
    "Text2", "Text4", "Text6", "Text8", "Text9", "Text10", "Text12", "Text17",
    "Text22", "Text24", "Text15", "Text23", "Text19", "Text25", "Text20",
};
static_assert(FormControlNames.size() == WindingForm::ChooseCorePrompt + 1);

// The inputs start with the design's defaults, written in the user's notation.
struct DefaultInput
{
    const char *name;
    double value;
};
constexpr DefaultInput DefaultInputs[] = {
    {"Text2", 450},
    {"Text4", 50},
    {"Text6", 1.8},
};

QColor inkColour(Ink ink, const QPalette &palette)
{
    switch (ink) {
    case Ink::Blue: return blueInk();
    case Ink::Red:
    case Ink::RedBold: return redInk();
    case Ink::Black: return Qt::black;
    case Ink::Default: break;
    }
    return palette.color(QPalette::WindowText);
}

QLineEdit *createCaption(const ControlDefinition &definition, Qt::Alignment alignment, QWidget *window)
{
    auto *caption = new QLineEdit(window);
    caption->setFrame(false);
    caption->setAlignment(alignment | Qt::AlignTop);
    caption->setTextMargins(0, 0, 0, 0);
    // Captions take typing when clicked, but Tab goes from input to input.
    caption->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::Base, window->palette().color(QPalette::Window));
    palette.setColor(QPalette::Text, inkColour(definition.ink, window->palette()));
    caption->setPalette(palette);
    if (definition.ink == Ink::RedBold) {
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
    }
    caption->setText(MainWindow::tr(definition.text));
    caption->setAccessibleName(caption->text());
    return caption;
}

QPlainTextEdit *createNotes(const ControlDefinition &definition, Qt::Alignment alignment, QWidget *window)
{
    auto *notes = new QPlainTextEdit(window);
    notes->setFrameShape(QFrame::NoFrame);
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notes->setFocusPolicy(Qt::ClickFocus);
    notes->document()->setDocumentMargin(1);
    QTextOption option = notes->document()->defaultTextOption();
    option.setAlignment(alignment);
    notes->document()->setDefaultTextOption(option);
    QPalette palette = notes->palette();
    palette.setColor(QPalette::Base, window->palette().color(QPalette::Window));
    palette.setColor(QPalette::Text, inkColour(definition.ink, window->palette()));
    notes->setPalette(palette);
    notes->setPlainText(MainWindow::tr(definition.text));
    notes->setAccessibleName(notes->toPlainText().simplified());
    return notes;
}

QWidget *createControl(const ControlDefinition &definition, QWidget *window)
{
    switch (definition.kind) {
    case Kind::Caption:
        return createCaption(definition, Qt::AlignLeft, window);
    case Kind::CentredCaption:
        return createCaption(definition, Qt::AlignHCenter, window);
    case Kind::Notes:
        return createNotes(definition, Qt::AlignLeft, window);
    case Kind::CentredNotes:
        return createNotes(definition, Qt::AlignHCenter, window);
    case Kind::Field: {
        auto *field = new QLineEdit(window);
        if (definition.text)
            field->setText(QString::fromLatin1(definition.text));
        return field;
    }
    case Kind::Button:
        return new WrappingButton(MainWindow::tr(definition.text), window);
    case Kind::List: {
        auto *list = new QListWidget(window);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSortingEnabled(false);
        // Every row is one short name: no need to measure 208 rows one by one.
        list->setUniformItemSizes(true);
        return list;
    }
    }
    return nullptr;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setPalette(peachPalette());
    applyWindowFrame(this, tr("Wyndlet"), twipsSize(6825, 4365), Skin);
    createControls();
    connectHandlers();
    load();
}

void MainWindow::createControls()
{
    QWidget *previous = nullptr;
    for (const ControlDefinition &definition : Controls) {
        QWidget *widget = createControl(definition, this);
        widget->setObjectName(QLatin1StringView(definition.name));
        widget->setGeometry(twipsRect(definition.left, definition.top, definition.width, definition.height));
        widget->setVisible(definition.visible);
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
    for (const AccessibleName &accessible : AccessibleNames)
        findChild<QWidget *>(QLatin1StringView(accessible.control))->setAccessibleName(tr(accessible.name));
    for (const DefaultInput &input : DefaultInputs)
        findChild<QLineEdit *>(QLatin1StringView(input.name))->setText(formatDouble(input.value, numberLocale()));
    m_coreList = findChild<QListWidget *>(QStringLiteral("List1"));
}

void MainWindow::connectHandlers()
{
    connect(m_coreList, &QListWidget::itemSelectionChanged, this,
            [this] { runHandler(this, [this] { selectCore(*this); }); });
    connect(findChild<QPushButton *>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { runHandler(this, [this] { computePowerCircuit(*this); }); });
    connect(findChild<QPushButton *>(QStringLiteral("Command5")), &QPushButton::clicked, this,
            [this] { runHandler(this, [this] { computeMultifilarWinding(*this); }); });
    connect(findChild<QPushButton *>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &showSecondaryWindow<InfoWindow>);
    connect(findChild<QPushButton *>(QStringLiteral("Command3")), &QPushButton::clicked, this,
            &showSecondaryWindow<WebLinkWindow>);
    connect(findChild<QPushButton *>(QStringLiteral("Command4")), &QPushButton::clicked, this,
            &endProgram);
}

void MainWindow::load()
{
    QStringList names;
    names.reserve(qsizetype(CoreCatalogue.size()));
    for (const CoreEntry &core : CoreCatalogue)
        names.append(core.name);
    m_coreList->addItems(names);
    control(ChooseCorePrompt)->hide();
    m_currentAl = AlSentinel;
}

QWidget *MainWindow::control(Control control) const
{
    return findChild<QWidget *>(QLatin1StringView(FormControlNames[size_t(control)]));
}

QLineEdit *MainWindow::lineEdit(Control control) const
{
    return qobject_cast<QLineEdit *>(this->control(control));
}

QString MainWindow::text(Control control) const
{
    return lineEdit(control)->text();
}

void MainWindow::setText(Control control, const QString &text)
{
    QLineEdit *edit = lineEdit(control);
    edit->setText(text);
    // A result wider than its box shows its leading digits, and all of it on hover.
    edit->setCursorPosition(0);
    const bool fits = edit->fontMetrics().horizontalAdvance(text) <= edit->contentsRect().width() - 4;
    edit->setToolTip(fits ? QString() : text);
}

void MainWindow::setVisible(Control control, bool visible)
{
    this->control(control)->setVisible(visible);
}

void MainWindow::setAlValueRed(bool red)
{
    QLineEdit *alValue = lineEdit(AlValue);
    QPalette palette = alValue->palette();
    palette.setColor(QPalette::Text, red ? redInk() : this->palette().color(QPalette::WindowText));
    alValue->setPalette(palette);
}

qint16 MainWindow::selectedPosition() const
{
    const QModelIndexList selected = m_coreList->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? qint16(-1) : qint16(selected.first().row());
}

float MainWindow::currentAl() const
{
    return m_currentAl;
}

void MainWindow::setCurrentAl(float al)
{
    m_currentAl = al;
}

QLocale MainWindow::numberLocale() const
{
    return locale();
}
