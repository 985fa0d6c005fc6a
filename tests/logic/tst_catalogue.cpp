// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/catalogue.h"

#include "logic/numbers.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The whole core list as its datasheets give it: name; AL as the main window
// shows it; material class. Kept apart from the catalogue's own source so that
// a slipped digit there shows up here as a named row.
constexpr auto ExpectedCores = R"(
CT 50 57   ;   450; Ferrite
CT 50A 57  ;   475; Ferrite
CT 82 57   ;   625; Ferrite
CT 82A 57  ;   650; Ferrite
CT 100 57  ;   800; Ferrite
CT 100A 57 ;   825; Ferrite
CT 150 57  ;  1250; Ferrite
CT 150A 57 ;  1300; Ferrite
CT 200 57  ;  1275; Ferrite
CT 200A 57 ;  1325; Ferrite
FT 23 43   ;   188; Ferrite
FT 37 43   ;   420; Ferrite
FT 50 43   ;   523; Ferrite
FT 50A 43  ;   570; Ferrite
FT 50B 43  ;  1140; Ferrite
FT 82 43   ;   557; Ferrite
FT 114 43  ;   603; Ferrite
FT 140 43  ;   952; Ferrite
FT 240 43  ;  1240; Ferrite
FT 23 67   ;   7.8; Ferrite
FT 37 67   ;  19.7; Ferrite
FT 50 67   ;    22; Ferrite
FT 50A 67  ;    24; Ferrite
FT 50B 67  ;    48; Ferrite
FT 82 67   ;  22.4; Ferrite
FT 114 67  ;  25.4; Ferrite
FT 140 67  ;    45; Ferrite
FT 240 67  ;    50; Ferrite
FT 23 77   ;   396; Ferrite
FT 37 77   ;   884; Ferrite
FT 50 77   ;  1100; Ferrite
FT 50A 77  ;  1200; Ferrite
FT 50B 77  ;  2400; Ferrite
FT 82 77   ;  1170; Ferrite
FT 114 77  ;  1270; Ferrite
FT 114A 77 ;  2340; Ferrite
FT 140 77  ;  2250; Ferrite
FT 240 77  ;  3130; Ferrite
FT 87A F   ;  3700; Ferrite
FT 114 F   ;  1902; Ferrite
FT 150 F   ;  2640; Ferrite
FT 150A F  ;  5020; Ferrite
FT 193 F   ;  3640; Ferrite
FT 193A F  ;  4460; Ferrite
FT 23 J    ;   990; Ferrite
FT 37 J    ;  2120; Ferrite
FT 50 J    ;  2750; Ferrite
FT 50A J   ;  2990; Ferrite
FT 87 J    ;  3020; Ferrite
FT 87A J   ;  6040; Ferrite
FT 114 J   ;  3170; Ferrite
FT 140A J  ;  6736; Ferrite
FT 150 J   ;  4400; Ferrite
FT 150A J  ;  8370; Ferrite
FT 193 J   ;  6065; Ferrite
FT 193A J  ;  7435; Ferrite
FT 240 J   ;  6845; Ferrite
FT 125 K   ;  2615; Ferrite
FT 150A K  ;  1508; Ferrite
FT 200 K   ;  5353; Ferrite
FT 240 K   ;  4912; Ferrite
FT 50A W   ;  5936; Ferrite
FT 87 W    ;  6040; Ferrite
FT 150A W  ; 16700; Ferrite
FT 193 W   ; 11800; Ferrite
FT 240 W   ; 13690; Ferrite
FT 23 H    ;  2940; Ferrite
FT 37 H    ;  6590; Ferrite
T 12 0     ;     3; IronPowder
T 16 0     ;     3; IronPowder
T 20 0     ;   3.5; IronPowder
T 25 0     ;   4.5; IronPowder
T 30 0     ;     6; IronPowder
T 37 0     ;   4.9; IronPowder
T 44 0     ;   6.5; IronPowder
T 50 0     ;   6.4; IronPowder
T 68 0     ;   7.5; IronPowder
T 80 0     ;   8.5; IronPowder
T 94 0     ;  10.6; IronPowder
T 106 0    ;    19; IronPowder
T 130 0    ;    15; IronPowder
T 12 1     ;    48; IronPowder
T 16 1     ;    44; IronPowder
T 20 1     ;    52; IronPowder
T 25 1     ;    70; IronPowder
T 30 1     ;    85; IronPowder
T 37 1     ;    80; IronPowder
T 44 1     ;   105; IronPowder
T 50 1     ;   100; IronPowder
T 68 1     ;   115; IronPowder
T 80 1     ;   115; IronPowder
T 94 1     ;   160; IronPowder
T 106 1    ;   325; IronPowder
T 130 1    ;   200; IronPowder
T 157 1    ;   320; IronPowder
T 184 1    ;   500; IronPowder
T 200 1    ;   250; IronPowder
T 12 2     ;    20; IronPowder
T 16 2     ;    22; IronPowder
T 20 2     ;    25; IronPowder
T 25 2     ;    34; IronPowder
T 30 2     ;    43; IronPowder
T 37 2     ;    40; IronPowder
T 44 2     ;    52; IronPowder
T 50 2     ;    49; IronPowder
T 68 2     ;    57; IronPowder
T 80 2     ;    55; IronPowder
T 94 2     ;    84; IronPowder
T 106 2    ;   135; IronPowder
T 130 2    ;   110; IronPowder
T 157 2    ;   140; IronPowder
T 184 2    ;   240; IronPowder
T 200 2    ;   120; IronPowder
T 200A 2   ;   218; IronPowder
T 225 2    ;   120; IronPowder
T 225A 2   ;   215; IronPowder
T 300 2    ;   114; IronPowder
T 300A 2   ;   228; IronPowder
T 400 2    ;   180; IronPowder
T 400A 2   ;   360; IronPowder
T 520 2    ;   207; IronPowder
T 12 3     ;    60; IronPowder
T 16 3     ;    61; IronPowder
T 20 3     ;    76; IronPowder
T 25 3     ;   100; IronPowder
T 30 3     ;   140; IronPowder
T 37 3     ;   120; IronPowder
T 44 3     ;   180; IronPowder
T 50 3     ;   175; IronPowder
T 68 3     ;   195; IronPowder
T 80 3     ;   180; IronPowder
T 94 3     ;   248; IronPowder
T 106 3    ;   450; IronPowder
T 130 3    ;   350; IronPowder
T 157 3    ;   420; IronPowder
T 184 3    ;   720; IronPowder
T 200 3    ;   425; IronPowder
T 200A 3   ;   460; IronPowder
T 225 3    ;   425; IronPowder
T 12 6     ;    17; IronPowder
T 16 6     ;    19; IronPowder
T 20 6     ;    22; IronPowder
T 25 6     ;    27; IronPowder
T 30 6     ;    36; IronPowder
T 37 6     ;    30; IronPowder
T 44 6     ;    42; IronPowder
T 50 6     ;    46; IronPowder
T 68 6     ;    47; IronPowder
T 80 6     ;    45; IronPowder
T 94 6     ;    10; IronPowder
T 106 6    ;   116; IronPowder
T 130 6    ;    96; IronPowder
T 157 6    ;   115; IronPowder
T 184 6    ;   195; IronPowder
T 200 6    ;   100; IronPowder
T 200A 6   ;   180; IronPowder
T 225 6    ;   100; IronPowder
T 25 7     ;    29; IronPowder
T 37 7     ;    32; IronPowder
T 50 7     ;    43; IronPowder
T 68 7     ;    52; IronPowder
T 12 10    ;    12; IronPowder
T 16 10    ;    13; IronPowder
T 20 10    ;    16; IronPowder
T 25 10    ;    19; IronPowder
T 30 10    ;    25; IronPowder
T 37 10    ;    25; IronPowder
T 44 10    ;    33; IronPowder
T 50 10    ;    31; IronPowder
T 68 10    ;    32; IronPowder
T 80 10    ;    32; IronPowder
T 94 10    ;    58; IronPowder
T 12 12    ;    12; IronPowder
T 16 12    ;    13; IronPowder
T 20 12    ;    16; IronPowder
T 25 12    ;    19; IronPowder
T 30 12    ;    25; IronPowder
T 37 12    ;    25; IronPowder
T 44 12    ;    33; IronPowder
T 50 12    ;    31; IronPowder
T 68 12    ;    32; IronPowder
T 80 12    ;    32; IronPowder
T 94 12    ;    58; IronPowder
T 12 15    ;    50; IronPowder
T 16 15    ;    55; IronPowder
T 20 15    ;    65; IronPowder
T 25 15    ;    85; IronPowder
T 30 15    ;    93; IronPowder
T 37 15    ;    90; IronPowder
T 44 15    ;   160; IronPowder
T 50 15    ;   135; IronPowder
T 68 15    ;   180; IronPowder
T 80 15    ;   170; IronPowder
T 94 15    ;   200; IronPowder
T 106 15   ;   345; IronPowder
T 130 15   ;   250; IronPowder
T 157 15   ;   360; IronPowder
T 12 17    ;   7.5; IronPowder
T 16 17    ;     8; IronPowder
T 20 17    ;    10; IronPowder
T 25 17    ;    12; IronPowder
T 30 17    ;    16; IronPowder
T 37 17    ;    15; IronPowder
T 44 17    ;  18.5; IronPowder
T 50 17    ;    18; IronPowder
T 68 17    ;    21; IronPowder
T 80 17    ;    32; IronPowder
T 94 17    ;    32; IronPowder
)"_L1;

