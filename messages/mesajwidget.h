#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QDataStream;
class QFrame;
class QScrollArea;

namespace lumera {

class _cl_lmdproperty;
class _cl_operandManager;
class _cl_recyclebin;
class _cl_satr;
class _commItem;
class _eklebutonu;

// The composer of one notification message: a vertical list of rows (row k
// is line k of the message), each a strip of message items. It owns the rows
// and the one map of items they share, counts how much of the controller's
// message buffer the message uses and reports it as a coloured capacity
// text (red exactly when the build would refuse the message: by the text's
// own bound or one of the route its page sends it by), produces the check,
// extra and body C code of the message, lists the items' validation texts,
// and writes and reads its block inside the message page record:
//   int32 row count, int32 item count,
//   row count x QString row id (in row order),
//   item count x item record (in item id order; see _cl_commItemRecord).
// Items read back get fresh ids; rows keep theirs.
class _cl_mesajWidget : public QWidget
{
    Q_OBJECT

public:
    // The most a message's text may take on any channel, in the bytes the
    // controller holds (rows and items as cl_fUsedCapacity counts them).
    static constexpr int cl_cTextBytes = 1024;
    static constexpr int cl_cRowPitch = 58; // row height 36 + row gap 4 + scroll bar 18

    // A bound the build holds the message to: what it counts, in the words
    // the capacity's tooltip names it by, the figure the message comes to
    // and the most it may be. Every figure grows byte for byte with the
    // text the composer counts.
    struct Bound
    {
        QString cl_vWhat;
        int cl_vFigure = 0;
        int cl_vLimit = 0;
    };

    _cl_mesajWidget(_cl_operandManager *owner, QWidget *parent = nullptr);
    ~_cl_mesajWidget() override;

    QStringList cl_fItemErrors();
    // Every item taken in message order, its code rebuilt.
    QList<_commItem *> cl_fItemsInOrder();
    QString cl_fExtraCode();
    QString cl_fCheckCode();
    QString cl_fBodyCode();
    int cl_fUsedCapacity();
    void cl_fSave(QDataStream &stream);
    // Reads a block into an empty composer. False when the block is cut or
    // holds what this program never writes (an unknown item kind, a property
    // record of an unknown version): the stream is then marked failing, and
    // what was read so far stays in the composer.
    bool cl_fLoad(QDataStream &stream);
    void cl_fSetExtraLength(int length);
    // The bounds beside the text's own that the route of the message adds
    // (a relay request's body, the controller's buffer), asked at every
    // count; the page the composer belongs to gives them.
    void cl_fSetRouteBounds(std::function<QList<Bound>()> bounds);
    // Every bound the message is held to now, the text's own first.
    QList<Bound> cl_fBounds();
    // The bin items and rows are dropped on; rows made before it are tied
    // to it too.
    void cl_fSetRecycleBin(_cl_recyclebin *bin);
    void cl_fRelayout();
    // Lets every running slide land at once. Saving and the code texts do it
    // first, so they never take a place in the middle of a slide.
    void cl_fFinishSlides();

    // Shows the item at that place of the message (counted from 0) as
    // chosen, its properties in the bar; false when there is none.
    bool cl_fSelectItem(int index);
    // The name of the message the composer holds, for the places it names
    // (set by its page); empty when it has none.
    std::function<QString()> cl_fMessageName;

    // Rows in message order (by their place).
    QList<_cl_satr *> cl_fRowsInOrder() const;
    // The items of a row in message order.
    QList<_commItem *> cl_fItemsOf(const _cl_satr *row) const;

    _eklebutonu *cl_oAddButton;
    QMap<QString, _cl_satr *> *cl_vRows;
    QMap<QString, _commItem *> *cl_vItems;
    QPointer<_cl_satr> cl_oLastRow;
    QScrollArea *cl_oOuterArea = nullptr; // made at the first layout
    QFrame *cl_oContentFrame;
    _cl_recyclebin *cl_oRecycleBin = nullptr;
    bool cl_vStyled = false;
    _cl_lmdproperty *cl_oPropertyGrid = nullptr;
    int cl_vRowHeight = 36;
    int cl_vRowGap = 4;
    int cl_vScrollAllowance = 18;
    _cl_operandManager *cl_oOwner;
    int cl_vChannel = 0; // 0 SMS, 1 e-mail, 2 database, 3 printer, 4 messenger
    int cl_vExtraLength = 0;

signals:
    void cl_sPrintCalculatedCapasity(QString text);
    // Each bound of the count on a line of its own, for the capacity's
    // tooltip: which one leaves the text the room it shows.
    void cl_sCapacityExplained(QString text);

public slots:
    _cl_satr *cl_fAddSatr(QString forceID = QString());
    void cl_fRemoveSatr(QString satrId);
    void cl_fDisConnectItemFromOldSatr(QString itemId);
    void cl_fUpdateProperties(QString itemId);
    void cl_fMakeBufferCalculation();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMap<QString, _cl_satr *> cl_vRowMap;
    QMap<QString, _commItem *> cl_vItemMap;
    std::function<QList<Bound>()> cl_vRouteBounds;
};

} // namespace lumera
