#pragma once

#include <functional>
#include <vector>

#include "report_content.h"

class QPagedPaintDevice;

namespace report {

enum class ReportOutcome { Printed, Stopped, Failed };

// Called after each page with the pages done and the page count; false stops the report there
// (what the device was given of it by then is the asker's to discard).
using PageProgress = std::function<bool(int done, int total)>;

// Paints CONTENT on DEVICE, at the device's page size and resolution, every page or those of
// the device's page ranges (as a print dialog sets them), each numbered as in the whole report:
// on the first page the head (product, title, the loan, the four totals) and the picture of the
// loan, then the column headers and rows; on each further page the headers and as many rows as
// fit, no row split, none twice; at the foot of every page its number and the page count.
// Failed when no painter can begin on the device.
ReportOutcome paintReport(QPagedPaintDevice& device, const ReportContent& content,
                          const PageProgress& progress = {});

// How many pages the report of CONTENT takes on DEVICE.
int reportPageCount(QPagedPaintDevice& device, const ReportContent& content);

}  // namespace report
