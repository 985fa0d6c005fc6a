// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/calcfailure.h"
#include "logic/numbers.h"

#include <QLocale>
#include <QTest>

#include <array>
#include <charconv>
#include <limits>

using namespace Qt::StringLiterals;

// Needed so that CalcFailure::Kind can be a QTest data column.
Q_DECLARE_METATYPE(CalcFailure::Kind)

namespace {

// QCOMPARE lets doubles differ by a relative 1e-12 and takes anything closer
// to zero than 1e-12 for zero; the number rules are about exact doubles, so
// compare the shortest text that reads back as the same double.
QString exact(double value)
{
    // to_chars with no format writes the shortest text that reads back as the same double. Its
    // longest output, about two dozen characters, fits in 32, and ptr marks the end of the text.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
}

// The failure column of an arithmetic row that must give a result.
constexpr int NoFailure = -1;

// Runs the operation once. A result counts as wrong when a failure is due; otherwise it must match
// expected exactly. A thrown CalcFailure is matched by its kind, as an int, against the failure
// column. QFAIL and QCOMPARE return only from this helper, so callers call it last.
template <typename Operation>
void checkOutcome(Operation operation, int failure, double expected)
{
    try {
        const double result = operation();
        // expected is used only when no failure is due.
        if (failure != NoFailure)
            QFAIL(qPrintable(u"gave %1 instead of failing"_s.arg(exact(result))));
        QCOMPARE(exact(result), exact(expected));
    } catch (const CalcFailure &caught) {
        QCOMPARE(int(caught.kind()), failure);
    }
}

// Shared by the multiply and divide tables, whose slots fetch a, b, failure and expected.
void addArithmeticColumns()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("failure");
    QTest::addColumn<double>("expected");
}

} // namespace

class tst_Numbers : public QObject
{
    Q_OBJECT

private:
    // Locales with a decimal point and with a decimal comma. Every read and format call below
    // takes one of them explicitly, so the results do not depend on the system locale.
    const QLocale point{QLocale::English, QLocale::UnitedStates};
    const QLocale comma{QLocale::German, QLocale::Germany};

private slots:
    void readNumberAccepts_data();
    void readNumberAccepts();
    void readNumberRefuses_data();
    void readNumberRefuses();
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();
    void readNumbersComputeAsDoubles();
    void roundToPlaces_data();
    void roundToPlaces();
    void formatDouble_data();
    void formatDouble();
    void formatSingle_data();
    void formatSingle();
    void formatInteger_data();
    void formatInteger();
    void multiply_data();
    void multiply();
    void divide_data();
    void divide();
    void squareRoot_data();
    void squareRoot();
    void describesFailures_data();
    void describesFailures();
};

// Besides the locale's separator, readNumber accepts surrounding blanks, a leading or trailing
// separator, either sign and an exponent. Tiny values read as a subnormal or zero instead of
// failing. A 1 after 5000 zeros rounds to exactly 1.
void tst_Numbers::readNumberAccepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<double>("expected");

    QTest::addRow("decimal point") << u"1.8"_s << false << 1.8;
    QTest::addRow("blanks around") << u" 1.8 "_s << false << 1.8;
    QTest::addRow("decimal comma") << u"1,8"_s << true << 1.8;
    QTest::addRow("integer") << u"450"_s << false << 450.0;
    QTest::addRow("leading separator") << u".05"_s << false << 0.05;
    QTest::addRow("trailing separator") << u"5."_s << false << 5.0;
    QTest::addRow("plus sign") << u"+4"_s << false << 4.0;
    QTest::addRow("minus sign") << u"-3.5"_s << false << -3.5;
    QTest::addRow("fifteen digits") << u"0.111111111111111"_s << false << 0.111111111111111;
    QTest::addRow("exponent") << u"1E3"_s << false << 1000.0;
    QTest::addRow("small exponent") << u"2.5e-3"_s << false << 0.0025;
    // With the comma locale, the decimal comma and an exponent appear together.
    QTest::addRow("comma and exponent") << u"1,5E+2"_s << true << 150.0;
    QTest::addRow("largest double") << u"1.7976931348623157E308"_s << false
                                    << std::numeric_limits<double>::max();
    QTest::addRow("subnormal") << u"1E-310"_s << false << 1e-310;
    QTest::addRow("underflow reads as zero") << u"1E-400"_s << false << 0.0;
    // A zero mantissa stays zero whatever the exponent, so a huge exponent here is no overflow.
    QTest::addRow("zero with huge exponent") << u"0E999999999999"_s << false << 0.0;
    QTest::addRow("many digits") << (u"1."_s + QString(5000, u'0') + u'1') << false << 1.0;
}

