// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "logic/calcfailure.h"

#include <QString>

class QLocale;
enum class MaterialClass;

// The main window as its handlers see it: they read and write its controls
// directly, one step after another, so that a failing step leaves exactly what
// the earlier steps wrote. The window implements it; tests fake it.
class WindingForm
{
public:
    enum class Control {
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
    static constexpr int ControlCount = int(Control::ChooseCorePrompt) + 1;

    virtual ~WindingForm() = default;

    virtual QString text(Control control) const = 0;
    virtual void setText(Control control, const QString &text) = 0;
    virtual void setShown(Control control, bool shown) = 0;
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

// The caption of an input field, as the window shows it beside the field and
// as a failure report names it.
QString fieldCaption(WindingForm::Control input);

// readNumber on an input field; a failure names the field.
double readField(const WindingForm &form, WindingForm::Control input);

// The current AL, with the choose-core prompt shown while no core has been chosen.
float alOrPrompt(WindingForm &form);

// Shows the iron-powder note when the core is iron powder and the frequency is
// too low for it; never hides it.
void adviseOnIronPowder(WindingForm &form, double frequency, MaterialClass materialClass);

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
