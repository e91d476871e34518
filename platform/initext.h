#pragma once

#include <QByteArray>
#include <QVariantMap>

namespace lumera {

// The text of the INI files Qt keeps settings in, made and read here so that
// a settings file can be built whole in memory before a byte of it goes to
// the disk (Qt's own writer streams straight into its save file). It is the
// text Qt writes and reads for its native format on this system, without a
// text codec: a key below a group goes into the group's section, the others
// into "[General]"; values are escaped and quoted as Qt does it, lists are
// separated by commas, rectangles, sizes and points take their "@Rect(...)"
// forms and any other type its "@Variant(...)" data stream. Either side reads
// what the other wrote.
class IniText
{
public:
    // The whole file for the keys ("group/key") and their values.
    static QByteArray cl_fWrite(const QVariantMap &values);
    // The keys and values of a file's text. False when a line could not be
    // read; the lines that could are in `values` all the same, as Qt keeps them.
    static bool cl_fRead(const QByteArray &text, QVariantMap *values);
};

} // namespace lumera
