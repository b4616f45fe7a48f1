#include "ReportWord.h"

#include "PrintReport.h"
