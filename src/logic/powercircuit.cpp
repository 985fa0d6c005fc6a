#include "logic/powercircuit.h"

#include "logic/numbers.h"
#include "logic/windingrules.h"
#include "logic/windingform.h"

#include <QLocale>

namespace {
constexpr double KilohertzPerMegahertz = 1000;
} // namespace

void computePowerCircuit(WindingForm &form)
{
    using F = WindingForm;
    form.setVisible(F::SecondaryCaption, true);
    form.setVisible(F::IronPowderNote, false);
    form.setVisible(F::PermeabilityNote, false);
    form.setVisible(F::PrimaryInductance, true);

    const float al = form.currentAl();
    form.setVisible(F::ChooseCorePrompt, al == AlSentinel);

    // The position alone decides the rules; -1 (no core chosen) counts as ferrite.
    const MaterialClass material = materialClassOf(form.selectedPosition());
    const QLocale locale = form.numberLocale();

    const double zp = readField(form, F::PrimaryImpedance);
    const double xp = blaming(F::PrimaryImpedance, [&] { return multiply(ReactanceFactor, zp); });
    const double f = readField(form, F::Frequency);
    const double fk = blaming(F::Frequency, [&] { return multiply(KilohertzPerMegahertz, f); });
    const double zs = readField(form, F::SecondaryImpedance);
    const double xs = blaming(F::SecondaryImpedance, [&] { return multiply(ReactanceFactor, zs); });

    // With the frequency in kHz the quotient is in millihenries.
    auto inductance = [&](double reactance) {
        return blaming(F::Frequency, [&] { return divide(reactance, multiply(AngularFactor, fk)); });
    };

    double lp = inductance(xp);
    if (!(f > IronPowderFrequencyLimit) && material == MaterialClass::IronPowder)
        form.setVisible(F::IronPowderNote, true);
    lp = inAlUnit(lp, material);
    form.setText(F::PrimaryInductance, inductanceText(lp, locale));
    const double np = turnsFor(lp, al, material);
    form.setText(F::InductanceUnit, inductanceUnit(material));
    form.setText(F::PrimaryTurns, turnsText(np, locale));

    const double ls = inAlUnit(inductance(xs), material);
    form.setText(F::SecondaryInductance, inductanceText(ls, locale));
    const double ns = turnsFor(ls, al, material);
    form.setText(F::SecondaryTurns, turnsText(ns, locale));

    form.setText(F::Ratio, blaming(F::SecondaryImpedance, [&] { return ratioText(zp, zs, locale); }));
}
