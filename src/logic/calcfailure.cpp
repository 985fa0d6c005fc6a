#include "logic/calcfailure.h"

#include <QCoreApplication>

namespace {

// Thousands of typed characters would make the report unreadable.
QString quoted(const QString &text)
{
    constexpr qsizetype longest = 40;
    const QString shown = text.size() > longest ? text.left(longest) + QChar(0x2026) : text;
    return u'"' + shown + u'"';
}

QString describe(CalcFailure::Kind kind, const QString &text)
{
    switch (kind) {
    case CalcFailure::NotANumber:
        return text.trimmed().isEmpty()
                ? QCoreApplication::translate("CalcFailure", "an empty field is not a number.")
                : QCoreApplication::translate("CalcFailure", "%1 is not a number.").arg(quoted(text));
    case CalcFailure::DivisionByZero:
        return QCoreApplication::translate("CalcFailure", "division by zero.");
    case CalcFailure::Overflow:
        return text.isEmpty()
                ? QCoreApplication::translate("CalcFailure", "the result is too large.")
                : QCoreApplication::translate("CalcFailure", "%1 is too large a number.").arg(quoted(text));
    case CalcFailure::InvalidArgument:
        return QCoreApplication::translate("CalcFailure", "square root of a negative number.");
    }
    return {};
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
    switch (m_kind) {
    case NotANumber: return "not a number";
    case DivisionByZero: return "division by zero";
    case Overflow: return "overflow";
    case InvalidArgument: return "square root of a negative number";
    }
    return "calculation failure";
}
