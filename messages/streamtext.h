#pragma once

#include <QString>

class QDataStream;

namespace lumera {

// Reads a text as QDataStream writes it (a 32-bit byte count, then UTF-16)
// from the message section. A count larger than what the stream still holds
// fails the stream as a cut text does, before any memory is taken for it:
// a damaged count costs nothing, where the stream's own reader would first
// set aside room for it.
QDataStream &cl_fReadText(QDataStream &stream, QString &text);

} // namespace lumera
