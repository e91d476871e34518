#pragma once

#include <QWidget>

class QDataStream;
class QTabWidget;
class QToolButton;

namespace lumera {

class _cl_operandDataDeger;
class _cl_operandManager;
class _cl_oprwatch_tabWidget;

// The watch panel of a project: any number of named watch tables as tabs,
// with "Tablo ekle" and "Tablo sil" above them. Its block of the project file
// holds each table's name and the names of its operands ("_NULL_" for an
// empty row).
class _cl_oprwatch_tablo : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_oprwatch_tablo(_cl_operandManager *manager, QWidget *parent = nullptr);

    // The version of the block this program writes and reads.
    static constexpr qint32 cl_vBlockVersion = 1;

    // The block: int32 version 1, int32 table count, per table its name, its
    // int32 row count and per row the operand's name or "_NULL_".
    void cl_fSave(QDataStream &stream) const;
    // Replaces the tables with those of the block. False (nothing more read,
    // no table kept) for another version or a block cut short.
    bool cl_fLoad(QDataStream &stream);
    // Removes every table.
    void cl_fClear();

    _cl_oprwatch_tabWidget *cl_fTable(int index) const;
    int cl_fTableCount() const;

    _cl_operandManager *cl_oOperandManager;
    QToolButton *cl_oAddTableButton;
    QToolButton *cl_oRemoveTableButton;
    QTabWidget *cl_oTabs;

public slots:
    _cl_oprwatch_tabWidget *cl_faddTabWidget(const QString &name);
    void cl_fTabloEkleButonClick();
    void cl_fRemoveTabWidget();
    void cl_fChangeTabName(const QString &name);
    void cl_fAktifTabloyaOperandEkle(lumera::_cl_operandDataDeger *operand);
};

} // namespace lumera
