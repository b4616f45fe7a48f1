/*
 * Ties each text the code shows to its string-table entry by number alone, so a number changed on
 * one side must change on the other too. The shell's ids start at 60001 and the charts' ids lie
 * between 10005 and 10130. The compiler accepts two names with the same value, so a new id has to
 * be checked against the others by hand.
 */
#pragma once
// Ids of the string-table entries in resources/strings/*.tsv.

// Shell
constexpr unsigned IDS_JOB_NOT_AVAILABLE = 60001;
constexpr unsigned IDS_WRITEBACK_FAILED = 60002;
constexpr unsigned IDS_JOB_FAILED = 60003;
constexpr unsigned IDS_WRITEBACK_FOLDER_READ_ONLY = 60004;
constexpr unsigned IDS_ALREADY_RUNNING = 60005;

// Charts of the fitting jobs and their dialogs (strings/chart.tsv)
constexpr unsigned IDS_CHART_STRESS_RATIO_SR = 10005;
constexpr unsigned IDS_CHART_CYCLES_N = 10006;
// The chart numbers have gaps (10006 is followed by 10009), so an entry is reached by its name,
// not by counting on from a neighbour.
constexpr unsigned IDS_CHART_DATA = 10009;
constexpr unsigned IDS_CHART_CANCEL = 10010;
constexpr unsigned IDS_CHART_SRN_RELATION = 10011;
constexpr unsigned IDS_CHART_LIQUEFACTION_CURVE = 10014;
constexpr unsigned IDS_CHART_DA_PERCENT = 10041;
constexpr unsigned IDS_CHART_MIN_VALUE = 10048;
constexpr unsigned IDS_CHART_MAX_VALUE = 10049;
constexpr unsigned IDS_CHART_DA_STRAIN = 10050;
constexpr unsigned IDS_CHART_CUMULATIVE_DAMAGE = 10051;
constexpr unsigned IDS_CHART_FRICTION_ANGLE = 10052;
constexpr unsigned IDS_CHART_EXPERIMENT_DATA = 10055;
constexpr unsigned IDS_CHART_FITTING_CURVE = 10056;
constexpr unsigned IDS_CHART_COLOR = 10071;
constexpr unsigned IDS_CHART_INTERPOLATION = 10072;
constexpr unsigned IDS_CHART_ESTIMATION = 10073;
constexpr unsigned IDS_CHART_CLOSE = 10105;
constexpr unsigned IDS_CHART_FORMULA = 10106;
constexpr unsigned IDS_CHART_DRAWING_SETUP = 10108;
constexpr unsigned IDS_CHART_AUTO_ADJUST = 10109;
constexpr unsigned IDS_CHART_PITCH = 10110;
constexpr unsigned IDS_CHART_RANGE_Y = 10111;
constexpr unsigned IDS_CHART_RESET_COLOR = 10112;
constexpr unsigned IDS_CHART_RANGE_X = 10113;
constexpr unsigned IDS_CHART_LARGE_GRAPH = 10115;
constexpr unsigned IDS_CHART_LOG = 10121;
constexpr unsigned IDS_CHART_GRAPH_EXPLANATION = 10125;
constexpr unsigned IDS_CHART_FRICTION_PHIU = 10128;
constexpr unsigned IDS_CHART_DAMAGE_STRAIN_DA = 10130;
