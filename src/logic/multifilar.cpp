#include "logic/multifilar.h"

#include "logic/numbers.h"
#include "logic/windingrules.h"
#include "logic/windingform.h"

#include <QLocale>

namespace {
constexpr double MicrohenriesPerMillihenry = 1000;
} // namespace

void computeMultifilarWinding(WindingForm &form)
{
    using F = WindingForm;
    form.setVisible(F::IronPowderNote, false);
    form.setVisible(F::SecondaryCaption, false);

    const float al = form.currentAl();
    form.setVisible(F::ChooseCorePrompt, al == AlSentinel);

    const MaterialClass material = materialClassOf(form.selectedPosition());
    const QLocale locale = form.numberLocale();

    const double zs = readField(form, F::SecondaryImpedance);
    const double zp = readField(form, F::PrimaryImpedance);
    const double zm = squareRoot(multiply(zp, zs));
    const double xm = multiply(zm, ReactanceFactor);

    const double f = readField(form, F::Frequency);
    if (!(f > IronPowderFrequencyLimit) && material == MaterialClass::IronPowder)
        form.setVisible(F::IronPowderNote, true);

    const double lm = blaming(F::Frequency, [&] {
        const double microhenries = divide(xm, multiply(AngularFactor, f));
        return divide(microhenries, MicrohenriesPerMillihenry);
    });
    form.setVisible(F::PrimaryInductance, false);

    // Iron-powder AL is per 100 turns in microhenries: the same rule as the
    // power computation, or an iron-powder winding gets a tenth of its inductance.
    const double nm = turnsFor(inAlUnit(lm, material), al, material);
    form.setText(F::PrimaryTurns, turnsText(nm, locale));

    // A second winding of zero reactance: nothing to wind.
    form.setText(F::SecondaryInductance, QStringLiteral("0"));
    form.setText(F::SecondaryTurns, QStringLiteral("0"));

    form.setText(F::Ratio, blaming(F::SecondaryImpedance, [&] { return ratioText(zp, zs, locale); }));
    form.setText(F::InductanceUnit, inductanceUnit(material));
}
