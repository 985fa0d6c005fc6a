// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/calcfailure.h"
#include "logic/multifilar.h"
#include "logic/powercircuit.h"
#include "logic/catalogue.h"
#include "support/fakeform.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One table row: the three field texts exactly as typed and a list position. formFor copies the
// texts into the form unchanged, so blanks, signs and exponents reach the computation as they
// stand.
struct Inputs
{
    QString zp;
    QString zs;
    QString f;
    qint16 position;  // -1: no core chosen yet
};

// Builds the form a user would leave behind. It holds the three field texts and the list position.
// The core's AL is added only when coreAt finds a core at that position. The Ratio field starts
// with unrelated text, and none of the expected logs depend on it.
FakeForm formFor(const Inputs &inputs)
{
    FakeForm form;
    form.texts[WindingForm::Control::PrimaryImpedance] = inputs.zp;
    form.texts[WindingForm::Control::SecondaryImpedance] = inputs.zs;
    form.texts[WindingForm::Control::Frequency] = inputs.f;
    form.texts[WindingForm::Control::Ratio] = u"earlier"_s;
    form.position = inputs.position;
    // coreAt finds nothing for -1, so the no-core rows keep the AL the form starts with.
    // tst_CoreSelection shows that AL as AlSentinel, written "0.1".
    if (const auto core = coreAt(inputs.position))
        form.al = core->al;
    return form;
}

// Runs a computation and gives its log, with the failure (if any) as its last line.
QStringList run(WindingDesign (*computation)(WindingForm &), FakeForm &form)
{
    // A CalcFailure stops the computation part-way. Appending its message to the log lets one list
    // hold both the steps logged before the failure and the failure itself. Exceptions of any
    // other type are not caught here.
    try {
        computation(form);
    } catch (const CalcFailure &failure) {
        form.log << u"FAILED: "_s + failure.message();
    }
    return form.log;
}

// 450 to 50 at 1.8 gives the 9:1 rows. The primary inductance fits a reactance of 4 × 450 = 1800:
// 1800 / (2π · 1.8) ≈ 159.16, logged as 0.159 for the millihenry unit.
const QString defaultZp = u"450"_s;
const QString defaultZs = u"50"_s;
const QString defaultF = u"1.8"_s;
// List positions. Position 18 holds AL 1240, as tst_CoreSelection shows. Position 112 fits an AL
// of 120 given per 100 turns.
constexpr qint16 Ft240_43 = 18;
constexpr qint16 T200_2 = 112;

} // namespace

// Needed before addColumn<Inputs> can store the struct in a QTest data column.
Q_DECLARE_METATYPE(Inputs)

class tst_Computations : public QObject
{
    Q_OBJECT

private slots:
    void powerCircuit_data();
    void powerCircuit();
    void multifilarWinding_data();
    void multifilarWinding();
};

