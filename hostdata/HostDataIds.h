#pragma once
// Ids of the host-data texts in resources/strings/hostdata.tsv.

constexpr unsigned IDS_WAVE_LINE_TOO_SHORT = 62001;
constexpr unsigned IDS_WAVE_LINE_NOT_NUMBER = 62002;
constexpr unsigned IDS_DATA_READ_STOPPED = 62003;
