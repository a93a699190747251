/*
 * Parses copied HTML into rows of cells so that tests can compare texts and spreadsheet numbers
 * one by one. It reads the markup as XML, so the HTML must also be well formed as XML.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// A copied HTML table read back cell by cell: each cell's text and the attributes that
// spreadsheets take its value from.
struct CopiedCell {
    bool header = false;
    // An attribute that the cell does not carry leaves its string empty.
    QString text, sdval, sdnum, xnum;
};

inline QList<QList<CopiedCell>> readCopiedTable(const QString& html, QString* error = nullptr) {
    QList<QList<CopiedCell>> rows;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("tr")) {
            rows.append(QList<CopiedCell>());
        } else if ((xml.name() == QLatin1String("td") || xml.name() == QLatin1String("th")) &&
                   !rows.isEmpty()) {
            // A cell before the first row is ignored, as there is no row to hold it.
            CopiedCell cell;
            cell.header = xml.name() == QLatin1String("th");
            // Taken before the text is read, because reading the text moves the parser past the
            // start tag.
            const QXmlStreamAttributes attributes = xml.attributes();
            cell.sdval = attributes.value(QLatin1String("sdval")).toString();
            cell.sdnum = attributes.value(QLatin1String("sdnum")).toString();
            cell.xnum = attributes
                            .value(QLatin1String("urn:schemas-microsoft-com:office:excel"),
                                   QLatin1String("num"))
                            .toString();
            // Joins the text inside nested tags too; by default a child element would be an error.
            cell.text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            rows.last().append(cell);
        }
    }
    // A parse error ends the loop, and the rows read so far are still returned.
    if (error != nullptr) *error = xml.hasError() ? xml.errorString() : QString();
    return rows;
}
