#pragma once

#include <QBrush>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>

class QLineEdit;

namespace lumera {

class _cl_CellEditor;
class _cl_lmdCellData;

// One column of the generic table editor: header look, cell kind, width,
// the settings new cells copy, and the column's shared editor settings.
// A page sets it up between _cl_lmd_grid::cl_fAddColumn and cl_fCreateTable.
class _cl_TableCol : public QObject
{
    Q_OBJECT

public:
    explicit _cl_TableCol(const QString &headerText, QObject *parent = nullptr);
    ~_cl_TableCol() override;

    void cl_fSetKind(int kind);
    void cl_fSetReadOnly(bool readOnly);
    void cl_fSetAlignment(int flags);
    void cl_fSetWidth(double width);
    void cl_fSetDefaultText(const QString &text);
    void cl_fSetBlankZero(bool blankZero);
    // Also narrows the column to one pixel, which hides it in practice.
    void cl_fSetTextHidden(bool hidden);

    // Arial sized two pixels above the application font (17 without a pixel
    // size); bold for headers.
    static QFont cl_fGridFont(bool bold);

    QString cl_vHeaderText;
    QFont cl_oHeaderFont;
    QBrush cl_oHeaderForeground{Qt::black};
    QBrush cl_oHeaderBackground{Qt::lightGray};
    int cl_vKind = 0;
    bool cl_vReadOnly = false;
    int cl_vHeaderAlignment = Qt::AlignCenter;
    double cl_vWidth = 1.0;
    bool cl_vTextHidden = false;
    QString cl_vDefaultText;
    _cl_CellEditor *cl_oEditor = nullptr; // owned
    QList<_cl_lmdCellData *> cl_oCells;   // owned by the grid
    QBrush cl_oCellForeground{Qt::black};
    QBrush cl_oCellBackground{Qt::white};
    QLineEdit *cl_oFilterEdit = nullptr;
    int cl_vAlignment = Qt::AlignCenter;
    bool cl_vBlankZero = false;
};

} // namespace lumera
