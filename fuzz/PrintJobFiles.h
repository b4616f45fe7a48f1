#pragma once
// The files of the harnesses that run the print jobs' reads: "temp.txt", then
// the host's result files under the names the bundled sample gives them (found
// in the current folder), one input part each.
#include "VantrelError.h"

#include <QByteArray>
#include <QString>
#include <vector>

inline constexpr int kPrintJobFileCount = 8;  // "temp.txt" and seven result files

// Writes part 0 as "temp.txt" and parts 1 to 7 as the result files into the
// scratch folder; parts must hold at least kPrintJobFileCount parts.
void WritePrintJobFiles(const std::vector<QByteArray>& parts);

// Reads the host's data into the report with one of its readers (a member
// function), messages dropped; false when the data cannot be read (the
// reader's message and its exception).
template <class Report, class Read>
bool ReadPrintJob(Report& report, Read read)
{
    report.SetMessageHandler([](const QString&) {});
    try {
        (report.*read)();
    } catch (const VantrelError&) {
        return false;
    }
    return true;
}
