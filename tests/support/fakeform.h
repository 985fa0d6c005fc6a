// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "logic/windingform.h"
#include "logic/windingrules.h"

#include <QLocale>
#include <QMap>
#include <QStringList>

// The main window as a handler sees it, without a window: it holds texts and
// visibilities and logs every write in order, so a test sees the handler's steps.
class FakeForm : public WindingForm
{
public:
    QMap<Control, QString> texts;
    QMap<Control, bool> visible;
    bool alValueRed = false;
    qint16 position = -1;
    float al = AlSentinel;
    QLocale locale{QLocale::English, QLocale::UnitedStates};
    QStringList log;

    FakeForm()
    {
        texts[Control::PrimaryImpedance] = QStringLiteral("450");
        texts[Control::SecondaryImpedance] = QStringLiteral("50");
        texts[Control::Frequency] = QStringLiteral("1.8");
    }

    QString text(Control control) const override { return texts.value(control); }
    void setText(Control control, const QString &text) override
    {
        texts[control] = text;
        log << QStringLiteral("%1=%2").arg(name(control), text);
    }
    void setShown(Control control, bool shown) override
    {
        visible[control] = shown;
        log << (shown ? QStringLiteral("show ") : QStringLiteral("hide ")) + name(control);
    }
    void setAlValueRed(bool red) override
    {
        alValueRed = red;
        log << (red ? QStringLiteral("AL red") : QStringLiteral("AL plain"));
    }
    qint16 selectedPosition() const override { return position; }
    float currentAl() const override { return al; }
    void setCurrentAl(float value) override
    {
        al = value;
        log << QStringLiteral("current AL=%1").arg(double(value));
    }
    QLocale numberLocale() const override { return locale; }

    static QString name(Control control)
    {
        static const char *const names[] = {
            "Zp", "Zs", "f", "Np", "Lp", "Ls", "Ns", "Secondary", "ratio", "unit",
            "AL", "position", "permeability note", "iron-powder note", "choose core",
        };
        return QString::fromLatin1(names[int(control)]);
    }
};
