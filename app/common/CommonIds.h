#pragma once
// String-table ids of the common controls (resources/strings/common.tsv).

// CExpEdit's check on leaving
constexpr unsigned IDS_EXPEDIT_CAPTION = 61001;
constexpr unsigned IDS_EXPEDIT_NOT_A_NUMBER = 61002;
constexpr unsigned IDS_EXPEDIT_OUT_OF_RANGE = 61003;
constexpr unsigned IDS_EXPEDIT_TOO_MANY_DECIMALS = 61004;
