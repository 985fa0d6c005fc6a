// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/powercircuit.h"

#include "logic/catalogue.h"
#include "logic/numbers.h"
#include "logic/windingform.h"
#include "logic/windingrules.h"

#include <QLocale>

namespace {
constexpr double KilohertzPerMegahertz = 1000;
} // namespace

WindingDesign computePowerCircuit(WindingForm &form)
{
    using enum WindingForm::Control;
    form.setShown(SecondaryCaption, true);
    form.setShown(IronPowderNote, false);
    form.setShown(PermeabilityNote, false);
    form.setShown(PrimaryInductance, true);

    const float al = alOrPrompt(form);
    // No core chosen (-1) counts as ferrite.
    const MaterialClass material = materialClassOf(form.selectedPosition());
    const QLocale locale = form.numberLocale();

    const double zp = readField(form, PrimaryImpedance);
    const double xp = blaming(PrimaryImpedance, [&] { return multiply(ReactanceFactor, zp); });
    const double f = readField(form, Frequency);
    const double fk = blaming(Frequency, [&] { return multiply(KilohertzPerMegahertz, f); });
    const double zs = readField(form, SecondaryImpedance);
    const double xs = blaming(SecondaryImpedance, [&] { return multiply(ReactanceFactor, zs); });

    // With the frequency in kHz the quotient is in millihenries.
    auto inductance = [&](double reactance) {
        return blaming(Frequency, [&] { return divide(reactance, multiply(AngularFactor, fk)); });
    };

    double lp = inductance(xp);
    adviseOnIronPowder(form, f, material);
    lp = inAlUnit(lp, material);
    form.setText(PrimaryInductance, inductanceText(lp, locale));
    const double np = turnsFor(lp, al, material);
    form.setText(InductanceUnit, inductanceUnit(material));
    form.setText(PrimaryTurns, turnsText(np, locale));

    const double ls = inAlUnit(inductance(xs), material);
    form.setText(SecondaryInductance, inductanceText(ls, locale));
    const double ns = turnsFor(ls, al, material);
    form.setText(SecondaryTurns, turnsText(ns, locale));

    form.setText(Ratio, blaming(SecondaryImpedance, [&] { return ratioText(zp, zs, locale); }));
    return {WindingDesign::Kind::Power, form.selectedPosition(), al, material, zp, zs, f, np, ns};
}
