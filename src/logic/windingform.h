#pragma once

#include "logic/calcfailure.h"

#include <QString>

class QLocale;

// The main window as its handlers see it: they read and write its controls
// directly, one step after another, so that a failing step leaves exactly what
// the earlier steps wrote. The window implements it; tests fake it.
class WindingForm
{
public:
    enum Control {
        PrimaryImpedance,     // input, ohms
        SecondaryImpedance,   // input, ohms
        Frequency,            // input, lowest usable frequency in MHz
        PrimaryTurns,
        PrimaryInductance,
        SecondaryInductance,
        SecondaryTurns,
        SecondaryCaption,
        Ratio,
        InductanceUnit,
        AlValue,
        ListPosition,         // hidden, written by core selection only
        PermeabilityNote,     // a lower permeability is recommended for antennas
        IronPowderNote,       // iron-powder cores are not best under 4 MHz
        ChooseCorePrompt,
    };

    virtual ~WindingForm() = default;

    virtual QString text(Control control) const = 0;
    virtual void setText(Control control, const QString &text) = 0;
    virtual void setVisible(Control control, bool visible) = 0;
    // The AL value in red, or in the window-text colour.
    virtual void setAlValueRed(bool red) = 0;

    // The selected list position, -1 while nothing is selected.
    virtual qint16 selectedPosition() const = 0;

    // The window's one state variable: the AL of the selected core.
    virtual float currentAl() const = 0;
    virtual void setCurrentAl(float al) = 0;

    // The user's locale, whose decimal separator every number uses.
    virtual QLocale numberLocale() const = 0;
};

// The current AL until a core is chosen; compared exactly, in single precision.
inline constexpr float AlSentinel = 0.1f;

// A frequency at or below this many MHz makes iron powder a poor choice.
inline constexpr double IronPowderFrequencyLimit = 4;

// The caption of an input field, to name it in a failure report.
QString fieldCaption(WindingForm::Control input);

// readNumber on an input field; a failure names the field.
double readField(const WindingForm &form, WindingForm::Control input);

// Runs one step whose failure is owed to an input field, so that the report
// names the field.
template <typename Step>
auto blaming(WindingForm::Control input, Step step)
{
    try {
        return step();
    } catch (const CalcFailure &failure) {
        throw failure.inField(fieldCaption(input));
    }
}
