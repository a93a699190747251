#include "regional_paper.h"

#include <langinfo.h>

#include <cstdint>

// The locale's LC_PAPER: Letter where it is 216 mm wide, A4 elsewhere.
QPageSize regionalPaper() {
    const auto width =
        static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    return QPageSize(width == 216 ? QPageSize::Letter : QPageSize::A4);
}

QPageSize startingPaper(const QPrinter&) { return regionalPaper(); }
