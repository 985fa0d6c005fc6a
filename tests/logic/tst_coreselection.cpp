// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/calcfailure.h"
#include "logic/catalogue.h"
#include "logic/coreselection.h"
#include "support/fakeform.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks what selectCore leaves in a FakeForm: the stored AL, the position and AL texts, the AL
// colour, the two notes, and the order of these steps.
class tst_CoreSelection : public QObject
{
    Q_OBJECT

private slots:
    void selects_data();
    void selects();
    void runsItsStepsInOrder();
    void notesAreDecidedAfresh();
    void failingFrequencyStillShowsTheNewAl();
    void nothingSelectedKeepsTheAl();
};

// In every row, the red colour and the permeability note agree; AL 188 stays unred while 325 is
// red. The iron-powder note needs both an iron-powder core (position 68 onward in these rows) and
// a frequency of at most 4.
void tst_CoreSelection::selects_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("alText");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("permeabilityNote");
    QTest::addColumn<bool>("ironPowderNote");

    QTest::addRow("CT 50 57") << 0 << u"1.8"_s << u"450"_s << true << true << false;
    QTest::addRow("FT 23 43, below 300") << 10 << u"1.8"_s << u"188"_s << false << false << false;
    QTest::addRow("FT 23 67, single 7.8") << 19 << u"1.8"_s << u"7.8"_s << false << false << false;
    QTest::addRow("FT 37 H, last ferrite") << 67 << u"1.8"_s << u"6590"_s << true << true << false;
    QTest::addRow("T 12 0 at 1.8") << 68 << u"1.8"_s << u"3"_s << false << false << true;
    QTest::addRow("T 12 0 at exactly 4") << 68 << u"4"_s << u"3"_s << false << false << true;
    QTest::addRow("T 12 0 at 4.01") << 68 << u"4.01"_s << u"3"_s << false << false << false;
    QTest::addRow("T 106 1, red iron powder") << 92 << u"1.8"_s << u"325"_s << true << true << true;
    QTest::addRow("T 184 3, both notes") << 135 << u"1.8"_s << u"720"_s << true << true << true;
    QTest::addRow("FT 150A W, largest") << 63 << u"1.8"_s << u"16700"_s << true << true << false;
}

void tst_CoreSelection::selects()
{
    QFETCH(int, position);
    QFETCH(QString, frequency);
    QFETCH(QString, alText);
    QFETCH(bool, red);
    QFETCH(bool, permeabilityNote);
    QFETCH(bool, ironPowderNote);

    // Each row starts from a fresh form, so nothing from an earlier selection can leak in.
    FakeForm form;
    form.position = qint16(position);
    form.texts[WindingForm::Control::Frequency] = frequency;
    selectCore(form);

    // The stored AL must equal the catalogue float exactly; its text is checked separately.
    QCOMPARE(form.al, coreAt(qint16(position))->al);
    QCOMPARE(form.texts[WindingForm::Control::ListPosition], QString::number(position));
    QCOMPARE(form.texts[WindingForm::Control::AlValue], alText);
    QCOMPARE(form.alValueRed, red);
    QCOMPARE(form.visible[WindingForm::Control::PermeabilityNote], permeabilityNote);
    QCOMPARE(form.visible[WindingForm::Control::IronPowderNote], ironPowderNote);
}

// Both notes are hidden before anything else. After that the log shows the AL, the position, the
// colour, the permeability note and the AL text. The iron-powder note comes last.
void tst_CoreSelection::runsItsStepsInOrder()
{
    FakeForm form;
    form.position = 135;
    selectCore(form);
    const QStringList steps = {
        u"hide iron-powder note"_s, u"hide permeability note"_s, u"current AL=720"_s,
        u"position=135"_s, u"AL red"_s, u"show permeability note"_s, u"AL=720"_s,
        u"show iron-powder note"_s,
    };
    QCOMPARE(form.log, steps);
}

// One form goes through three selections. Neither note nor the red colour may carry over from the
// previous core.
void tst_CoreSelection::notesAreDecidedAfresh()
{
    FakeForm form;
    form.position = 68;
    selectCore(form);
    QVERIFY(form.visible[WindingForm::Control::IronPowderNote]);
    form.position = 0;
    selectCore(form);
    QVERIFY(!form.visible[WindingForm::Control::IronPowderNote]);
    QVERIFY(form.visible[WindingForm::Control::PermeabilityNote]);
    form.position = 10;
    selectCore(form);
    QVERIFY(!form.visible[WindingForm::Control::PermeabilityNote]);
    QVERIFY(!form.alValueRed);
}

// The frequency is read last: a field the user has not filled in yet still
// leaves the new core's AL on show, in its colour.
void tst_CoreSelection::failingFrequencyStillShowsTheNewAl()
{
    FakeForm form;
    form.position = 10;
    selectCore(form);
    QCOMPARE(form.texts[WindingForm::Control::AlValue], u"188"_s);

    // Position 0 holds a ferrite core, yet the empty frequency is still read and still fails.
    form.texts[WindingForm::Control::Frequency] = QString();
    form.position = 0;
    try {
        selectCore(form);
        QFAIL("an empty frequency was read");
    } catch (const CalcFailure &failure) {
        QCOMPARE(failure.kind(), CalcFailure::NotANumber);
        QCOMPARE(failure.field(), u"Lowest Usable Frequency (mhz)"_s);
    }
    // Everything written before the frequency read stays in place after the throw. The iron-powder
    // note stays hidden, as set at the start.
    QCOMPARE(form.al, 450.0f);
    QCOMPARE(form.texts[WindingForm::Control::ListPosition], u"0"_s);
    QCOMPARE(form.texts[WindingForm::Control::AlValue], u"450"_s);
    QVERIFY(form.alValueRed);
    QVERIFY(form.visible[WindingForm::Control::PermeabilityNote]);
    QVERIFY(!form.visible[WindingForm::Control::IronPowderNote]);
}

// A default form has nothing selected. The AL stays at AlSentinel, shown as "0.1", and the
// position is written as -1.
void tst_CoreSelection::nothingSelectedKeepsTheAl()
{
    FakeForm form;
    selectCore(form);
    QCOMPARE(form.al, AlSentinel);
    QCOMPARE(form.texts[WindingForm::Control::ListPosition], u"-1"_s);
    QCOMPARE(form.texts[WindingForm::Control::AlValue], u"0.1"_s);
    QVERIFY(!form.alValueRed);

    form.position = 18;
    selectCore(form);
    // Choosing -1 after a core keeps that core's AL of 1240 rather than returning to the sentinel.
    form.position = -1;
    selectCore(form);
    QCOMPARE(form.al, 1240.0f);
    QCOMPARE(form.texts[WindingForm::Control::AlValue], u"1240"_s);
}

QTEST_GUILESS_MAIN(tst_CoreSelection)
#include "tst_coreselection.moc"
