#include "logic/calcfailure.h"
#include "logic/numbers.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(CalcFailure::Kind)

class tst_Numbers : public QObject
{
    Q_OBJECT

private:
    const QLocale point{QLocale::English, QLocale::UnitedStates};
    const QLocale comma{QLocale::German, QLocale::Germany};

private slots:
    void readsNumbers_data();
    void readsNumbers();
    void rejectsText_data();
    void rejectsText();
    void roundsTiesToEven_data();
    void roundsTiesToEven();
    void formatsDoubles_data();
    void formatsDoubles();
    void formatsSinglesAndIntegers();
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();
    void readNumbersComputeAsDoubles();
    void checkedArithmetic_data();
    void checkedArithmetic();
    void describesFailures_data();
    void describesFailures();
};

void tst_Numbers::readsNumbers_data()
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
    QTest::addRow("exponent") << u"1E3"_s << false << 1000.0;
    QTest::addRow("small exponent") << u"2.5e-3"_s << false << 0.0025;
    QTest::addRow("comma and exponent") << u"1,5E+2"_s << true << 150.0;
    QTest::addRow("largest double") << u"1.7976931348623157E308"_s << false
                                    << std::numeric_limits<double>::max();
    QTest::addRow("underflow reads as zero") << u"1E-400"_s << false << 0.0;
    QTest::addRow("zero with huge exponent") << u"0E999999999999"_s << false << 0.0;
    QTest::addRow("many digits") << (u"1."_s + QString(5000, u'0') + u'1') << false << 1.0;
}

void tst_Numbers::readsNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, decimalComma);
    QFETCH(double, expected);
    QCOMPARE(readNumber(text, decimalComma ? comma : point), expected);
}

void tst_Numbers::rejectsText_data()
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
    QTest::addRow("overflow") << u"1E400"_s << false << CalcFailure::Overflow;
    QTest::addRow("negative overflow") << u"-1E400"_s << false << CalcFailure::Overflow;
    QTest::addRow("overflow by digits") << (u"1"_s + QString(400, u'0')) << false << CalcFailure::Overflow;
    QTest::addRow("huge exponent") << u"1E99999999999999999999"_s << false << CalcFailure::Overflow;
}

void tst_Numbers::rejectsText()
{
    QFETCH(QString, text);
    QFETCH(bool, decimalComma);
    QFETCH(CalcFailure::Kind, kind);
    try {
        const double value = readNumber(text, decimalComma ? comma : point);
        QFAIL(qPrintable(u"read as %1"_s.arg(value)));
    } catch (const CalcFailure &failure) {
        QCOMPARE(failure.kind(), kind);
        QCOMPARE(failure.text(), text);
    }
}

void tst_Numbers::roundsTiesToEven_data()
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
    QTest::addRow("huge") << 1e300 << 3 << 1e300;
}

void tst_Numbers::roundsTiesToEven()
{
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(double, expected);
    QCOMPARE(roundToPlaces(value, places), expected);
}

void tst_Numbers::formatsDoubles_data()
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
    QTest::addRow("turns") << 1261.58 << u"1261.58"_s << u"1261,58"_s;
    QTest::addRow("trailing zero dropped") << 159.160 << u"159.16"_s << u"159,16"_s;
    QTest::addRow("no grouping") << 16700.0 << u"16700"_s << u"16700"_s;
    QTest::addRow("large") << 1e20 << u"1E+20"_s << u"1E+20"_s;
    QTest::addRow("small") << 1.5e-7 << u"1.5E-07"_s << u"1,5E-07"_s;
    QTest::addRow("largest") << std::numeric_limits<double>::max()
                             << u"1.79769313486232E+308"_s << u"1,79769313486232E+308"_s;
}

void tst_Numbers::formatsDoubles()
{
    QFETCH(double, value);
    QFETCH(QString, point);
    QFETCH(QString, comma);
    QCOMPARE(formatDouble(value, this->point), point);
    QCOMPARE(formatDouble(value, this->comma), comma);
}

void tst_Numbers::formatsSinglesAndIntegers()
{
    QCOMPARE(formatSingle(7.8f, point), u"7.8"_s);
    QCOMPARE(formatSingle(19.7f, point), u"19.7"_s);
    QCOMPARE(formatSingle(19.7f, comma), u"19,7"_s);
    QCOMPARE(formatSingle(1240.0f, point), u"1240"_s);
    QCOMPARE(formatSingle(16700.0f, point), u"16700"_s);
    QCOMPARE(formatSingle(0.1f, point), u"0.1"_s);
    QCOMPARE(formatInteger(207), u"207"_s);
    QCOMPARE(formatInteger(18), u"18"_s);
    QCOMPARE(formatInteger(-1), u"-1"_s);
}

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
    for (const QLocale &locale : {point, comma})
        QCOMPARE(readNumber(formatDouble(value, locale), locale), value);
}

// A number read from a field takes part in arithmetic as the plain double.
void tst_Numbers::readNumbersComputeAsDoubles()
{
    QCOMPARE(multiply(readNumber(u"1.8"_s, point), 6.283), 1.8 * 6.283);
    QCOMPARE(multiply(readNumber(u"1,8"_s, comma), 6.283), 1.8 * 6.283);
}

void tst_Numbers::checkedArithmetic_data()
{
    QTest::addColumn<int>("operation");   // 0 multiply, 1 divide, 2 square root
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("failure");     // -1 for none, else a CalcFailure::Kind
    QTest::addColumn<double>("expected");

    const double max = std::numeric_limits<double>::max();
    QTest::addRow("product") << 0 << 1.8 << 6.283 << -1 << 1.8 * 6.283;
    QTest::addRow("product overflows") << 0 << max << 4.0 << int(CalcFailure::Overflow) << 0.0;
    QTest::addRow("product underflows to zero") << 0 << 1e-300 << 1e-300 << -1 << 0.0;
    QTest::addRow("quotient") << 1 << 1.0 << 9.0 << -1 << 1.0 / 9;
    QTest::addRow("one by zero") << 1 << 1.0 << 0.0 << int(CalcFailure::DivisionByZero) << 0.0;
    QTest::addRow("zero by zero") << 1 << 0.0 << 0.0 << int(CalcFailure::DivisionByZero) << 0.0;
    QTest::addRow("zero by negative zero") << 1 << 0.0 << -0.0 << int(CalcFailure::DivisionByZero) << 0.0;
    QTest::addRow("quotient overflows") << 1 << 1e300 << 1e-300 << int(CalcFailure::Overflow) << 0.0;
    QTest::addRow("root") << 2 << 2.25 << 0.0 << -1 << 1.5;
    QTest::addRow("root of zero") << 2 << 0.0 << 0.0 << -1 << 0.0;
    QTest::addRow("root of negative") << 2 << -1.0 << 0.0 << int(CalcFailure::InvalidArgument) << 0.0;
}

void tst_Numbers::checkedArithmetic()
{
    QFETCH(int, operation);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, failure);
    QFETCH(double, expected);
    try {
        const double result = operation == 0 ? multiply(a, b) : operation == 1 ? divide(a, b) : squareRoot(a);
        QCOMPARE(failure, -1);
        QCOMPARE(result, expected);
    } catch (const CalcFailure &caught) {
        QCOMPARE(int(caught.kind()), failure);
    }
}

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
    if (!field.isEmpty())
        failure = failure.inField(field);
    QCOMPARE(failure.message(), message);
}

QTEST_GUILESS_MAIN(tst_Numbers)
#include "tst_numbers.moc"
