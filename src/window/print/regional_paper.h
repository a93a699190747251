#pragma once

#include <QPageSize>

class QPrinter;

// The paper of the user's regional settings, read now: Letter where they say so, A4 elsewhere.
// (regional_paper_linux.cpp: the locale's LC_PAPER; regional_paper_windows.cpp: Windows'
// regional settings.)
QPageSize regionalPaper();

// The paper a job on PRINTER starts with, before the user chooses another in the print dialog.
// On Linux the regional paper. On Windows a printer's own, as its driver's settings give it
// (a printer in a Letter country may hold A4, and its driver knows); the regional paper for a
// PDF file, which has no driver.
QPageSize startingPaper(const QPrinter& printer);
