#include "schedule_copy.h"

#include <QAbstractItemModel>
#include <QMimeData>
#include <string>
#include <string_view>

#include "schedule_model.h"

namespace {

QString headerText(const QAbstractItemModel& model, int column) {
    return model.headerData(column, Qt::Horizontal).toString();
}

QString cellText(const QAbstractItemModel& model, int row, int column) {
    return model.index(row, column).data(ScheduleModel::PlainTextRole).toString();
}

// The number formats handed to LibreOffice with a value, in its en-US notation (language 1033);
// it shows them in the document's own: a whole number for the period, cents for an amount.
constexpr std::string_view kWholeNumberFormat = "1033;0;0";
constexpr std::string_view kAmountFormat = "1033;0;#,##0.00";

}  // namespace

QString tabSeparatedText(const QAbstractItemModel& model, const CopiedCells& cells) {
    QString text;
    const auto line = [&](auto cell) {
        for (int column = cells.left; column <= cells.right; ++column) {
            if (column > cells.left) text += u'\t';
            text += cell(column);
        }
        text += u'\n';
    };
    if (cells.withHeader) line([&](int column) { return headerText(model, column); });
    for (int row = cells.top; row <= cells.bottom; ++row)
        line([&](int column) { return cellText(model, row, column); });
    return text;
}

namespace {

// Appends TEXT to HTML with the characters that markup gives a meaning to escaped.
void appendEscaped(std::string& html, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '&':
                html += "&amp;";
                break;
            case '"':
                html += "&quot;";
                break;
            default:
                html += c;
                break;
        }
    }
}

// A cell that shows NUMBER, with the spreadsheets' attributes for it.
void appendNumberCell(std::string& html, std::string_view number, std::string_view format,
                      std::string_view text) {
    // The number is digits, a point and a sign: nothing in it needs escaping.
    html += "<td sdval=\"";
    html += number;
    html += "\" sdnum=\"";
    html += format;
    html += "\" x:num=\"";
    html += number;
    html += "\">";
    appendEscaped(html, text);
    html += "</td>";
}

}  // namespace

QString htmlTable(const ScheduleModel& model, const CopiedCells& cells) {
    // Built as UTF-8, the calculation's own encoding, and converted once at the end.
    std::string html;
    html.reserve(static_cast<std::size_t>(
        (cells.bottom - cells.top + 2) * (cells.right - cells.left + 1) * 80 + 256));
    html +=
        "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /></head>"
        "<body><table>\n";
    if (cells.withHeader) {
        html += "<tr>";
        for (int column = cells.left; column <= cells.right; ++column) {
            html += "<th>";
            appendEscaped(html, headerText(model, column).toStdString());
            html += "</th>";
        }
        html += "</tr>\n";
    }
    for (int row = cells.top; row <= cells.bottom; ++row) {
        const loan::ScheduleRow& shown = model.row(row);
        html += "<tr>";
        for (int column = cells.left; column <= cells.right; ++column) {
            const std::string& text = ScheduleModel::cellText(shown, column);
            const std::string number = ScheduleModel::shownValue(shown, column);
            if (number.empty()) {
                html += "<td>";
                appendEscaped(html, text);
                html += "</td>";
            } else {
                appendNumberCell(html, number, column == 0 ? kWholeNumberFormat : kAmountFormat,
                                 text);
            }
        }
        html += "</tr>\n";
    }
    html += "</table></body></html>\n";
    return QString::fromStdString(html);
}

QMimeData* copiedCells(const ScheduleModel& model, const CopiedCells& cells) {
    auto* data = new QMimeData;
    data->setText(tabSeparatedText(model, cells));
    data->setHtml(htmlTable(model, cells));
    return data;
}
