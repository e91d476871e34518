#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace lumera::test {

// Reaches workbooks through openpyxl (python3-openpyxl), a reader and writer
// nobody here wrote, and builds hand-made .xlsx containers with python's own
// zip module. Each call runs one short python process and returns its answer;
// a failure leaves the process's error output in lastError().

// The first sheet as openpyxl sees it:
// {"title": ..., "cells": {"A1": ["text"|"number"|"bool", value], ...},
//  "widths": {"A": 30.0, ...}, "maxRow": n, "maxColumn": n}
QJsonObject readWorkbook(const QString &path, bool *ok);

// Writes a workbook from {"sheets": [{"title": ..., "cells": {"B3": value, ...},
// "formulas": {"C1": "=1+1"}, "dates": {"D2": "2024-01-15"}}], "active": i};
// JSON strings become texts, numbers numbers, true/false truth values, the
// dates date cells as a spreadsheet program makes them (a number with a date
// format).
bool writeWorkbook(const QString &path, const QJsonObject &layout);
// The same for one sheet of cells: {"A1": "Operandlar", "C2": 5, ...}.
bool writeSheet(const QString &path, const QJsonObject &cells);

// A zip container holding exactly these parts (name -> bytes).
bool writeZip(const QString &path, const QMap<QString, QByteArray> &parts);

// The parts of hand-made containers: a sheet part around its <sheetData>
// (and what goes before it), a workbook part around its <sheet> elements, a
// relations part around its <Relationship> elements.
QByteArray sheetXml(const QByteArray &sheetData, const QByteArray &extra = QByteArray());
QByteArray workbookXml(const QByteArray &sheets);
QByteArray relsXml(const QByteArray &relations);
// A container of one sheet, found at its usual place, with these rows.
bool writeSheetXml(const QString &path, const QByteArray &sheetData);

QString lastError();

} // namespace lumera::test