// Each row lists the whole expected log. First come the five visibility steps; the failing rows
// stop right after them, so no field is read before those steps. Then, when nothing fails, the
// results follow in the order Lp, unit, Np, Ls, Ns, ratio.
void tst_Computations::powerCircuit_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QStringList>("steps");

    // The iron-powder note is hidden first. Iron-powder rows then add a separate "show" step after
    // this prefix.
    const QStringList coreChosen = {u"show Secondary"_s, u"hide iron-powder note"_s,
                                    u"hide permeability note"_s, u"show Lp"_s, u"hide choose core"_s};
    // Only the last step differs: the choose-core prompt is shown instead of hidden.
    QStringList noCore = coreChosen;
    noCore.last() = u"show choose core"_s;

    // Np fits sqrt(Lp in nH / AL): sqrt(159160 / 1240) ≈ 11.33. For the secondary, 200 / (2π ·
    // 1.8) ≈ 17.68 µH, giving Ls = 0.018 and Ns ≈ 3.78.
    QTest::addRow("FT 240 43")
            << Inputs{defaultZp, defaultZs, defaultF, Ft240_43}
            << coreChosen + QStringList{u"Lp=0.159"_s, u"unit=Milli Henry"_s, u"Np=11.33"_s,
                                        u"Ls=0.018"_s, u"Ns=3.78"_s, u"ratio=9:1"_s};
    // With AL per 100 turns: Np = 100 · sqrt(159.16 / 120) ≈ 115.17. Here the inductances stay in
    // microhenries.
    QTest::addRow("T 200 2")
            << Inputs{defaultZp, defaultZs, defaultF, T200_2}
            << coreChosen + QStringList{u"show iron-powder note"_s, u"Lp=159.16"_s,
                                        u"unit=Micro Henry"_s, u"Np=115.17"_s, u"Ls=17.684"_s,
                                        u"Ns=38.39"_s, u"ratio=9:1"_s};
    // The AL of 0.1 gives sqrt(159160 / 0.1) ≈ 1261.58 turns. Units and inductances are as in the
    // ferrite row.
    QTest::addRow("no core chosen")
            << Inputs{defaultZp, defaultZs, defaultF, -1}
            << noCore + QStringList{u"Lp=0.159"_s, u"unit=Milli Henry"_s, u"Np=1261.58"_s,
                                    u"Ls=0.018"_s, u"Ns=420.53"_s, u"ratio=9:1"_s};
    // 300 × 4 = 1200, and 1200 / (2π · 3.5) ≈ 54.569. Then Np = 100 · sqrt(54.569 / 120) ≈ 67.43,
    // and 300 / 50 gives 6:1.
    QTest::addRow("T 200 2, 300 to 50 at 3.5")
            << Inputs{u"300"_s, defaultZs, u"3.5"_s, T200_2}
            << coreChosen + QStringList{u"show iron-powder note"_s, u"Lp=54.569"_s,
                                        u"unit=Micro Henry"_s, u"Np=67.43"_s, u"Ls=9.095"_s,
                                        u"Ns=27.53"_s, u"ratio=6:1"_s};
    // This row shows the note at exactly 4; the next row drops it at 4.01 but keeps microhenries.
    // So the unit follows the core alone, while the note also depends on the frequency.
    QTest::addRow("iron powder at exactly 4")
            << Inputs{defaultZp, defaultZs, u"4"_s, T200_2}
            << coreChosen + QStringList{u"show iron-powder note"_s, u"Lp=71.622"_s,
                                        u"unit=Micro Henry"_s, u"Np=77.26"_s, u"Ls=7.958"_s,
                                        u"Ns=25.75"_s, u"ratio=9:1"_s};
    QTest::addRow("iron powder at 4.01")
            << Inputs{defaultZp, defaultZs, u"4.01"_s, T200_2}
            << coreChosen + QStringList{u"Lp=71.443"_s, u"unit=Micro Henry"_s, u"Np=77.16"_s,
                                        u"Ls=7.938"_s, u"Ns=25.72"_s, u"ratio=9:1"_s};
    // 50 / 450 is not whole, so the ratio is written to 15 significant digits instead of being
    // rounded.
    QTest::addRow("unrounded ratio")
            << Inputs{u"50"_s, u"450"_s, defaultF, Ft240_43}
            << coreChosen + QStringList{u"Lp=0.018"_s, u"unit=Milli Henry"_s, u"Np=3.78"_s,
                                        u"Ls=0.159"_s, u"Ns=11.33"_s, u"ratio=0.111111111111111:1"_s};

    // Reading failures and the first reactance step all fail before any result is logged.
    QTest::addRow("empty primary impedance")
            << Inputs{QString(), defaultZs, defaultF, Ft240_43}
            << coreChosen + QStringList{u"FAILED: Primary Impedance (Antenna): an empty field is not a number."_s};
    QTest::addRow("frequency not a number")
            << Inputs{defaultZp, defaultZs, u"abc"_s, Ft240_43}
            << coreChosen + QStringList{u"FAILED: Lowest Usable Frequency (mhz): \"abc\" is not a number."_s};
    QTest::addRow("secondary impedance too large")
            << Inputs{defaultZp, u"1E400"_s, defaultF, Ft240_43}
            << coreChosen + QStringList{u"FAILED: Secondary Impedance (Feed Line): \"1E400\" is too large a number."_s};
    // 4 × 1E308 overflows. The failure is put on the Primary Impedance field, with the lowercase
    // in-field wording.
    QTest::addRow("reactance too large")
            << Inputs{u"1E308"_s, defaultZs, defaultF, Ft240_43}
            << coreChosen + QStringList{u"FAILED: Primary Impedance (Antenna): the result is too large."_s};
    // The division by the frequency fails, and the failure names the frequency field.
    QTest::addRow("zero frequency")
            << Inputs{defaultZp, defaultZs, u"0"_s, Ft240_43}
            << coreChosen + QStringList{u"FAILED: Lowest Usable Frequency (mhz): division by zero."_s};
    // Lp is logged before its root is taken, while the unit step only follows Np. So a negative Lp
    // leaves just "Lp=-0.159" before the failure. A square-root failure carries no field name.
    QTest::addRow("negative primary impedance")
            << Inputs{u"-450"_s, defaultZs, defaultF, Ft240_43}
            << coreChosen + QStringList{u"Lp=-0.159"_s, u"FAILED: Square root of a negative number."_s};
    QTest::addRow("negative secondary impedance")
            << Inputs{defaultZp, u"-50"_s, defaultF, Ft240_43}
            << coreChosen + QStringList{u"Lp=0.159"_s, u"unit=Milli Henry"_s, u"Np=11.33"_s,
                                        u"Ls=-0.018"_s, u"FAILED: Square root of a negative number."_s};
    // Ls and Ns of 0 are logged without failing. The next step divides by the secondary impedance,
    // and that failure is put on its field.
    QTest::addRow("zero secondary impedance")
            << Inputs{defaultZp, u"0"_s, defaultF, Ft240_43}
            << coreChosen + QStringList{u"Lp=0.159"_s, u"unit=Milli Henry"_s, u"Np=11.33"_s,
                                        u"Ls=0"_s, u"Ns=0"_s,
                                        u"FAILED: Secondary Impedance (Feed Line): division by zero."_s};
}

