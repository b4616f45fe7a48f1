#pragma once
// The main of a benchmark that drives windows: the offscreen platform, message
// boxes answered OK (their text on standard error), and a scratch program
// folder that makeFolder fills while dir points to it, for the whole run.
#include "MessageBox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

inline int RunWidgetBenchmarks(int argc, char** argv, QTemporaryDir*& dir, void (*makeFolder)())
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetMessageBoxHandler([](const MessageBoxRequest& r) {
        fprintf(stderr, "%s\n", qPrintable(r.text));
        return IDOK;
    });
    QTemporaryDir scratch;
    dir = &scratch;
    makeFolder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