void tst_Numbers::readNumberAccepts()
{
    QFETCH(QString, text);
    QFETCH(bool, decimalComma);
    QFETCH(double, expected);
    QCOMPARE(exact(readNumber(text, decimalComma ? comma : point)), exact(expected));
}

// Only the locale's own separator is a decimal sign. The other one is refused rather than taken as
// grouping. inf, nan, hexadecimal and non-ASCII digits are refused as well.
void tst_Numbers::readNumberRefuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<CalcFailure::Kind>("kind");

    const auto notANumber = CalcFailure::NotANumber;
    QTest::addRow("empty") << QString() << false << notANumber;
    QTest::addRow("blanks only") << u"   "_s << false << notANumber;
    QTest::addRow("letters") << u"abc"_s << false << notANumber;
    QTest::addRow("comma under a decimal point") << u"1,8"_s << false << notANumber;
    QTest::addRow("grouping under a decimal point") << u"1,800"_s << false << notANumber;
    QTest::addRow("point under a decimal comma") << u"1.8"_s << true << notANumber;
    QTest::addRow("two separators") << u"1.2.3"_s << false << notANumber;
    QTest::addRow("separator alone") << u"."_s << false << notANumber;
    QTest::addRow("sign alone") << u"-"_s << false << notANumber;
    QTest::addRow("exponent without digits") << u"1E"_s << false << notANumber;
    QTest::addRow("blank inside") << u"1 8"_s << false << notANumber;
    QTest::addRow("unit after") << u"1.8MHz"_s << false << notANumber;
    QTest::addRow("infinity") << u"inf"_s << false << notANumber;
    QTest::addRow("not a number") << u"nan"_s << false << notANumber;
    QTest::addRow("hexadecimal") << u"0x10"_s << false << notANumber;
    QTest::addRow("arabic-indic digits") << u"\u0661\u0662"_s << false << notANumber;
    QTest::addRow("fullwidth digits") << u"\uFF11\uFF18"_s << false << notANumber;
    QTest::addRow("thousands of letters") << QString(10000, u'x') << false << notANumber;
    // A magnitude beyond the largest double fails as Overflow for either sign. It does so whether
    // it comes from the exponent or from 400 digits.
    QTest::addRow("overflow") << u"1E400"_s << false << CalcFailure::Overflow;
    QTest::addRow("negative overflow") << u"-1E400"_s << false << CalcFailure::Overflow;
    QTest::addRow("overflow by digits") << (u"1"_s + QString(400, u'0')) << false << CalcFailure::Overflow;
    QTest::addRow("huge exponent") << u"1E99999999999999999999"_s << false << CalcFailure::Overflow;
}

void tst_Numbers::readNumberRefuses()
{
    QFETCH(QString, text);
    QFETCH(bool, decimalComma);
    QFETCH(CalcFailure::Kind, kind);
    try {
        const double value = readNumber(text, decimalComma ? comma : point);
        QFAIL(qPrintable(u"read as %1"_s.arg(value)));
    } catch (const CalcFailure &failure) {
        QCOMPARE(failure.kind(), kind);
        // The failure carries the text exactly as given, blanks included.
        QCOMPARE(failure.text(), text);
    }
}

// formatDouble writes 15 significant digits, so these values have at most 15. The largest double
// would be written as 1.79769313486232E+308, which already lies above that double.
void tst_Numbers::readsBackWhatItWrites_data()
{
    QTest::addColumn<double>("value");
    QTest::addRow("design frequency") << 1.8;
    QTest::addRow("fifteen digits") << 0.111111111111111;
    QTest::addRow("exponent form") << -2.5e-200;
    QTest::addRow("near the largest") << 1.5e308;
}

void tst_Numbers::readsBackWhatItWrites()
{
    QFETCH(double, value);
    // The round trip must hold in both locales.
    for (const QLocale &locale : {point, comma})
        QCOMPARE(exact(readNumber(::formatDouble(value, locale), locale)), exact(value));
}

// A number read from a field takes part in arithmetic as the plain double.
void tst_Numbers::readNumbersComputeAsDoubles()
{
    // readNumber must give the same double as the literal 1.8, so the product matches 1.8 * 6.283
    // bit for bit.
    QCOMPARE(exact(::multiply(readNumber(u"1.8"_s, point), 6.283)), exact(1.8 * 6.283));
    QCOMPARE(exact(::multiply(readNumber(u"1,8"_s, comma), 6.283)), exact(1.8 * 6.283));
}

