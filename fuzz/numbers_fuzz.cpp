// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the number rules: reading a field's text and writing a result
// back, in a decimal-point and a decimal-comma locale.
//
// An input starting with 'd' is a run of doubles (8 bytes each), one starting
// with 'f' a run of floats (4 bytes each); any other input is a field text in
// UTF-8. Every broken property prints what broke and aborts, which libFuzzer
// and the corpus replay both report as a failure.
//
// The expected values come from glibc's printf and strtod, not from the
// std::to_chars / std::from_chars pair that the program itself uses.

#include "logic/calcfailure.h"
#include "logic/numbers.h"

#include <QLocale>
#include <QString>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const QLocale &pointLocale()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

const QLocale &commaLocale()
{
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

const QLocale &otherLocale(const QLocale &locale)
{
    return &locale == &pointLocale() ? commaLocale() : pointLocale();
}

[[noreturn]] void broken(const char *property, const QString &text, const QLocale &locale)
{
    std::fprintf(stderr, "broken: %s\n  text: \"%s\" (%s)\n", property, text.toUtf8().constData(),
                 locale.name().toUtf8().constData());
    std::abort();
}

// What readNumber made of a text: a value, or the kind of its failure.
struct Outcome
{
    bool failed = false;
    CalcFailure::Kind kind = CalcFailure::NotANumber;
    double value = 0;

    bool operator==(const Outcome &other) const
    {
        if (failed != other.failed)
            return false;
        return failed ? kind == other.kind
                      : std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(other.value);
    }
};

// Reads a text and checks what holds for every text: only the two reading
// failures, and never an infinity or NaN.
Outcome read(const QString &text, const QLocale &locale)
{
    Outcome outcome;
    try {
        outcome.value = readNumber(text, locale);
        if (!std::isfinite(outcome.value))
            broken("a number read is not finite", text, locale);
    } catch (const CalcFailure &failure) {
        outcome.failed = true;
        outcome.kind = failure.kind();
        if (outcome.kind != CalcFailure::NotANumber && outcome.kind != CalcFailure::Overflow)
            broken("reading failed with a kind other than NotANumber or Overflow", text, locale);
    }
    return outcome;
}

// x rounded to the given number of significant digits, through glibc's own
// correctly rounded conversions. Empty when the rounded decimal lies beyond
// the double range.
bool roundedTo(double x, int digits, double &rounded)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, x);
    errno = 0;
    rounded = std::strtod(buffer, nullptr);
    return !(errno == ERANGE && std::isinf(rounded));
}

QString swapSeparators(QString text)
{
    for (QChar &c : text) {
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = u'.';
    }
    return text;
}

// Every written result reads back as the value rounded to the written digits,
// and never as another number in the other notation.
void checkWritten(double x, const QString &text, int digits, const QLocale &locale)
{
    const Outcome back = read(text, locale);
    if (!std::isfinite(x)) {
        if (!back.failed || back.kind != CalcFailure::NotANumber)
            broken("an infinity or NaN written as text reads as something other than not-a-number", text, locale);
        return;
    }
    double expected = 0;
    if (!roundedTo(x, digits, expected)) {
        // Near the largest double the rounded decimal is beyond the range.
        if (!back.failed || back.kind != CalcFailure::Overflow)
            broken("a value that rounds beyond the double range does not read back as overflow", text, locale);
    } else if (back.failed || back.value != expected) {
        broken("a written value does not read back as itself rounded to its digits", text, locale);
    }

    const Outcome elsewhere = read(text, otherLocale(locale));
    const bool hasSeparator = text.contains(locale.decimalPoint());
    if (hasSeparator ? !(elsewhere.failed && elsewhere.kind == CalcFailure::NotANumber) : !(elsewhere == back))
        broken("a written value reads as another number in the other notation", text, locale);
}

void checkDouble(double x)
{
    for (const QLocale *locale : {&pointLocale(), &commaLocale()})
        checkWritten(x, formatDouble(x, *locale), 15, *locale);
}

void checkSingle(float x)
{
    for (const QLocale *locale : {&pointLocale(), &commaLocale()})
        checkWritten(double(x), formatSingle(x, *locale), 7, *locale);
}

// A field text: the same outcome in both notations once the separators are
// swapped, the value glibc's strtod gives, and a value that survives being
// written and read again.
void checkText(const QString &text)
{
    const Outcome point = read(text, pointLocale());
    const Outcome comma = read(swapSeparators(text), commaLocale());
    if (!(point == comma))
        broken("a text and its decimal-comma twin read differently", text, pointLocale());
    if (point.failed && point.kind == CalcFailure::NotANumber)
        return;

    // What readNumber accepts is a plain decimal that strtod reads in full.
    const std::string ascii = text.trimmed().toStdString();
    errno = 0;
    char *end = nullptr;
    const double parsed = std::strtod(ascii.c_str(), &end);
    if (end != ascii.c_str() + ascii.size())
        broken("strtod does not read the whole of an accepted text", text, pointLocale());
    if (point.failed) {
        if (!(errno == ERANGE && std::isinf(parsed)))
            broken("a text read as overflow is within the double range", text, pointLocale());
        return;
    }
    if (std::bit_cast<std::uint64_t>(parsed) != std::bit_cast<std::uint64_t>(point.value))
        broken("a text reads as another value than strtod gives", text, pointLocale());
    checkDouble(point.value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 0 && data[0] == 'd') {
        for (std::size_t at = 1; at + sizeof(double) <= size; at += sizeof(double)) {
            double x;
            std::memcpy(&x, data + at, sizeof x);
            checkDouble(x);
        }
    } else if (size > 0 && data[0] == 'f') {
        for (std::size_t at = 1; at + sizeof(float) <= size; at += sizeof(float)) {
            float x;
            std::memcpy(&x, data + at, sizeof x);
            checkSingle(x);
        }
    } else {
        checkText(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    }
    return 0;
}
