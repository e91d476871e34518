#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lumera {

// The kinds of message items; the codes are stored in the project.
enum messageobjectType {
    statikText = 0,
    onoff = 1,
    textvar = 2,
    numericvar = 3,
    kontrolkar = 4,
    kumeText = 5,
};

// The private drag-and-drop formats of the message composer and their
// payloads: byte arrays written by a data stream (big-endian, the library's
// default version), each starting with a string. The palette drags a new item
// by its kind word, an item drags its own and its row's id, a row's handle
// drags the row id.
namespace _cl_messagePayload {

extern const QString cl_cNewObject;  // "lumera/newObject": kind word
extern const QString cl_cCommObject; // "lumera/commObject": item id, row id
extern const QString cl_cNewSatr;    // "lumera/newSatr": row id

QByteArray cl_fNewObject(const QString &kindWord);
QByteArray cl_fCommObject(const QString &itemId, const QString &rowId);
QByteArray cl_fNewSatr(const QString &rowId);

// The first string of a payload; a null string when the payload does not
// start with a whole string.
QString cl_fFirstString(const QByteArray &payload);

// The six kind words in code order ("statikText" ... "kumeText").
const QStringList &cl_fKindWords();
// The kind of a kind word; any other text is a fixed text (0).
int cl_fKindOfWord(const QString &word);
// The kind word of a kind; empty outside 0 to 5.
QString cl_fWordOfKind(int kind);

} // namespace _cl_messagePayload

} // namespace lumera
