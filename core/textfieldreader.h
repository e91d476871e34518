#pragma once

#include <QString>
#include <QStringList>

namespace lumera {

// A record of text fields, each followed by a line feed: the plain-text form in
// which objects, connectors and property bags travel through the clipboard and
// some project records. Made from a text it hands the fields out one by one;
// made from the empty text it collects fields written one by one, and the
// caller takes cl_vRecordText when done. A record is either read or written.
//
// A line feed inside a text field would split it into two fields, so the
// writer stores each line feed of a text as U+E000 and the reader turns it
// back. Texts without line feeds are written exactly as they stand. A text
// that already holds U+E000 cannot be told apart from an escaped one: the
// writer writes an empty field in its place (keeping later fields aligned) and
// raises cl_vRefused, so that its caller can refuse the whole record.
class _cl_textFieldReader
{
public:
    explicit _cl_textFieldReader(const QString &text = QString());

    // Reading
    double cl_fNextReal();
    QString cl_fNextText();
    bool cl_fNextBool();
    int cl_fNextInt();

    // Writing
    void cl_fAddInt(int value);
    void cl_fAddReal(double value);
    void cl_fAddText(const QString &text);
    void cl_fAddBool(bool value);

    // Whether a text can be written as a field and read back unchanged.
    static bool cl_fIsWritableText(const QString &text);

    static constexpr QChar cl_cLineFeedMark = QChar(0xE000);

    QString cl_vRecordText;
    QStringList cl_vFields;
    qint32 cl_vPosition = 0;
    bool cl_vLastOk = false;
    char cl_vSeparator = '\n';
    bool cl_vRefused = false; // a text holding U+E000 was asked to be written

private:
    bool cl_fTakeField(QString &field);
    int cl_fTakeInt(bool &ok);
};

// The same record under the name used where one is written.
using _cl_textFieldWriter = _cl_textFieldReader;

} // namespace lumera
