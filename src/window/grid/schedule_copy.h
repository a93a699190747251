#pragma once

#include <QString>

class QAbstractItemModel;
class QMimeData;
class ScheduleModel;

// A rectangle of the schedule's cells as a copy takes it: rows TOP to BOTTOM and columns LEFT
// to RIGHT, with the header row first when the rectangle spans whole columns.
struct CopiedCells {
    int top = 0, bottom = -1, left = 0, right = -1;
    bool withHeader = false;
};

// The cells as tab-separated lines, the texts as the grid shows them without any marks for
// display: what text editors and mail take.
QString tabSeparatedText(const QAbstractItemModel& model, const CopiedCells& cells);

// The same cells as an HTML table, the form in which spreadsheets pass tables to each other:
// the headers as text; each cell with its shown text and, where it shows a number
// (ScheduleModel::ShownValueRole), that number in the attributes spreadsheets read as a cell's
// value: LibreOffice's sdval with an sdnum number format (it needs both), Excel's x:num. Every
// text is escaped: a header or a currency symbol is data, never markup.
QString htmlTable(const ScheduleModel& model, const CopiedCells& cells);

// Both forms, for the clipboard.
QMimeData* copiedCells(const ScheduleModel& model, const CopiedCells& cells);
