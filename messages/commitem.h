#pragma once

#include "messages/messagepayload.h"

#include <QByteArray>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QDataStream;
class QDrag;
class QTimer;

namespace lumera {

class _cl_ObjeProperties;
class _cl_operandManager;

// One piece of a notification message: a fixed text, an on/off text, a text
// list, a number, a control character or a group text, standing in a row of
// the composer. It owns the property bag the composer's property panel edits,
// shows a one-line sample of what it will print (its width follows the
// sample), checks itself, counts its characters toward the message buffer,
// starts the drag that moves it and answers drags over it, writes its record
// into the composer block, and builds the C code that appends its text to the
// message buffer when the controller sends the message.
class _commItem : public QWidget
{
    Q_OBJECT

public:
    _commItem(_cl_operandManager *manager, int kind, QWidget *row);
    ~_commItem() override;

    // The property set of a kind, built into an empty bag. The item's own bag
    // is made this way; so is the throw-away bag a block reader reads a record
    // into when it has no row for it.
    static void cl_fBuildProperties(_cl_ObjeProperties &bag, int kind);
    // "d" and the first ten characters of the id without braces and dashes.
    static QString cl_fCodeId(const QString &id);
    // A user text as it goes between the quotes of a C string, for the
    // message channel given (that of the item's own message): percent-encoded
    // UTF-8, or on the printer channel (3) the text itself with C escapes.
    static QString cl_fEscapeText(const QString &text, int channel);
    // The bytes a user text takes in the controller's message buffer on the
    // channel given: what its C literal stands for, not the characters typed
    // (a "€" on the printer is three bytes, a "ğ" percent-encoded six).
    static int cl_fStoredBytes(const QString &text, int channel);
    // Texts filled up with blanks to the longest one's length: on the right
    // (alignment 0), on the left (2), or split with the odd blank on the
    // right (1).
    static QStringList cl_fEqualizeTexts(const QStringList &texts, int alignment);
    // "13 (0x0D) CR", "200 (0xC8)": a character code as the control-character
    // choices and the import form's separator list show it.
    static QString cl_fCharCodeText(int code);

    QString cl_fCheck() const;
    // The item's C code for a message sent through the channel given (0 SMS,
    // 1 e-mail, 2 database, 3 printer, 4 messenger).
    QString cl_fCheckCode(int channel);
    QString cl_fExtraCode(int channel);
    QString cl_fBodyCode(int channel);
    void cl_fBuildCode(int channel);
    // Writes the item's record (row id, item id, kind, x, bag).
    void cl_fSave(QDataStream &stream) const;
    void cl_fSetSelected(bool selected);
    void cl_fSetDisplayText(const QString &text);

    QString cl_vId;
    QString cl_vRowId;
    int cl_vKind;
    _cl_ObjeProperties *cl_oProperties;
    _cl_operandManager *cl_oOperandManager;
    int cl_vGap = 2;
    // The bytes the item writes into the message buffer at most (numbers 10
    // and group texts 0: the page's bound counts those), rebuilt with the code.
    int cl_vCharCount = 0;
    QString cl_vDisplayText;
    QString cl_vIconPath;
    int cl_vTextWidth = 0;
    QString cl_vCheckCode;
    QString cl_vExtraCode;
    QString cl_vBodyCode;
    QStringList cl_vControlCharNames;
    bool cl_vSelected = false;
    bool cl_vBlink = false;
    int cl_vInsertX = 0;
    QTimer *cl_oBlinkTimer;
    QPointer<QDrag> cl_oDrag; // the last drag; gone once it ended

signals:
    void cl_sLabelEkle(QByteArray bilgiler, int posX);
    void cl_sMoveItem(QByteArray bilgiler, int posX);
    void cl_sBoslukGoster(int posX);
    void cl_sResetAraBosluk();
    void cl_sSetSelected(QString itemId);
    void cl_sUpdateAlignItemsBeforeThis(QString itemId, int diff);

public slots:
    void cl_fScrollDelay();
    void cl_fPropertiesChangedFromBar();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The operand expression of the text, number and list kinds.
    QString cl_fOperandExpression() const;
    QString cl_fSwitchCode(const QStringList &texts, int channel) const;
    QString cl_fSampleText() const;
    QStringList cl_fListTexts() const;
    void cl_fFixSize();
    void cl_fSettleRow();

    // Margins: horizontal a, b and vertical c, d.
    int cl_vMarginA = 2;
    int cl_vMarginB = 2;
    int cl_vMarginC = 2;
    int cl_vMarginD = 2;
    bool cl_vCursorSet = false;
};

} // namespace lumera
