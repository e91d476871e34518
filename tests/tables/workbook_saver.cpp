// Child process of the workbook tests: saves a workbook of a few thousand
// rows over the file it is given, again and again, until its parent kills it
// at a random moment.
//
//   workbook_saver <workbook file>
#include "tables/workbook/workbook.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() < 2)
        return 2;
    lumera::_cl_workbook book;
    for (int row = 1; row <= 3000; ++row) {
        book.cl_fWrite(row, 1, QStringLiteral("Operand%1").arg(row));
        book.cl_fWrite(row, 2, QStringLiteral("Açıklama %1").arg(row));
        book.cl_fWrite(row, 3, row * 1.5);
    }
    // The parent's kills are timed from this line on.
    std::printf("saving\n");
    std::fflush(stdout);
    for (;;) {
        if (!book.cl_fSaveAs(app.arguments().at(1)))
            return 1;
    }
}
