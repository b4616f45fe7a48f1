/*
 * Numbers the editor's texts as they are passed to LoadResString; the numbers are distinct and run
 * without a gap from 71001 to 71015.
 */
#pragma once
// Ids of the waveform editor's texts in resources/strings/reswave.tsv.

constexpr unsigned IDS_RESWAVE_TOO_MANY_SAMPLES = 71001;
constexpr unsigned IDS_RESWAVE_TOO_MANY_NODES = 71002;
// Takes two arguments, the start and the end time.
constexpr unsigned IDS_RESWAVE_EMPTY_USAGE_WINDOW = 71003;
constexpr unsigned IDS_RESWAVE_NOT_FINISHED = 71004;
constexpr unsigned IDS_RESWAVE_LATER_FLOW = 71005;
constexpr unsigned IDS_RESWAVE_LOAD_FAILED = 71006;
// This text and the next two take the failed file's path.
constexpr unsigned IDS_RESWAVE_INPUT_WAVE_NOT_WRITTEN = 71007;
constexpr unsigned IDS_RESWAVE_TEMP_NOT_WRITTEN = 71008;
constexpr unsigned IDS_RESWAVE_SETTINGS_NOT_WRITTEN = 71009;
constexpr unsigned IDS_RESWAVE_FILE_NOT_OPENED = 71010;
constexpr unsigned IDS_RESWAVE_READ_FAILED = 71011;
constexpr unsigned IDS_RESWAVE_SAVE_FAILED = 71012;
constexpr unsigned IDS_RESWAVE_CONFIRM = 71013;
constexpr unsigned IDS_RESWAVE_GRAPH_COPIED = 71014;
constexpr unsigned IDS_RESWAVE_SWITCH_METHOD = 71015;
