#pragma once
// Ids of the report content's entries in resources/strings/reportcontent.tsv.
constexpr unsigned IDS_REPORT_FORM_MISSING = 68001;
constexpr unsigned IDS_REPORT_PRINT_DATA_UNREADABLE = 68002;
constexpr unsigned IDS_REPORT_MATERIAL_DATA_UNREADABLE = 68003;
