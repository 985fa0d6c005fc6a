#include "logic/coreselection.h"

#include "logic/numbers.h"
#include "logic/catalogue.h"
#include "logic/windingform.h"

#include <QLocale>
#include <QString>

namespace {
constexpr float RedAlAbove = 300;
} // namespace

void selectCore(WindingForm &form)
{
    form.setVisible(WindingForm::IronPowderNote, false);
    form.setVisible(WindingForm::PermeabilityNote, false);

    const qint16 position = form.selectedPosition();
    if (const auto core = coreAt(position))
        form.setCurrentAl(core->al);
    form.setText(WindingForm::ListPosition, formatInteger(position));

    const float al = form.currentAl();
    form.setAlValueRed(al > RedAlAbove);
    if (al > RedAlAbove)
        form.setVisible(WindingForm::PermeabilityNote, true);

    // The AL text comes before the frequency is read, so that a frequency the
    // user has not typed yet never leaves the previous core's AL on show.
    form.setText(WindingForm::AlValue, formatSingle(al, form.numberLocale()));

    const double frequency = readField(form, WindingForm::Frequency);
    const bool lowFrequency = !(frequency > IronPowderFrequencyLimit);
    const bool ironPowder = materialClassOf(position) == MaterialClass::IronPowder;
    if (lowFrequency && ironPowder)
        form.setVisible(WindingForm::IronPowderNote, true);
}
