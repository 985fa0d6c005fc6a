// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/windingrules.h"

#include "logic/numbers.h"

#include <QCoreApplication>
#include <QLocale>

double inAlUnit(double millihenries, MaterialClass materialClass)
{
    return materialClass == MaterialClass::IronPowder ? multiply(millihenries, 1000) : millihenries;
}

double turnsFor(double inductance, float al, MaterialClass materialClass)
{
    const double factor = materialClass == MaterialClass::IronPowder ? 100 : 1000;
    return multiply(factor, squareRoot(divide(inductance, double(al))));
}

bool ironPowderIsPoorAt(double frequency, MaterialClass materialClass)
{
    // A frequency that is no number at all counts as low.
    return materialClass == MaterialClass::IronPowder && !(frequency > IronPowderFrequencyLimit);
}

QString inductanceUnit(MaterialClass materialClass)
{
    return materialClass == MaterialClass::IronPowder
            ? QCoreApplication::translate("WindingRules", "Micro Henry")
            : QCoreApplication::translate("WindingRules", "Milli Henry");
}

QString ratioText(double primaryImpedance, double secondaryImpedance, const QLocale &locale)
{
    return formatDouble(divide(primaryImpedance, secondaryImpedance), locale) + QStringLiteral(":1");
}

QString inductanceText(double inductance, const QLocale &locale)
{
    return formatDouble(roundToPlaces(inductance, 3), locale);
}

QString turnsText(double turns, const QLocale &locale)
{
    return formatDouble(roundToPlaces(turns, 2), locale);
}
