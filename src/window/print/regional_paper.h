#pragma once

#include <QPageSize>

// The paper of the user's regional settings, read now: Letter where they say so, A4 elsewhere.
// (regional_paper_linux.cpp: the locale's LC_PAPER; regional_paper_windows.cpp: Windows'
// regional settings.)
QPageSize regionalPaper();
