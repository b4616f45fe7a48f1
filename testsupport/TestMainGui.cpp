// Test entry point of the widget tests: a QApplication on the offscreen
// platform (so widget tests drive real dialogs), the "C" numeric locale, and
// message boxes answered by the recorder instead of blocking.
#include "MessageBoxRecorder.h"
#include "NumericLocale.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    FixNumericLocale();
    InstallMessageBoxRecorder();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
