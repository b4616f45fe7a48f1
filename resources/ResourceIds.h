#pragma once
// Ids of the string-table entries in resources/strings/*.tsv.

// Shell
constexpr unsigned IDS_JOB_NOT_AVAILABLE = 60001;
constexpr unsigned IDS_WRITEBACK_FAILED = 60002;
constexpr unsigned IDS_JOB_FAILED = 60003;
