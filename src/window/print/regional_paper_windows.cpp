#include "regional_paper.h"

#include <windows.h>

#include <QPrinter>

// Windows' regional paper size (LOCALE_IPAPERSIZE, a DMPAPER_ code): Letter where it is 1,
// A4 elsewhere, and where it cannot be read.
QPageSize regionalPaper() {
    DWORD paper = 0;
    // With LOCALE_RETURN_NUMBER the buffer is the number itself; its size is counted in
    // characters.
    const int read = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT,
                                     LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER,
                                     reinterpret_cast<LPWSTR>(&paper), sizeof paper / sizeof(WCHAR));
    return QPageSize(read > 0 && paper == DMPAPER_LETTER ? QPageSize::Letter : QPageSize::A4);
}

QPageSize startingPaper(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::NativeFormat) return printer.pageLayout().pageSize();
    return regionalPaper();
}
