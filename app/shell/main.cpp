// Vantrel: started by the host with "temp.txt" in the program folder; runs one job.
#include "NumericLocale.h"
#include "VantrelApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    FixNumericLocale();
    theApp.InitInstance();
    return theApp.ExitInstance();
}
