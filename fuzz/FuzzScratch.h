#pragma once
// What every fuzzing harness shares: a scratch folder of its own for the files
// it hands to a reader, and the split of one input into several files.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

// The harness entry point, called by libFuzzer or by the corpus replay.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// The process's scratch folder, ending in '/'; created on first use and
// removed when the process ends.
QString FuzzScratchFolder();

// Writes the bytes as they stand into the scratch folder under name and
// returns the file's path.
QString WriteFuzzFile(const QString& name, const QByteArray& bytes);
QString WriteFuzzFile(const QString& name, const uint8_t* data, size_t size);

// The parts of an input that stands for several files: the files are
// separated by a line that is exactly "@@@@" (LF or CR LF line ends). Always
// `count` parts; the missing ones are empty, extra separators stay in the last.
std::vector<QByteArray> SplitFuzzParts(const uint8_t* data, size_t size, int count);
