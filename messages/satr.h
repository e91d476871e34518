#pragma once

#include "messages/messagepayload.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QParallelAnimationGroup;
class QScrollArea;

namespace lumera {

class _cl_araBosluk;
class _cl_operandManager;
class _commItem;
class _dragButon;

// One line of a notification message in the composer: a strip 36 pixels high
// in which message items stand side by side, left to right, 2 pixels apart.
// The row places new items, moves items within itself, takes items in from
// other rows of its composer, closes the gap an item leaves, shows the
// insertion bar while something is dragged over it, and grows wider than its
// visible area when its items need the room. Every change of place slides
// (500 ms); the slides of one operation run together, and an operation first
// lets the slides still running land, so it always works from settled places.
class _cl_satr : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cl_cRowHeight = 36;
    static constexpr int cl_cSlideMs = 500;

    _cl_satr(_cl_operandManager *owner, QWidget *parent);
    ~_cl_satr() override;

    // The composer's map of all its items, shared by its rows. A row made
    // without a composer keeps a map of its own.
    QMap<QString, _commItem *> *cl_vItems;
    int cl_vSpacing = 2;
    _cl_araBosluk *cl_oAraBosluk;
    bool cl_vDragOver = false;
    QString cl_vRowId;
    int cl_vY = 0;              // place in the composer; rows are ordered by it
    int cl_vAvailableWidth = 0; // the least width the row takes
    QScrollArea *cl_oRowArea = nullptr;
    QPointer<_commItem> cl_oLastItem; // the item added last
    bool cl_vLoading = false;         // set while a block reader places an item
    _dragButon *cl_oDragButon;
    _cl_operandManager *cl_oOwner;

    // Points the row at its composer's item map; null gives it its own again.
    void cl_fSetItems(QMap<QString, _commItem *> *items);
    // Takes a forced id (the row and its handle).
    void cl_fSetRowId(const QString &id);
    // This row's items, left to right.
    QList<_commItem *> cl_fItems() const;
    void cl_fDetachItem(const QString &itemId);
    // The packed place before x: the sum of (width + spacing) of the row's
    // items that start left of x.
    int cl_fInsertPosition(int x) const;
    // Where an item appended to the row goes: after all of its items.
    int cl_fEndPosition() const;
    void cl_fFitWidth();
    _commItem *cl_fAppendStaticText(const QString &text);
    _commItem *cl_fAppendOperandItem(const QString &operandName);
    _commItem *cl_fAppendControlCharItem(int code);
    // Lets the running slides of this row land at once.
    void cl_fFinishSlides();

signals:
    void cl_sDisConnectItemFromOldSatr(QString itemId);
    void cl_sUpdateProperties(QString itemId);

public slots:
    void cl_fLabelEkle(QByteArray bilgiler, int posX, bool withAnimation = true);
    _commItem *cl_fLabelObjeEkle(lumera::messageobjectType objectType, int posX, bool withAnimation,
                                 QString ForceKeyID = QString());
    void cl_fMoveItem(QByteArray bilgiler, int posX);
    void cl_fBoslukGoster(int posX);
    void cl_fInsertItemItem(QString commItemId, int posX);
    void cl_fRemoveItem(QString itemId);
    void cl_fResetAraBosluk();
    void cl_fSetSelectCommItem(QString itemId);
    void cl_fAlignItemsAfterThis(QString itemID, int diff);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool cl_fIsMine(const _commItem *item) const;
    void cl_fConnectItem(_commItem *item);
    void cl_fDisconnectItem(_commItem *item);
    QParallelAnimationGroup *cl_fNewSlides();
    void cl_fSlide(QParallelAnimationGroup *group, QWidget *widget, const QRect &target);
    void cl_fSettle(); // hides the bar, clears drag over, fits the width

    QMap<QString, _commItem *> cl_vOwnItems;
};

} // namespace lumera
