"""The printed report read back from its PDF with pdftotext, and checked against what the
window showed: every row of the schedule once and in order; the column headers on every page
that holds rows and "Page N of M" at the foot of every page; the product, the title, the loan's
length and periodicity and its four totals on the first page. The words are those of the
report's language."""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from session_checks import check  # noqa: E402

# The report's words in each language it is read back in.
WORDS = {
    "en": dict(title="Repayment schedule", headers=("Period", "Remaining Balance"),
               foot="Page {} of {}", years="{} years"),
    "de": dict(title="Tilgungsplan", headers=("Periode", "Restschuld"),
               foot="Seite {} von {}", years="{} Jahre"),
    "he": dict(title="לוח סילוקין", headers=("תקופה", "יתרה"), foot="עמוד {} מתוך {}",
               years="{} שנים"),
}

MONEY = re.compile(r"\d[\d.,\u00a0\u202f'\u00b7 ]*[.,\u00b7]\d\d")


def language_of_locale():
    """The language of the locale the report was printed in (LC_ALL, else LANG)."""
    locale = os.environ.get("LC_ALL") or os.environ.get("LANG") or "en_US.UTF-8"
    return locale.split("_")[0]


def pages_of(pdf, layout=True):
    """The text of each page: as laid out, or in the order it was drawn."""
    text = subprocess.run(["pdftotext", "-layout" if layout else "-raw", pdf, "-"], check=True,
                          capture_output=True, text=True).stdout
    pages = text.split("\f")
    return pages[:-1] if pages and not pages[-1].strip() else pages


def rows_on(page):
    """The schedule's rows on a page: a period number and three amounts, apart by two spaces."""
    rows = []
    for line in page.splitlines():
        cells = re.split(r"\s{2,}", line.strip())
        if len(cells) == 4 and cells[0].isdigit() and all(MONEY.search(c) for c in cells[1:]):
            rows.append(cells)
    return rows


def squeezed(text):
    """TEXT without its white space."""
    return re.sub(r"\s+", "", text)


def rows_among(page, expected_rows):
    """The lines of a page that are rows of EXPECTED_ROWS, compared without white space (for
    a driver that places each glyph apart, which pdftotext reads with spaces inside words)."""
    known = {squeezed("".join(row)): row for row in expected_rows}
    return [known[line] for line in map(squeezed, page.splitlines()) if line in known]


def check_report(pdf, summary, expected_rows, years, periodicity, language, spaced=False):
    """Checks the report in PDF: SUMMARY the four totals as the window shows them ("Label:
    figure"), EXPECTED_ROWS the grid's rows, YEARS and PERIODICITY the loan's as typed and
    chosen. SPACED: the text is read in the order it was drawn and without its white space
    (see rows_among), where the glyphs' places do not follow the words."""
    words = WORDS[language]
    pages = pages_of(pdf, layout=not spaced)
    contains = (lambda text, part: squeezed(part) in squeezed(text)) if spaced else \
        (lambda text, part: part in text)
    check(len(pages) > 1, f"the report has {len(pages)} pages")
    printed = []
    for number, page in enumerate(pages, 1):
        rows = rows_among(page, expected_rows) if spaced else rows_on(page)
        if rows:
            check(all(contains(page, header) for header in words["headers"]),
                  f"page {number}: the column headers over its rows")
        printed.extend(rows)
        check(contains(page, words["foot"].format(number, len(pages))), f"page {number}: its foot")
    check(printed == expected_rows,
          f"every row once and in order, as the grid shows it: {len(printed)} of "
          f"{len(expected_rows)} rows")
    first = pages[0]
    check(contains(first, words["title"]) and contains(first, "Corvantis"),
          "the first page: product and title")
    check(contains(first, words["years"].format(years)) and contains(first, periodicity),
          "the first page: the loan's length and periodicity")
    figures = [text.split(": ", 1)[1] for text in summary]
    check(all(contains(first, figure) for figure in figures),
          f"the first page: the totals {figures}")
    return len(pages)
