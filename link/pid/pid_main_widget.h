#pragma once

#include "build/buildsources.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QDataStream;

namespace Ui {
class _cl_pid_main_widget;
}

namespace lumera {

class _cl_operandManager;
class _cl_pidBlockInfo;
class _cl_wPIDTab;

// The PID blocks of a project: one tab per block in a tab widget, the
// button that adds a block and the one that switches the editor's online
// link. It forwards the tabs' questions to the editor, writes and reads the
// PID section of the project file, and answers code generation and the
// ladder editor about the blocks (count, number, name, bound operands,
// power-on texts and the block record).
//
// A block's index is its page in the tab widget; its PID number is fixed
// when its tab is made and never given to a later block of the panel.
class _cl_pid_main_widget : public QWidget, public _cl_pidPageSource
{
    Q_OBJECT

public:
    static constexpr qint32 cl_vSectionVersion = 1;

    explicit _cl_pid_main_widget(_cl_operandManager *operandManager, QWidget *parent = nullptr);
    ~_cl_pid_main_widget() override;

    int cl_fPIDCount() const override;
    int cl_fPIDNumber(int i) const override;
    QString cl_fPIDName(int i) const;
    int cl_fPIDIndexOf(const QString &name) const;
    _cl_operandDataDeger *cl_fPIDParamObject(int i, int key) const override;
    QString cl_fPIDParamText(int i, int key) const override;
    std::unique_ptr<_cl_pidBlockInfo> cl_fPIDBlockInfo(int i) override;
    QList<StoredCell> cl_fStoredCells() const override;
    // Shows block i's tab with the cell of that row key and column current,
    // the keyboard in its table (a finding of the build leads there). Asked
    // while the panel is not shown, the keyboard goes there once it is.
    void cl_fShowCell(int i, int key, int column);
    _cl_wPIDTab *cl_fAddPIDTab(bool create);
    _cl_wPIDTab *cl_fTab(int i) const;

    void cl_fSave(QDataStream &stream) const;
    // Reads a section and makes its blocks. False for a section of another
    // version (nothing after its version is read) and for one cut short;
    // cl_vLoadedAny tells whether a block was made.
    bool cl_fLoad(QDataStream &stream);
    // Back to a panel never filled (a project that could not be opened):
    // the blocks go, their operands stay with the operand manager.
    void cl_fClear();

    bool cl_vLoadedAny = false;
    QPointer<_cl_wPIDTab> cl_oLastTab;
    int cl_vNextPIDNo = 0;
    _cl_operandManager *cl_oOperandManager;
    Ui::_cl_pid_main_widget *ui;

signals:
    void cl_sOperandSilinecek(QString name);
    void cl_sOperandKonfigdeVarmi(QString name);
    void cl_fLinkButonPressed();
    // A block was added or deleted, or the user renamed one: the lists that
    // offer the blocks by name and number are out of date. Not told while a
    // project's section is read (its reader refreshes them once it is whole).
    void cl_sBlocksChanged();

public slots:
    void cl_fSetPLCConnection(bool ready);
    void cl_fOpernadKonfigdeVarmi(const QString &name);
    void on_cl_wButonPIDEkle_clicked();
    void cl_fTabNamechanged(const QString &name);
    void cl_fPIDTabSil();
    void cl_fOperandSilineecek(const QString &name);
    void on_buton_link_clicked();

private:
    _cl_wPIDTab *cl_fMakeTab(bool create);
    // Whether a block of that number would share operands with a block the
    // panel has, or take over an operand of the project of another type.
    bool cl_fNumberTaken(int pidNo) const;
    // Tells cl_sBlocksChanged when the blocks' names or numbers differ from
    // those last told.
    void cl_fAnnounceBlocks();
    QStringList cl_vAnnouncedBlocks;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A cell asked for while the panel was not shown (block -1: none).
    int cl_vPendingBlock = -1;
    int cl_vPendingKey = -1;
    int cl_vPendingColumn = -1;
};

} // namespace lumera
