#pragma once
// The command file "temp.txt" that the host writes and Vantrel answers, and the
// marker file: the words both the shell and the job windows write or compare.
//
// The host's first line names the job: one of JOB_KEYWORDS, compared exactly.
// The answer rewrites "temp.txt" beginning with RESULT_HEADER ("ToOrvad"), then
// RESULT_WORD_OK, RESULT_WORD_STOP (the waveform editor without computed
// ratios) or RESULT_WORD_CANCEL. The texts are written through the text-mode
// file class, which turns each "\n" into CR LF. After the job the empty marker
// file MARKER_FILE_NAME is created in the program folder.

// Job keywords, in the order of VantrelMode.
inline constexpr const char* JOB_KEYWORD_SRN_FORM = "ToSrnForm";
inline constexpr const char* JOB_KEYWORD_STRAIN_FORM = "ToStrainForm";
inline constexpr const char* JOB_KEYWORD_PRINT = "ToPrint";
inline constexpr const char* JOB_KEYWORD_RES_WAVE = "ToResWave";
inline constexpr const char* JOB_KEYWORD_PRINT_MAT = "ToPrintMat";
inline constexpr const char* JOB_KEYWORDS[] = {JOB_KEYWORD_SRN_FORM, JOB_KEYWORD_STRAIN_FORM, JOB_KEYWORD_PRINT,
                                               JOB_KEYWORD_RES_WAVE, JOB_KEYWORD_PRINT_MAT};
inline constexpr int JOB_KEYWORD_COUNT = 5;

// The answer's words, one a line.
inline constexpr const char* RESULT_HEADER = "ToOrvad";
inline constexpr const char* RESULT_WORD_OK = "OK";
inline constexpr const char* RESULT_WORD_CANCEL = "CANCEL";
inline constexpr const char* RESULT_WORD_STOP = "STOP";

// The start-up's whole answers: after a print job, and after a cancelled job
// (no line end after "CANCEL").
inline constexpr const char* RESULT_OK = "ToOrvad\nOK\n";
inline constexpr const char* RESULT_CANCEL = "ToOrvad\nCANCEL";

// The command file and the empty marker file, both in the program folder.
inline constexpr const char* COMMAND_FILE_NAME = "temp.txt";
inline constexpr const char* MARKER_FILE_NAME = "writed";
