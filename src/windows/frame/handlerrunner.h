// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Every event handler that can fail runs through here. A CalcFailure ends the
// handler at its failing step, keeping what it wrote before; the user is told
// which failure happened, and where, in a notice beside the window that does not
// block it; the program goes on.
void runHandler(QWidget *window, const std::function<void()> &handler);
