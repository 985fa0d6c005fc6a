// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

// A computation step that cannot give a number. It ends the handler in which it
// happens; what the handler wrote before stays, and the program goes on.
class CalcFailure : public std::exception
{
public:
    enum Kind {
        NotANumber,       // a text that does not form a number, the empty text included
        DivisionByZero,   // a zero divisor, 0 / 0 included
        Overflow,         // a result or a number read beyond the double range
        InvalidArgument,  // the square root of a negative number
    };

    explicit CalcFailure(Kind kind, QString text = {});

    Kind kind() const { return m_kind; }
    // The text that was read, for a failure of reading a number.
    QString text() const { return m_text; }
    // The caption of the field to blame, where the handler knows it.
    QString field() const { return m_field; }

    // A copy that blames the field with the given caption.
    CalcFailure inField(const QString &caption) const;

    // What the user reads about the failure.
    QString message() const;

    const char *what() const noexcept override;

private:
    Kind m_kind;
    QString m_text;
    QString m_field;
};
