// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/windingform.h"

#include "logic/numbers.h"
#include "logic/windingrules.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

QString fieldCaption(WindingForm::Control input)
{
    switch (input) {
    case WindingForm::Control::PrimaryImpedance:
        return QCoreApplication::translate("WindingForm", "Primary Impedance (Antenna)");
    case WindingForm::Control::SecondaryImpedance:
        return QCoreApplication::translate("WindingForm", "Secondary Impedance (Feed Line)");
    case WindingForm::Control::Frequency:
        return QCoreApplication::translate("WindingForm", "Lowest Usable Frequency (mhz)");
    default:
        return {};
    }
}

double readField(const WindingForm &form, WindingForm::Control input)
{
    return blaming(input, [&] { return readNumber(form.text(input), form.numberLocale()); });
}

float alOrPrompt(WindingForm &form)
{
    const float al = form.currentAl();
    form.setShown(WindingForm::Control::ChooseCorePrompt, al == AlSentinel);
    return al;
}

void adviseOnIronPowder(WindingForm &form, double frequency, MaterialClass materialClass)
{
    if (ironPowderIsPoorAt(frequency, materialClass))
        form.setShown(WindingForm::Control::IronPowderNote, true);
}
