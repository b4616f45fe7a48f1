/*
 * Numbers the analysis messages, so that code asks LoadResString for a text by id. Each failure
 * status of EqFemJobCheck has one job id, and the two settings ids serve SettingsFileMessage. The
 * values must stay distinct and agree with the string table.
 */
#pragma once
// Ids of the one-dimensional analysis texts in resources/strings/siteresponse.tsv.

constexpr unsigned IDS_SETTINGS_NO_HOST_DATA = 66001;
constexpr unsigned IDS_SETTINGS_NOT_WRITTEN = 66002;
constexpr unsigned IDS_JOB_NO_NODES = 66010;
constexpr unsigned IDS_JOB_NODES_NOT_DESCENDING = 66011;
constexpr unsigned IDS_JOB_NO_RECORD = 66012;
constexpr unsigned IDS_JOB_BAD_TIME_STEP = 66013;
constexpr unsigned IDS_JOB_BAD_MAX_FREQUENCY = 66014;
constexpr unsigned IDS_JOB_MATERIAL_COUNT = 66015;
constexpr unsigned IDS_JOB_MISSING_MATERIAL = 66016;
constexpr unsigned IDS_JOB_UNKNOWN_MATERIAL = 66017;
constexpr unsigned IDS_JOB_INPUT_NODE = 66018;
constexpr unsigned IDS_JOB_BAD_BASE = 66019;
constexpr unsigned IDS_JOB_NO_MATERIALS = 66020;
constexpr unsigned IDS_JOB_NO_SEGMENTS = 66021;
constexpr unsigned IDS_JOB_SEGMENT_WITHOUT_SOIL = 66022;
constexpr unsigned IDS_JOB_MATERIAL_LIST_SHORT = 66023;
constexpr unsigned IDS_JOB_ELEMENT_OUTSIDE = 66024;
