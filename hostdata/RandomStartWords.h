#pragma once
// The words of the random-start switch of the fitting sets: "rand_ok" (random
// starts on) and "rand_ng" (off).
#include <QString>

inline const QString kRandOk = QStringLiteral("rand_ok");
inline const QString kRandNg = QStringLiteral("rand_ng");

inline QString RandWord(bool on) { return on ? kRandOk : kRandNg; }