// The whole log is compared, so a missing, extra or reordered step fails the row.
void tst_Computations::powerCircuit()
{
    QFETCH(Inputs, inputs);
    QFETCH(QStringList, steps);
    FakeForm form = formFor(inputs);
    QCOMPARE(run(computePowerCircuit, form), steps);
}

// Here the prefix hides Secondary. When nothing fails, results come in the order Np, Ls, Ns,
// ratio, unit, and every such row logs Ls and Ns as 0.
void tst_Computations::multifilarWinding_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QStringList>("steps");

    const QStringList coreChosen = {u"hide iron-powder note"_s, u"hide Secondary"_s, u"hide choose core"_s};
    QStringList noCore = coreChosen;
    noCore.last() = u"show choose core"_s;
    const QStringList zeroSecondary = {u"Ls=0"_s, u"Ns=0"_s};

    // Np fits the geometric mean of the impedances: sqrt(450 × 50) = 150, times 4 = 600, and 600 /
    // (2π · 1.8) ≈ 53.05 µH. Then sqrt(53052 / 1240) ≈ 6.54, which is the power circuit's 11.33
    // divided by sqrt(3).
    QTest::addRow("FT 240 43")
            << Inputs{defaultZp, defaultZs, defaultF, Ft240_43}
            << coreChosen + QStringList{u"hide Lp"_s, u"Np=6.54"_s} + zeroSecondary
               + QStringList{u"ratio=9:1"_s, u"unit=Milli Henry"_s};
    // An iron-powder AL is per 100 turns in microhenries, as in the power computation.
    QTest::addRow("T 200 2")
            << Inputs{defaultZp, defaultZs, defaultF, T200_2}
            << coreChosen + QStringList{u"show iron-powder note"_s, u"hide Lp"_s, u"Np=66.49"_s}
               + zeroSecondary + QStringList{u"ratio=9:1"_s, u"unit=Micro Henry"_s};
    // 600 / (2π · 4) ≈ 23.87, and 100 · sqrt(23.87 / 120) ≈ 44.6.
    QTest::addRow("T 200 2 at 4")
            << Inputs{defaultZp, defaultZs, u"4"_s, T200_2}
            << coreChosen + QStringList{u"show iron-powder note"_s, u"hide Lp"_s, u"Np=44.6"_s}
               + zeroSecondary + QStringList{u"ratio=9:1"_s, u"unit=Micro Henry"_s};
    // sqrt(300 × 50) ≈ 122.47, times 4 ≈ 489.9. Then 489.9 / (2π · 3.5) ≈ 22.28, and 100 ·
    // sqrt(22.28 / 120) ≈ 43.09.
    QTest::addRow("T 200 2, 300 to 50 at 3.5")
            << Inputs{u"300"_s, defaultZs, u"3.5"_s, T200_2}
            << coreChosen + QStringList{u"show iron-powder note"_s, u"hide Lp"_s, u"Np=43.09"_s}
               + zeroSecondary + QStringList{u"ratio=6:1"_s, u"unit=Micro Henry"_s};
    // 1261.58 / sqrt(3) ≈ 728.38, matching the power circuit's no-core row.
    QTest::addRow("no core chosen")
            << Inputs{defaultZp, defaultZs, defaultF, -1}
            << noCore + QStringList{u"hide Lp"_s, u"Np=728.38"_s} + zeroSecondary
               + QStringList{u"ratio=9:1"_s, u"unit=Milli Henry"_s};

    QTest::addRow("secondary impedance empty")
            << Inputs{defaultZp, QString(), defaultF, Ft240_43}
            << coreChosen + QStringList{u"FAILED: Secondary Impedance (Feed Line): an empty field is not a number."_s};
    QTest::addRow("primary impedance not a number")
            << Inputs{u"4 50"_s, defaultZs, defaultF, Ft240_43}
            << coreChosen + QStringList{u"FAILED: Primary Impedance (Antenna): \"4 50\" is not a number."_s};
    // -450 × 50 is negative. Its root fails before Lp is hidden or any result is logged.
    QTest::addRow("impedances of opposite signs")
            << Inputs{u"-450"_s, defaultZs, defaultF, Ft240_43}
            << coreChosen + QStringList{u"FAILED: Square root of a negative number."_s};
    // Blanks alone count as an empty field. The frequency is read before the iron-powder note is
    // decided, so this T 200 2 row never shows the note.
    QTest::addRow("frequency empty")
            << Inputs{defaultZp, defaultZs, u" "_s, T200_2}
            << coreChosen + QStringList{u"FAILED: Lowest Usable Frequency (mhz): an empty field is not a number."_s};
    // 0 is at most 4, so the note is shown; only then does the division by the frequency fail.
    QTest::addRow("zero frequency")
            << Inputs{defaultZp, defaultZs, u"0"_s, T200_2}
            << coreChosen + QStringList{u"show iron-powder note"_s,
                                        u"FAILED: Lowest Usable Frequency (mhz): division by zero."_s};
    // The hide-Lp step comes before the failure. The failing root is the one taken of the negative
    // inductance.
    QTest::addRow("negative frequency")
            << Inputs{defaultZp, defaultZs, u"-1.8"_s, Ft240_43}
            << coreChosen + QStringList{u"hide Lp"_s, u"FAILED: Square root of a negative number."_s};
    // sqrt(0) gives Np = 0. The failure comes afterwards, from dividing by the secondary
    // impedance.
    QTest::addRow("zero secondary impedance")
            << Inputs{defaultZp, u"0"_s, defaultF, Ft240_43}
            << coreChosen + QStringList{u"hide Lp"_s, u"Np=0"_s} + zeroSecondary
               + QStringList{u"FAILED: Secondary Impedance (Feed Line): division by zero."_s};
}

void tst_Computations::multifilarWinding()
{
    QFETCH(Inputs, inputs);
    QFETCH(QStringList, steps);
    FakeForm form = formFor(inputs);
    QCOMPARE(run(computeMultifilarWinding, form), steps);
}


QTEST_GUILESS_MAIN(tst_Computations)
#include "tst_computations.moc"
