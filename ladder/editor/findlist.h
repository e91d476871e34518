#pragma once

#include "core/errorlist.h"

#include <QList>
#include <QWidget>

class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QCompleter;
class QGridLayout;
class QLabel;
class QListWidget;
class QModelIndex;
class QPushButton;
class QTabWidget;

namespace lumera {

class _cl_operandManager;
struct _cl_findEntry;

// The editor's side panel for finding and replacing operands and commands in
// the project and for the lines the build, the panel compiler and the operand
// pages report. It searches nothing itself: its "Bul" and "Değiştir" tabs send
// the request to the editor by signal, the editor and the reporters fill the
// shared result list through cl_fAddEntry, and a click on a line asks the
// editor to open the place it names. The three search fields complete the
// project's operand names.
class _cl_findlist : public QWidget, public _cl_errorList
{
    Q_OBJECT

public:
    explicit _cl_findlist(_cl_operandManager *operands, QWidget *parent = nullptr);
    ~_cl_findlist() override;

    // A line that leads to the project's SCADA server settings (the web
    // configuration page, at its server's address).
    static constexpr int cl_cKindScadaServer = 3;

    void cl_fAddEntry(int first, int second, const QString &text, int kind) override;
    // A warning reads "Uyarı: ..." and an error "Hata: ...", each with its
    // sign in front, so the two are told apart at a glance.
    void cl_fAddFinding(int first, int second, const QString &text, int kind, Severity severity,
                        const QString &property) override;
    void cl_fAddCellEntry(int first, int second, int column, const QString &text, int kind) override;
    // Makes the "Bul" tab current with the focus in its search field.
    void cl_fBulSekmesiAc();
    // Makes the "Hatalar" tab current and keeps the entries listed (a change
    // of tab by hand empties the list).
    void cl_fHatalarSekmesiAc();

    const QList<_cl_findEntry *> &cl_fEntries() const { return cl_vEntries; }
    // Lines came while the panel was out of sight, and it has not been
    // shown since: a failure told in the banner may name its causes there.
    bool cl_fHasUnseenLines() const { return cl_vUnseenLines; }

    // The form's widgets, by the names they carry.
    QTabWidget *tabWidget = nullptr;
    QListWidget *listWidget = nullptr;
    QComboBox *comboBox = nullptr;       // text to find ("Bul")
    QComboBox *comboBox_2 = nullptr;     // text to find ("Değiştir")
    QComboBox *comboBox_3 = nullptr;     // replacement
    QCheckBox *checkBox = nullptr;       // "Aa": case-sensitive
    QCheckBox *checkBox_2 = nullptr;     // "Tüm kelime": whole word
    QPushButton *pushButton = nullptr;   // "Listele" of "Bul"
    QPushButton *pushButton_2 = nullptr; // "Temizle"
    QPushButton *pushButton_3 = nullptr; // "Tümünü değiştir"
    QPushButton *pushButton_4 = nullptr; // "Listele" of "Hatalar"

signals:
    // Search: text, case-sensitive, whole word.
    void cl_fKomutListesiYap(QString text, bool matchCase, bool wholeWord);
    // Replace all: text to find, replacement.
    void cl_fKomutListesiDegistir(QString oldText, QString newText);
    // A ladder object (page number, item number) was clicked.
    void cl_fScrollYap(int page, int item);
    // An object's line that names one of its properties was clicked: the
    // object is to be selected and that property opened.
    void cl_sObjectPropertyAc(int page, int item, QString property);
    // A C program (item number) was clicked; `line` is the line of its text
    // the entry names (from 1), 0 for none.
    void cl_sCCodeAc(int item, int line);
    // A panel-screen object (page number, object number) was clicked.
    void cl_sHMIOBjectSec(int page, int object);
    // The line of a missing SCADA server was clicked.
    void cl_sScadaServerAc();
    // A line about one of the SCADA server's properties was clicked.
    void cl_sScadaServerAlaniAc(QString property);
    // A message page's line was clicked: the page to show (its place in the
    // message panel) and its item to choose (-1 for none).
    void cl_sMesajSayfasiAc(int page, int item);
    // A line of a data log cell (its row, or -1, and _cl_logtab::Place) was clicked.
    void cl_sLogHucresiAc(int row, int place);
    // A line of a PID page's cell (the block's place in the PID panel, the
    // row key, the column) was clicked.
    void cl_sPidHucresiAc(int block, int row, int column);
    // A line of an operand table cell (the operand's slot, the column) was clicked.
    void cl_sOperandHucresiAc(int slot, int column);
    // A line of an operand group (its place among the groups, the member's
    // position or -1) was clicked.
    void cl_sKumeHucresiAc(int group, int position);
    // A line of a cell of the hardware configuration (_cl_konfigPlace: the
    // module's slot and table, the row, the column) was clicked.
    void cl_sKonfigHucresiAc(int first, int row, int column);
    // "Listele" of the errors tab: the pre-build pass fills the list.
    void cl_fSigCompile();
    // The list was emptied.
    void cl_fSigListeTemizle();

public slots:
    void cl_fErrorTextEkle(QString text) override;
    void cl_fClearitems() override;
    void cl_fUpdateCompleter();

    void on_pushButton_clicked();
    void on_checkBox_clicked();
    void on_checkBox_2_clicked();
    void on_comboBox_activated(int index);
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_tabWidget_currentChanged(int index);
    void on_listWidget_clicked(const QModelIndex &index);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cl_fBuildForm();
    // The completion list of a field grabs the mouse while it is open: a
    // press on one of the panel's buttons closes it and presses the button,
    // so that one click on "Listele" searches.
    void cl_fPassClicksThrough(QCompleter *completer);
    // The field whose completion list that is, or null.
    QComboBox *cl_fFieldOfPopup(const QAbstractItemView *popup) const;
    // Moves an open completion list that lies over a button or another field
    // of the tab below the tab's controls (or above its field when the screen
    // has more room there), so that a click on them does what they say.
    void cl_fKeepControlsFree(QAbstractItemView *popup);
    void cl_fSearch();
    void cl_fOperandsChanged();
    void cl_fRefillIfPending();

    QList<_cl_findEntry *> cl_vEntries; // owned, in the order of the rows
    _cl_operandManager *cl_vOperandManager;
    bool cl_vRefillPending = false; // the operands changed since the fields were filled
    bool cl_vUnseenLines = false;
};

} // namespace lumera
