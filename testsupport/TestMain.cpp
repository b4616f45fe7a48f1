// Test entry point of the data and numerics tests: a QCoreApplication (no
// widgets, no painting) and the "C" numeric locale.
#include "NumericLocale.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FixNumericLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
