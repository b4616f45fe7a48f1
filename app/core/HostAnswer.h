#pragma once
// The answer to the host, the same in every job: "temp.txt" in the program
// folder is replaced through a sibling file (complete or not at all), and only
// once the answer is in place the empty marker "writed" is created. While
// "temp.txt" still holds the host's command no "writed" may exist, or the host
// would read its own command as the answer.
//
//   WriteHostAnswer(folder, text)  replaces "temp.txt"; false when it could not
//                                  (full disk, a folder where the file should
//                                  be, a read-only folder). The old content
//                                  then stays as it was.
//   WriteBackFailedMessage(folder) the message after a failed write: the plain
//                                  one, or, for a folder that cannot be written
//                                  at all, that neither the answer nor "writed"
//                                  can be made there and the host keeps waiting.
//   CreateWritedMarker(folder)     creates (or truncates) "writed"; false when
//                                  it could not.
//
// A job window writes its answer on OK and stays open when that fails, so the
// user can make room and try again, or cancel.
#include <QString>

bool WriteHostAnswer(const QString& folder, const QString& text);
bool IsFolderWritable(const QString& folder);
QString WriteBackFailedMessage(const QString& folder);
bool CreateWritedMarker(const QString& folder);
