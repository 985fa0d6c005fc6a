#include "logic/designcheck.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>
#include <numbers>

namespace {

constexpr double NanohenriesPerHenry = 1e9;
constexpr double HertzPerMegahertz = 1e6;
constexpr double MicrohenriesPerHenry = 1e6;
constexpr double FourTimes = 4;
// Iron-powder AL is per 100 turns in µH: a tenth of it is per turn² in nH.
constexpr double IronPowderAlPerNanohenry = 10;
// The suggested pair looks up to this many times the fewest turns that keep 4 Z.
constexpr int SuggestionSpan = 3;
// A ratio this close to the wanted one, in percent, is good enough to wind.
constexpr double CloseEnoughPercent = 2;

// A fixed-point figure without the zeros that say nothing.
QString trimmedFixed(double value, int decimals, const QLocale &locale)
{
    QString text = locale.toString(value, 'f', decimals);
    const QString point = locale.decimalPoint();
    if (text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

} // namespace

double alNanohenries(float al, MaterialClass materialClass)
{
    return materialClass == MaterialClass::IronPowder ? double(al) / IronPowderAlPerNanohenry : double(al);
}

double inductanceOfTurns(double alNanohenries, int turns)
{
    return alNanohenries * double(turns) * double(turns) / NanohenriesPerHenry;
}

double reactanceRatio(double inductance, double impedance, double frequency)
{
    return 2 * std::numbers::pi * frequency * HertzPerMegahertz * inductance / impedance;
}

double fourTimesFrequency(double inductance, double impedance)
{
    return FourTimes * impedance / (2 * std::numbers::pi * inductance) / HertzPerMegahertz;
}

int nearestWholeTurns(double turns)
{
    return int(std::floor(turns + 0.5));
}

int turnsForFourTimes(double alNanohenries, double impedance, double frequency)
{
    const double inductance = FourTimes * impedance / (2 * std::numbers::pi * frequency * HertzPerMegahertz);
    int turns = std::max(1, int(std::ceil(std::sqrt(inductance * NanohenriesPerHenry / alNanohenries))));
    // The square root may land a hair either side of a whole number.
    while (turns > 1 && reactanceRatio(inductanceOfTurns(alNanohenries, turns - 1), impedance, frequency) >= FourTimes)
        --turns;
    while (reactanceRatio(inductanceOfTurns(alNanohenries, turns), impedance, frequency) < FourTimes)
        ++turns;
    return turns;
}

bool WholeTurnsWinding::belowFourTimes() const
{
    return reactanceRatio < FourTimes;
}

WholeTurnsWinding wholeTurnsWinding(double alNanohenries, double impedance, double frequency,
                                    double exactTurns, int wholeTurns)
{
    const double inductance = inductanceOfTurns(alNanohenries, wholeTurns);
    return {
        .impedance = impedance,
        .exactTurns = exactTurns,
        .wholeTurns = wholeTurns,
        .inductance = inductance,
        .reactanceRatio = reactanceRatio(inductance, impedance, frequency),
        .fourTimesFrequency = fourTimesFrequency(inductance, impedance),
        .turnsForFourTimes = turnsForFourTimes(alNanohenries, impedance, frequency),
    };
}

double impedanceRatio(const TurnsPair &turns)
{
    const double ratio = double(turns.primary) / double(turns.secondary);
    return ratio * ratio;
}

double ratioDifferencePercent(double ratio, double wanted)
{
    return (ratio - wanted) / wanted * 100;
}

std::optional<TurnsPair> suggestedTurns(double exactPrimary, double exactSecondary, double wantedRatio)
{
    if (!(exactPrimary > 0 && exactPrimary <= MostWholeTurns && exactSecondary > 0
          && exactSecondary <= MostWholeTurns && wantedRatio > 0 && std::isfinite(wantedRatio)))
        return std::nullopt;
    const int firstPrimary = int(std::ceil(exactPrimary));
    const int firstSecondary = int(std::ceil(exactSecondary));
    const int lastPrimary = std::min(SuggestionSpan * firstPrimary, MostWholeTurns);
    const int lastSecondary = std::min(SuggestionSpan * firstSecondary, MostWholeTurns);

    std::optional<TurnsPair> closeEnough;
    TurnsPair closest{firstPrimary, firstSecondary};
    double closestDifference = std::numeric_limits<double>::infinity();
    const auto consider = [&](int primary, int secondary) {
        if (secondary < firstSecondary || secondary > lastSecondary)
            return;
        const TurnsPair pair{primary, secondary};
        const double difference = std::abs(ratioDifferencePercent(impedanceRatio(pair), wantedRatio));
        const auto total = [](const TurnsPair &turns) { return turns.primary + turns.secondary; };
        // Primaries rise, so of equal totals the first found has the fewer primary turns.
        if (difference <= CloseEnoughPercent && (!closeEnough || total(pair) < total(*closeEnough)))
            closeEnough = pair;
        if (difference < closestDifference
            || (difference == closestDifference && total(pair) < total(closest))) {
            closestDifference = difference;
            closest = pair;
        }
    };
    // For one primary the ratio falls as the secondary rises: the closest
    // secondary lies next to Np/√ratio, and the fewest that are close enough
    // next to Np/√(1.02·ratio). Their neighbours absorb rounding.
    const double tightest = std::sqrt(wantedRatio * (1 + CloseEnoughPercent / 100));
    for (int primary = firstPrimary; primary <= lastPrimary; ++primary) {
        const int ideal = int(std::floor(primary / std::sqrt(wantedRatio)));
        const int fewest = int(std::ceil(primary / tightest));
        for (const int centre : {ideal, fewest}) {
            for (int secondary = centre - 1; secondary <= centre + 2; ++secondary)
                consider(primary, secondary);
        }
    }
    return closeEnough ? closeEnough : closest;
}

QString microhenriesText(double henries, const QLocale &locale)
{
    return locale.toString(henries * MicrohenriesPerHenry, 'f', 2);
}

QString timesText(double ratio, const QLocale &locale)
{
    return locale.toString(ratio, 'f', 2);
}

QString megahertzText(double megahertz, const QLocale &locale)
{
    return locale.toString(megahertz, 'f', 3);
}

QString ratioToOneText(double ratio, const QLocale &locale)
{
    return trimmedFixed(ratio, 4, locale) + QStringLiteral(":1");
}

QString signedPercentText(double percent, const QLocale &locale)
{
    QString text = locale.toString(std::abs(percent), 'f', 1);
    // A difference that rounds to nothing has no sign to show.
    if (text == locale.toString(0.0, 'f', 1))
        return text;
    return (percent < 0 ? locale.negativeSign() : locale.positiveSign()) + text;
}
