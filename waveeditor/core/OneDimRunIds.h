/*
 * Names the numbers under which the page texts are looked up, so a number changed here must also
 * change in the string table, and no number may serve two texts.
 */
#pragma once
// Ids of the texts of the one-dimensional response-ratio and pull-back pages
// in resources/strings/reswave_onedim.tsv.

constexpr unsigned IDS_ONEDIM_NO_MATERIALS = 71801;
constexpr unsigned IDS_ONEDIM_NO_SEGMENTS = 71802;
constexpr unsigned IDS_ONEDIM_NO_RECORD = 71803;
constexpr unsigned IDS_ONEDIM_MATERIAL_VALUES = 71804;
constexpr unsigned IDS_ONEDIM_NO_NODES = 71805;
// Used by CheckRatioRun alone; the five refusal texts before it serve both runs.
constexpr unsigned IDS_ONEDIM_PULLBACK_NOT_DONE = 71806;
constexpr unsigned IDS_ONEDIM_START_FAILED = 71807;
constexpr unsigned IDS_ONEDIM_RATIO_FAILED = 71808;
constexpr unsigned IDS_ONEDIM_PULLBACK_FAILED = 71809;
constexpr unsigned IDS_ONEDIM_ABNORMAL_RESULT = 71810;
constexpr unsigned IDS_ONEDIM_CAUTION = 71811;
constexpr unsigned IDS_ONEDIM_SAVE_FAILED = 71812;
// MakePullBackTables chooses between this text and the next by its showPulledBack flag.
constexpr unsigned IDS_ONEDIM_CORNER_PULLED_BACK = 71813;
constexpr unsigned IDS_ONEDIM_CORNER_INPUT = 71814;
// The numbering jumps from 71814 to 71820 here, so the values between are free within this list.
constexpr unsigned IDS_ONEDIM_CALC_RATIO = 71820;
constexpr unsigned IDS_ONEDIM_HEIGHT_CORRECTION = 71821;
constexpr unsigned IDS_ONEDIM_ZOOM_IN = 71822;
constexpr unsigned IDS_ONEDIM_ZOOM_OUT = 71823;
constexpr unsigned IDS_ONEDIM_FIT = 71824;
constexpr unsigned IDS_ONEDIM_ZOOM_IN_TIP = 71825;
constexpr unsigned IDS_ONEDIM_ZOOM_OUT_TIP = 71826;
constexpr unsigned IDS_ONEDIM_FIT_TIP = 71827;
constexpr unsigned IDS_ONEDIM_FMED_LABEL = 71828;
constexpr unsigned IDS_ONEDIM_BEFORE = 71829;
constexpr unsigned IDS_ONEDIM_CORRECTED = 71830;
constexpr unsigned IDS_ONEDIM_USE_WIDTH_FACTOR = 71831;
constexpr unsigned IDS_ONEDIM_USE_OWN_FACTOR = 71832;
// The prefix changes here and the numbers restart at 71840, which leaves 71833 to 71839 free
// within this list.
constexpr unsigned IDS_PULLBACK_INPUT_GROUP = 71840;
constexpr unsigned IDS_PULLBACK_RECORD = 71841;
constexpr unsigned IDS_PULLBACK_PULLED_BACK = 71842;
constexpr unsigned IDS_PULLBACK_OBSERVATION = 71843;
constexpr unsigned IDS_PULLBACK_MOUSE_INPUT = 71844;
constexpr unsigned IDS_PULLBACK_OUTCROP = 71845;
constexpr unsigned IDS_PULLBACK_RUN = 71846;
constexpr unsigned IDS_PULLBACK_SAVE = 71847;
constexpr unsigned IDS_PULLBACK_SAVE_TIP = 71848;
constexpr unsigned IDS_PULLBACK_OUTCROP_HELP = 71849;
constexpr unsigned IDS_PULLBACK_SETTINGS_TIP = 71850;
constexpr unsigned IDS_PULLBACK_SAVE_FILTER = 71851;
