#include "logic/windingform.h"

#include "logic/numbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

QString fieldCaption(WindingForm::Control input)
{
    switch (input) {
    case WindingForm::PrimaryImpedance:
        return QCoreApplication::translate("MainWindow", "Primary Impedance (Antenna)");
    case WindingForm::SecondaryImpedance:
        return QCoreApplication::translate("MainWindow", "Secondary Impedance (Feed Line)");
    case WindingForm::Frequency:
        return QCoreApplication::translate("MainWindow", "Lowest Usable Frequency (mhz)");
    default:
        return {};
    }
}

double readField(const WindingForm &form, WindingForm::Control input)
{
    return blaming(input, [&] { return readNumber(form.text(input), form.numberLocale()); });
}
