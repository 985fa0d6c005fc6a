// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/multifilar.h"

#include "logic/catalogue.h"
#include "logic/numbers.h"
#include "logic/windingform.h"
#include "logic/windingrules.h"

#include <QLocale>

namespace {
constexpr double MicrohenriesPerMillihenry = 1000;
} // namespace

WindingDesign computeMultifilarWinding(WindingForm &form)
{
    using enum WindingForm::Control;
    form.setShown(IronPowderNote, false);
    form.setShown(SecondaryCaption, false);

    const float al = alOrPrompt(form);
    const MaterialClass material = materialClassOf(form.selectedPosition());
    const QLocale locale = form.numberLocale();

    const double zs = readField(form, SecondaryImpedance);
    const double zp = readField(form, PrimaryImpedance);
    const double zm = squareRoot(multiply(zp, zs));
    const double xm = multiply(zm, ReactanceFactor);

    const double f = readField(form, Frequency);
    adviseOnIronPowder(form, f, material);

    const double lm = blaming(Frequency, [&] {
        const double microhenries = divide(xm, multiply(AngularFactor, f));
        return divide(microhenries, MicrohenriesPerMillihenry);
    });
    form.setShown(PrimaryInductance, false);

    // Iron-powder AL is per 100 turns in microhenries: the same rule as the
    // power computation, or an iron-powder winding gets a tenth of its inductance.
    const double nm = turnsFor(inAlUnit(lm, material), al, material);
    form.setText(PrimaryTurns, turnsText(nm, locale));

    // A second winding of zero reactance: nothing to wind.
    form.setText(SecondaryInductance, QStringLiteral("0"));
    form.setText(SecondaryTurns, QStringLiteral("0"));

    form.setText(Ratio, blaming(SecondaryImpedance, [&] { return ratioText(zp, zs, locale); }));
    form.setText(InductanceUnit, inductanceUnit(material));
    return {WindingDesign::Kind::Multifilar, form.selectedPosition(), al, material, zp, zs, f, nm};
}
