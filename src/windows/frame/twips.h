// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// The windows are laid out in twips, as their design gives them: 15 twips make
// one logical pixel, and Qt scales logical pixels on high-density screens.
constexpr int fromTwips(int twips)
{
    return (twips + 7) / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(fromTwips(left), fromTwips(top), fromTwips(width), fromTwips(height));
}

constexpr QSize twipsSize(int width, int height)
{
    return QSize(fromTwips(width), fromTwips(height));
}
