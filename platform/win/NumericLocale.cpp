/*
 * Sets the C library's and Qt's separate number locales to "C".
 */
#include "NumericLocale.h"

#include <QLocale>
#include <clocale>

void FixNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}
