#pragma once
// Ids of the host-data texts in resources/strings/hostdata.tsv.

constexpr unsigned IDS_WAVE_LINE_TOO_SHORT = 62001;
