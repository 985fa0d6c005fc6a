// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/calcfailure.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Thousands of typed characters would make the report unreadable.
QString quoted(const QString &text)
{
    constexpr qsizetype longest = 40;
    const QString shown = text.size() > longest ? text.left(longest) + QChar(0x2026) : text;
    return u'"' + shown + u'"';
}

// What each kind is called, and what the user reads about it: about the
// computation alone, or about the text that was read.
struct KindTexts
{
    const char *what;
    const char *plain;
    const char *aboutText;  // "%1" is the quoted text; null where no text is ever read
};

constexpr KindTexts Texts[] = {
    {"not a number", QT_TRANSLATE_NOOP("CalcFailure", "an empty field is not a number."),
     QT_TRANSLATE_NOOP("CalcFailure", "%1 is not a number.")},
    {"division by zero", QT_TRANSLATE_NOOP("CalcFailure", "division by zero."), nullptr},
    {"overflow", QT_TRANSLATE_NOOP("CalcFailure", "the result is too large."),
     QT_TRANSLATE_NOOP("CalcFailure", "%1 is too large a number.")},
    {"square root of a negative number",
     QT_TRANSLATE_NOOP("CalcFailure", "square root of a negative number."), nullptr},
};
static_assert(std::size(Texts) == CalcFailure::InvalidArgument + 1);

QString describe(CalcFailure::Kind kind, const QString &text)
{
    const KindTexts &texts = Texts[kind];
    if (texts.aboutText && !text.trimmed().isEmpty())
        return QCoreApplication::translate("CalcFailure", texts.aboutText).arg(quoted(text));
    return QCoreApplication::translate("CalcFailure", texts.plain);
}

} // namespace

CalcFailure::CalcFailure(Kind kind, QString text)
    : m_kind(kind), m_text(std::move(text))
{
}

CalcFailure CalcFailure::inField(const QString &caption) const
{
    CalcFailure blamed = *this;
    blamed.m_field = caption;
    return blamed;
}

QString CalcFailure::message() const
{
    const QString description = describe(m_kind, m_text);
    if (!m_field.isEmpty())
        return m_field + QStringLiteral(": ") + description;
    return description.left(1).toUpper() + description.mid(1);
}

const char *CalcFailure::what() const noexcept
{
    return Texts[m_kind].what;
}
