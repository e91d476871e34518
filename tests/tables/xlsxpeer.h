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
// "formulas": {"C1": "=1+1"}}], "active": i}; JSON strings become texts,
// numbers numbers, true/false truth values.
bool writeWorkbook(const QString &path, const QJsonObject &layout);

// A zip container holding exactly these parts (name -> bytes).
bool writeZip(const QString &path, const QMap<QString, QByteArray> &parts);

QString lastError();

} // namespace lumera::test
