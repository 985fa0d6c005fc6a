#include "logic/catalogue.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_Catalogue : public QObject
{
    Q_OBJECT

private slots:
    void groupsInOrder();
    void namesFollowTheScheme();
    void lookUp_data();
    void lookUp();
    void singlePrecision();
    void materialClassByPosition();
    void alAboveDisplayThreshold();
};

// Each group of one prefix and material code, in list order.
void tst_Catalogue::groupsInOrder()
{
    struct Group { const char *prefix; const char *material; int rows; };
    const Group groups[] = {
        {"CT", "57", 10}, {"FT", "43", 9}, {"FT", "67", 9}, {"FT", "77", 10}, {"FT", "F", 6},
        {"FT", "J", 13}, {"FT", "K", 4}, {"FT", "W", 5}, {"FT", "H", 2}, {"T", "0", 13},
        {"T", "1", 16}, {"T", "2", 24}, {"T", "3", 18}, {"T", "6", 18}, {"T", "7", 4},
        {"T", "10", 11}, {"T", "12", 11}, {"T", "15", 14}, {"T", "17", 11},
    };
    QCOMPARE(CoreCatalogue.size(), size_t(208));
    size_t position = 0;
    for (const Group &group : groups) {
        for (int row = 0; row < group.rows; ++row, ++position) {
            const QStringList tokens = QString(CoreCatalogue[position].name).split(u' ');
            QCOMPARE(tokens.value(0), QLatin1StringView(group.prefix));
            QCOMPARE(tokens.value(2), QLatin1StringView(group.material));
        }
    }
    QCOMPARE(position, CoreCatalogue.size());
}

void tst_Catalogue::namesFollowTheScheme()
{
    static const QRegularExpression scheme(u"^(CT|FT|T) (\\d+)[AB]? [0-9A-Z]+$"_s);
    for (size_t position = 0; position < CoreCatalogue.size(); ++position) {
        const QString name = CoreCatalogue[position].name;
        QVERIFY2(scheme.match(name).hasMatch(), qPrintable(name));
        QVERIFY(name.size() >= 6 && name.size() <= 10);
        const bool ironPowder = name.startsWith(u"T "_s);
        QCOMPARE(CoreCatalogue[position].materialClass,
                 ironPowder ? MaterialClass::IronPowder : MaterialClass::Ferrite);
    }
}

void tst_Catalogue::lookUp_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<float>("al");

    QTest::addRow("first") << 0 << u"CT 50 57"_s << 450.0f;
    QTest::addRow("design example") << 18 << u"FT 240 43"_s << 1240.0f;
    QTest::addRow("B variant") << 14 << u"FT 50B 43"_s << 1140.0f;
    QTest::addRow("largest AL") << 63 << u"FT 150A W"_s << 16700.0f;
    QTest::addRow("last ferrite") << 67 << u"FT 37 H"_s << 6590.0f;
    QTest::addRow("first iron powder") << 68 << u"T 12 0"_s << 3.0f;
    QTest::addRow("iron-powder example") << 112 << u"T 200 2"_s << 120.0f;
    QTest::addRow("A variant") << 119 << u"T 400A 2"_s << 360.0f;
    QTest::addRow("out of its run") << 149 << u"T 94 6"_s << 10.0f;
    QTest::addRow("half") << 203 << u"T 44 17"_s << 18.5f;
    QTest::addRow("last") << 207 << u"T 94 17"_s << 32.0f;
}

void tst_Catalogue::lookUp()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(float, al);
    const auto core = coreAt(qint16(position));
    QVERIFY(core);
    QCOMPARE(QString(core->name), name);
    QCOMPARE(core->al, al);
}

void tst_Catalogue::singlePrecision()
{
    QCOMPARE(double(coreAt(19)->al), 7.80000019073486328125);
    QCOMPARE(double(coreAt(203)->al), 18.5);
    QVERIFY(!coreAt(-1));
    QVERIFY(!coreAt(208));
    QVERIFY(!coreAt(-32768));
    QVERIFY(!coreAt(32767));
    // Material code 12 carries the AL values of material code 10, row for row.
    for (qint16 row = 0; row < 11; ++row)
        QCOMPARE(coreAt(172 + row)->al, coreAt(161 + row)->al);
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

void tst_Catalogue::alAboveDisplayThreshold()
{
    int ferrite = 0;
    int ironPowder = 0;
    for (const CoreEntry &core : CoreCatalogue) {
        QVERIFY(core.al != 300.0f);
        if (core.al > 300.0f)
            ++(core.materialClass == MaterialClass::Ferrite ? ferrite : ironPowder);
    }
    QCOMPARE(ferrite, 58);
    QCOMPARE(ironPowder, 13);
}

QTEST_GUILESS_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