// Ties go to the even digit: 0.125 gives 0.12, 0.375 gives 0.38, and 2.5 with no places gives 2.
// The double nearest 2.675 lies just below the tie, so it gives 2.67.
void tst_Numbers::roundToPlaces_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("expected");

    QTest::addRow("tie down to even") << 0.125 << 2 << 0.12;
    QTest::addRow("tie up to even") << 0.375 << 2 << 0.38;
    QTest::addRow("inductance") << 159.15963711602734 << 3 << 159.16;
    QTest::addRow("turns") << 11.329371 << 2 << 11.33;
    QTest::addRow("held below the tie") << 2.675 << 2 << 2.67;
    QTest::addRow("negative") << -0.0176844 << 3 << -0.018;
    QTest::addRow("no places") << 2.5 << 0 << 2.0;
    // 1e300 has no fractional digits and must come back exactly.
    QTest::addRow("huge") << 1e300 << 3 << 1e300;
}

void tst_Numbers::roundToPlaces()
{
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(double, expected);
    QCOMPARE(exact(::roundToPlaces(value, places)), exact(expected));
}

// Up to 15 significant digits with the locale's separator, no trailing zeros, no grouping and no
// sign on -0.0. Very large and very small values use E, a sign and at least two exponent digits.
// 0.1 + 0.2 is 0.30000000000000004, whose 15-digit form is 0.3.
void tst_Numbers::formatDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("comma");

    QTest::addRow("zero") << 0.0 << u"0"_s << u"0"_s;
    QTest::addRow("negative zero") << -0.0 << u"0"_s << u"0"_s;
    QTest::addRow("below one") << 0.159 << u"0.159"_s << u"0,159"_s;
    QTest::addRow("negative") << -0.159 << u"-0.159"_s << u"-0,159"_s;
    QTest::addRow("whole") << 9.0 << u"9"_s << u"9"_s;
    QTest::addRow("fifteen digits") << 1.0 / 9 << u"0.111111111111111"_s << u"0,111111111111111"_s;
    QTest::addRow("binary noise hidden") << 0.1 + 0.2 << u"0.3"_s << u"0,3"_s;
    QTest::addRow("turns") << 1261.58 << u"1261.58"_s << u"1261,58"_s;
    QTest::addRow("no grouping") << 16700.0 << u"16700"_s << u"16700"_s;
    QTest::addRow("large") << 1e20 << u"1E+20"_s << u"1E+20"_s;
    QTest::addRow("small") << 1.5e-7 << u"1.5E-07"_s << u"1,5E-07"_s;
    QTest::addRow("largest") << std::numeric_limits<double>::max()
                             << u"1.79769313486232E+308"_s << u"1,79769313486232E+308"_s;
    QTest::addRow("smallest subnormal") << std::numeric_limits<double>::denorm_min()
                                        << u"4.94065645841247E-324"_s << u"4,94065645841247E-324"_s;
}

void tst_Numbers::formatDouble()
{
    QFETCH(double, value);
    QFETCH(QString, point);
    QFETCH(QString, comma);
    // The fetched point and comma strings hide the locale members, hence this->.
    QCOMPARE(::formatDouble(value, this->point), point);
    QCOMPARE(::formatDouble(value, this->comma), comma);
}

// AL values arrive as floats. The expected texts are the short decimal forms, in each locale and
// without grouping. 0.1 is what the form shows with no core chosen.
void tst_Numbers::formatSingle_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("comma");

    // Widened to double and shown with 15 digits, 7.8f would read 7.80000019073486.
    QTest::addRow("datasheet decimal") << 7.8f << u"7.8"_s << u"7,8"_s;
    QTest::addRow("above ten") << 19.7f << u"19.7"_s << u"19,7"_s;
    QTest::addRow("no core chosen") << 0.1f << u"0.1"_s << u"0,1"_s;
    QTest::addRow("no grouping") << 16700.0f << u"16700"_s << u"16700"_s;
}

void tst_Numbers::formatSingle()
{
    QFETCH(float, value);
    QFETCH(QString, point);
    QFETCH(QString, comma);
    QCOMPARE(::formatSingle(value, this->point), point);
    QCOMPARE(::formatSingle(value, this->comma), comma);
}

// No locale is passed: the 16-bit position is written without grouping. Both -1 and the qint16
// maximum come out plainly.
void tst_Numbers::formatInteger_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::addRow("nothing selected") << -1 << u"-1"_s;
    QTest::addRow("no grouping") << 32767 << u"32767"_s;
}

void tst_Numbers::formatInteger()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(::formatInteger(qint16(value)), expected);
}

