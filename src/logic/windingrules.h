// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "logic/catalogue.h"

#include <QString>

class QLocale;

// The rules that differ between the material classes, in one place for both
// computations.

// An inductance in millihenries, converted to the unit in which the class's AL
// is given: millihenries for ferrite, microhenries for iron powder.
double inAlUnit(double millihenries, MaterialClass materialClass);

// The turns that give an inductance (in the AL unit of the class) on a core:
// 1000·√(L/AL) for ferrite, 100·√(L/AL) for iron powder.
// Throws CalcFailure::InvalidArgument for a negative inductance.
double turnsFor(double inductance, float al, MaterialClass materialClass);

// "Milli Henry" or "Micro Henry".
QString inductanceUnit(MaterialClass materialClass);

// The impedance ratio as shown: unrounded, followed by ":1".
QString ratioText(double primaryImpedance, double secondaryImpedance, const QLocale &locale);

// Inductances show three decimal places, turns two; nothing rounded is used again.
QString inductanceText(double inductance, const QLocale &locale);
QString turnsText(double turns, const QLocale &locale);

// The current AL until a core is chosen; compared exactly, in single precision.
inline constexpr float AlSentinel = 0.1f;

// Iron powder is a poor choice at or below this many MHz.
inline constexpr double IronPowderFrequencyLimit = 4;
bool ironPowderIsPoorAt(double frequency, MaterialClass materialClass);

// The reactance of each winding is this many times its impedance.
inline constexpr double ReactanceFactor = 4;
// The program's own value for 2π; its results are those of this constant.
inline constexpr double AngularFactor = 6.283;
