// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/coreselection.h"

#include "logic/catalogue.h"
#include "logic/numbers.h"
#include "logic/windingform.h"

#include <QLocale>
#include <QString>

namespace {
constexpr float RedAlAbove = 300;
} // namespace

void selectCore(WindingForm &form)
{
    using enum WindingForm::Control;
    form.setShown(IronPowderNote, false);
    form.setShown(PermeabilityNote, false);

    const qint16 position = form.selectedPosition();
    if (const auto core = coreAt(position))
        form.setCurrentAl(core->al);
    form.setText(ListPosition, formatInteger(position));

    const float al = form.currentAl();
    form.setAlValueRed(al > RedAlAbove);
    if (al > RedAlAbove)
        form.setShown(PermeabilityNote, true);

    // The AL text comes before the frequency is read, so that a frequency the
    // user has not typed yet never leaves the previous core's AL on show.
    form.setText(AlValue, formatSingle(al, form.numberLocale()));

    adviseOnIronPowder(form, readField(form, Frequency), materialClassOf(position));
}