// max × 4 overflows and fails. 1e-300 × 1e-300 underflows to 0, which counts as a result.
void tst_Numbers::multiply_data()
{
    addArithmeticColumns();
    const double max = std::numeric_limits<double>::max();
    QTest::addRow("product") << 1.8 << 6.283 << NoFailure << 1.8 * 6.283;
    QTest::addRow("overflow") << max << 4.0 << int(CalcFailure::Overflow) << 0.0;
    QTest::addRow("underflow to zero") << 1e-300 << 1e-300 << NoFailure << 0.0;
}

void tst_Numbers::multiply()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, failure);
    QFETCH(double, expected);
    checkOutcome([&] { return ::multiply(a, b); }, failure, expected);
}

// Any zero divisor fails, even 0 / 0 and 0 / -0.0. 1e300 / 1e-300 exceeds the largest double and
// fails as Overflow.
void tst_Numbers::divide_data()
{
    addArithmeticColumns();
    QTest::addRow("quotient") << 1.0 << 9.0 << NoFailure << 1.0 / 9;
    QTest::addRow("one by zero") << 1.0 << 0.0 << int(CalcFailure::DivisionByZero) << 0.0;
    QTest::addRow("zero by zero") << 0.0 << 0.0 << int(CalcFailure::DivisionByZero) << 0.0;
    QTest::addRow("zero by negative zero") << 0.0 << -0.0 << int(CalcFailure::DivisionByZero) << 0.0;
    QTest::addRow("overflow") << 1e300 << 1e-300 << int(CalcFailure::Overflow) << 0.0;
}

void tst_Numbers::divide()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, failure);
    QFETCH(double, expected);
    checkOutcome([&] { return ::divide(a, b); }, failure, expected);
}

// Zero is a valid root. Only a negative value fails, as InvalidArgument.
void tst_Numbers::squareRoot_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("failure");
    QTest::addColumn<double>("expected");

    QTest::addRow("root") << 2.25 << NoFailure << 1.5;
    QTest::addRow("zero") << 0.0 << NoFailure << 0.0;
    QTest::addRow("negative") << -1.0 << int(CalcFailure::InvalidArgument) << 0.0;
}

void tst_Numbers::squareRoot()
{
    QFETCH(double, value);
    QFETCH(int, failure);
    QFETCH(double, expected);
    checkOutcome([&] { return ::squareRoot(value); }, failure, expected);
}

// With a field, the message is the field name, a colon and a lowercase clause; without one, it is
// a capitalised sentence. Text is quoted, and text over 40 characters is cut to 40 plus an
// ellipsis. An empty text reads "an empty field". Overflow with text says "is too large a number";
// without text it says "the result is too large".
void tst_Numbers::describesFailures_data()
{
    QTest::addColumn<CalcFailure::Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    QTest::addRow("field not a number")
            << CalcFailure::NotANumber << u"abc"_s << u"Lowest Usable Frequency (mhz)"_s
            << u"Lowest Usable Frequency (mhz): \"abc\" is not a number."_s;
    QTest::addRow("empty field")
            << CalcFailure::NotANumber << u""_s << u"Primary Impedance (Antenna)"_s
            << u"Primary Impedance (Antenna): an empty field is not a number."_s;
    QTest::addRow("long text is cut")
            << CalcFailure::NotANumber << QString(5000, u'x') << u"Ratio"_s
            << (u"Ratio: \""_s + QString(40, u'x') + u"\u2026\" is not a number."_s);
    QTest::addRow("number too large")
            << CalcFailure::Overflow << u"1E400"_s << u"Secondary Impedance (Feed Line)"_s
            << u"Secondary Impedance (Feed Line): \"1E400\" is too large a number."_s;
    QTest::addRow("division in a field")
            << CalcFailure::DivisionByZero << QString() << u"Secondary Impedance (Feed Line)"_s
            << u"Secondary Impedance (Feed Line): division by zero."_s;
    QTest::addRow("square root, no field")
            << CalcFailure::InvalidArgument << QString() << QString()
            << u"Square root of a negative number."_s;
    QTest::addRow("result too large, no field")
            << CalcFailure::Overflow << QString() << QString() << u"The result is too large."_s;
}

void tst_Numbers::describesFailures()
{
    QFETCH(CalcFailure::Kind, kind);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QString, message);
    CalcFailure failure(kind, text);
    // inField returns the failure with the field name attached, which is assigned back. Rows with
    // no field check the bare message.
    if (!field.isEmpty())
        failure = failure.inField(field);
    QCOMPARE(failure.message(), message);
}

QTEST_GUILESS_MAIN(tst_Numbers)
#include "tst_numbers.moc"
