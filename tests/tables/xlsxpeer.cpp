/*
 * Runs small python scripts held as string constants, to read and build .xlsx files independently
 * of the C++ code under test. Requests travel as JSON on the child's stdin, the file path as its
 * first argument, and the answer comes back on stdout. The sheet helpers narrow down to
 * writeWorkbook or writeZip, and these, like readWorkbook, go through runPython, which blocks
 * until the child ends and replaces the shared error text. That text must therefore be read before
 * the next call.
 */
#include "tests/tables/xlsxpeer.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace lumera::test {

namespace {

// Shared by all calls and overwritten by each run, so a clean success leaves it empty.
QString errorText;

// The bool test comes before the number test because python's bool is a subclass of int: True
// would otherwise be reported as "number". Dates fall through to str(), and formulas arrive as
// their own text, since the book is loaded without data_only. A width entry spanning columns 2 to
// 4 is spread out to B, C and D.
const char *readScript = R"(
import json, sys, openpyxl
from openpyxl.utils import get_column_letter
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
cells = {}
for row in sheet.iter_rows():
    for cell in row:
        v = cell.value
        if v is None:
            continue
        if isinstance(v, bool):
            cells[cell.coordinate] = ["bool", v]
        elif isinstance(v, (int, float)):
            cells[cell.coordinate] = ["number", v]
        else:
            cells[cell.coordinate] = ["text", str(v)]
widths = {}
for key, dim in sheet.column_dimensions.items():
    if dim.customWidth and dim.width:
        for c in range(dim.min or 1, (dim.max or dim.min or 1) + 1):
            widths[get_column_letter(c)] = dim.width
print(json.dumps({"title": sheet.title, "cells": cells, "widths": widths,
                  "maxRow": sheet.max_row, "maxColumn": sheet.max_column}))
)";

// The default sheet is removed first, so the book holds just the layout's sheets, in array order.
// "active" is a zero-based index into them.
const char *writeScript = R"(
import datetime, json, sys, openpyxl
layout = json.loads(sys.stdin.read())
book = openpyxl.Workbook()
book.remove(book.active)
for s in layout["sheets"]:
    sheet = book.create_sheet(s.get("title", "Sheet"))
    for ref, value in s.get("cells", {}).items():
        sheet[ref] = value
    for ref, formula in s.get("formulas", {}).items():
        sheet[ref] = formula
    for ref, day in s.get("dates", {}).items():
        sheet[ref] = datetime.datetime.strptime(day, "%Y-%m-%d")
book.active = layout.get("active", 0)
book.save(sys.argv[1])
)";

const char *zipScript = R"(
import json, sys, zipfile, base64
parts = json.loads(sys.stdin.read())
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for name, data in parts.items():
        z.writestr(name, base64.b64decode(data))
)";

// Debian's own interpreter, the one python3-openpyxl is installed for, even
// when another python3 comes first on the search path.
QString pythonProgram()
{
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFileInfo::exists(debian) ? debian : QStringLiteral("python3");
}

// Returns true only for a normal exit with code 0; an uncaught python exception exits with 1. If
// the process can't start, *output is left untouched.
bool runPython(const char *script, const QStringList &arguments, const QByteArray &input, QByteArray *output)
{
    QProcess python;
    python.start(pythonProgram(), QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + arguments);
    if (!python.waitForStarted()) {
        errorText = QStringLiteral("python3 did not start");
        return false;
    }
    python.write(input);
    // The writing scripts read stdin to its end, so without this they would wait forever, and so
    // would the unlimited wait below.
    python.closeWriteChannel();
    python.waitForFinished(-1);
    errorText = QString::fromUtf8(python.readAllStandardError());
    if (output)
        *output = python.readAllStandardOutput();
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

} // namespace

QJsonObject readWorkbook(const QString &path, bool *ok)
{
    QByteArray output;
    const bool ran = runPython(readScript, {path}, QByteArray(), &output);
    const QJsonDocument document = QJsonDocument::fromJson(output);
    // Output that isn't a JSON object also counts as failure; the returned object is then empty.
    if (ok)
        *ok = ran && document.isObject();
    return document.object();
}

bool writeWorkbook(const QString &path, const QJsonObject &layout)
{
    return runPython(writeScript, {path}, QJsonDocument(layout).toJson(), nullptr);
}

// Part bytes go through base64 because JSON strings can't carry arbitrary binary data.
bool writeZip(const QString &path, const QMap<QString, QByteArray> &parts)
{
    QJsonObject encoded;
    for (auto it = parts.cbegin(); it != parts.cend(); ++it)
        encoded.insert(it.key(), QString::fromLatin1(it.value().toBase64()));
    return runPython(zipScript, {path}, QJsonDocument(encoded).toJson(), nullptr);
}

bool writeSheet(const QString &path, const QJsonObject &cells)
{
    // With no title given, the script names the sheet "Sheet".
    return writeWorkbook(path, QJsonObject{{"sheets", QJsonArray{QJsonObject{{"cells", cells}}}}});
}

// Both arguments are inserted as raw XML, so the caller must escape text in them.
QByteArray sheetXml(const QByteArray &sheetData, const QByteArray &extra)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" +
           extra + "<sheetData>" + sheetData + "</sheetData></worksheet>";
}

QByteArray workbookXml(const QByteArray &sheets)
{
    return "<?xml version=\"1.0\"?><workbook "
           "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<sheets>" +
           sheets + "</sheets></workbook>";
}

QByteArray relsXml(const QByteArray &relations)
{
    return "<?xml version=\"1.0\"?>"
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
           relations + "</Relationships>";
}

bool writeSheetXml(const QString &path, const QByteArray &sheetData)
{
    // The sheet is the only part: no workbook or relations part points to it.
    return writeZip(path, {{QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml(sheetData)}});
}

QString lastError()
{
    return errorText;
}

} // namespace lumera::test
