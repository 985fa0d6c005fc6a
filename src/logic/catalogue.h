// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

#include <array>
#include <optional>

// Ferrite AL values are in millihenries per 1000 turns, iron-powder AL values
// in microhenries per 100 turns.
enum class MaterialClass { Ferrite, IronPowder };

struct CoreEntry
{
    QLatin1StringView name;  // as the core list shows it
    float al;                // single precision: every use starts from this stored value
    MaterialClass materialClass;
};

// The 208 cores in list order; a list position is the key into this table.
extern const std::array<CoreEntry, 208> CoreCatalogue;

// The entry at a list position, or none for -1 (nothing selected) and any
// other position outside the table.
std::optional<CoreEntry> coreAt(qint16 position);

// The class of the core at a list position; -1 (nothing selected) counts as ferrite.
MaterialClass materialClassOf(qint16 position);