QString materialClassName(MaterialClass materialClass)
{
    return materialClass == MaterialClass::Ferrite ? u"Ferrite"_s : u"IronPowder"_s;
}

QString coreLine(qsizetype position, const QString &name, const QString &al,
                 const QString &materialClass)
{
    return u"%1: %2 | AL %3 | %4"_s.arg(position).arg(name, al, materialClass);
}

} // namespace

class tst_Catalogue : public QObject
{
    Q_OBJECT

private slots:
    void everyRow();
    void singlePrecision();
    void outsideTheList();
    void materialClassByPosition();
};

// All 208 rows at once; the first row that differs is named in the failure.
void tst_Catalogue::everyRow()
{
    QStringList expected;
    for (const QString &line : QString(ExpectedCores).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u';');
        QCOMPARE(fields.size(), 3);
        expected.append(coreLine(expected.size(), fields[0].trimmed(), fields[1].trimmed(),
                                 fields[2].trimmed()));
    }

    QStringList actual;
    for (qint16 position = 0; position < qint16(CoreCatalogue.size()); ++position) {
        const auto core = coreAt(position);
        QVERIFY(core);
        actual.append(coreLine(position, QString(core->name), formatSingle(core->al, QLocale::c()),
                               materialClassName(core->materialClass)));
    }

    QCOMPARE(CoreCatalogue.size(), size_t(208));
    QCOMPARE(actual, expected);
}

// The computations widen the stored float, not the decimal the datasheet shows.
void tst_Catalogue::singlePrecision()
{
    QCOMPARE(double(coreAt(19)->al), 7.80000019073486328125);
    QCOMPARE(double(coreAt(203)->al), 18.5);
}

void tst_Catalogue::outsideTheList()
{
    QVERIFY(!coreAt(-1));
    QVERIFY(!coreAt(208));
    QVERIFY(!coreAt(-32768));
    QVERIFY(!coreAt(32767));
}

void tst_Catalogue::materialClassByPosition()
{
    QCOMPARE(materialClassOf(-1), MaterialClass::Ferrite);
    QCOMPARE(materialClassOf(0), MaterialClass::Ferrite);
    QCOMPARE(materialClassOf(67), MaterialClass::Ferrite);
    QCOMPARE(materialClassOf(68), MaterialClass::IronPowder);
    QCOMPARE(materialClassOf(207), MaterialClass::IronPowder);
    for (qint16 position = 0; position < qint16(CoreCatalogue.size()); ++position)
        QCOMPARE(materialClassOf(position), CoreCatalogue[size_t(position)].materialClass);
}

QTEST_GUILESS_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
