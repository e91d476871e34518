#pragma once

#include "core/operanddatadeger.h"
#include "hardware/konfigplace.h"
#include "hardware/konfigslot.h"
#include "hardware/removedmodulenames.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QDataStream;
class QFrame;
class QGridLayout;
class QPushButton;
class QWidget;

namespace lumera {

class _cl_konfigKanvasPort;
class _cl_konfigcanvas;
class _cl_operandManager;

// The hardware configuration of one project: the CPU module in slot 0 and up
// to 16 expansion modules in slots 1 to 16 of the controller's bus. It makes
// modules through its factory under the bus placement rules, deletes and
// moves them, reads and writes the configuration section of the project
// stream, answers which CPU is configured, turns the modules' tags into
// project operands and checks tag names across every module.
class _cl_oTumKonfig : public QObject
{
    Q_OBJECT

public:
    static constexpr int cl_vSonSlot = 16;
    static constexpr int cl_vFormatVersiyonu = 25;

    _cl_oTumKonfig(_cl_operandManager *operandManager, QObject *parent = nullptr);
    ~_cl_oTumKonfig() override;

    // The canvas that shows the module pictures; set by the configuration
    // window when it is built.
    void cl_fSetCanvas(_cl_konfigKanvasPort *canvas);

    // Builds the configuration window into its two hosts (tool bar and
    // settings area, canvas), once. Modules placed before get their pictures.
    void cl_fArayuzKur(QWidget *settingsHost, QWidget *canvasHost);

    // Configuration section of the project stream. The reader gives false,
    // with a message and the stream marked damaged, for a format above 25, an
    // entry the factory refuses and a stream that runs out; the project
    // reader then stops.
    bool cl_fKonfigOku(QDataStream &stream);
    void cl_fKonfigYaz(QDataStream &stream);

    // The factory: 0 when a CPU was placed, the slot of a placed expansion
    // module, -1 when the model was refused (with a message).
    int cl_fModulEkle(const QString &model, int version);
    void cl_fSeciliModuluSil();
    // The question asked before a module whose operands are used is
    // removed; true goes on. Tests answer it; the program asks in a message
    // box.
    std::function<bool(const QString &question)> cl_vRemovalQuestion;

    // The configured CPU (slot 0); neutral answers without one.
    int cl_fCPUTipKodu() const;
    QString cl_fCPUModelAdi() const;
    bool cl_fCPUBayrak() const;
    bool cl_fCPUEkranVarmi() const;
    quint8 cl_fCPUBayrak1() const;
    quint8 cl_fCPUBayrak2() const;
    quint8 cl_fCPUBayrak3() const;
    int cl_fCPUAyarDegeri() const;
    int cl_fCPUAyarDegeri2() const;
    QString cl_fCPUSeciliAd() const;
    QString cl_fCPUSeciliAd2() const;
    // The CPU's own digital points, as many as its input (output) table
    // offers from point 0 on; the word rows after them are no points. The
    // program opens the input and output drivers with these counts.
    int cl_fCPUGirisSayisi() const;
    int cl_fCPUCikisSayisi() const;
    QString cl_fModulListesiMetni() const;

    void cl_fStilSayfasiAta(const QString &styleSheet);

    // Operands of the modules' tags
    bool cl_fOperandKonfigdeVarmi(const QString &name) const;
    // The tag cell of the shown row that declares the operand of that name
    // (where its name is typed); false when no module's row declares it.
    bool cl_fTagPlace(const QString &name, _cl_konfigPlace *place) const;
    // Where a module's code found the setting a message of the last code
    // generation is about; false when it told no place.
    bool cl_fRefusalPlace(const QString &message, _cl_konfigPlace *place) const;
    void cl_fModulBaglantilariYenile();
    // The power-on values typed into the value cells of the retentive tag
    // rows (a load cell's calibration loads), by the rows' operand names.
    // Such an operand is kept by the controller, yet the page offers its
    // value as the one it holds at power-on: the program gives it that
    // value. A row left empty keeps what the controller kept.
    QHash<QString, QString> cl_fRetentiveRowValues() const;
    // What the modules' pages hold that their cells would refuse if it were
    // typed now (a project saved by an earlier version, or changed outside
    // the program): a tag name that is no name or that another row of the
    // configuration bears, a number that is none or lies out of its row's
    // range (the other cells are held where their values go: see the
    // source). One per cell, with the text naming the module and its slot,
    // the row and its tag, the column and the reason; the build refuses to
    // go on with any, and its finding leads to the cell.
    struct StoredCell
    {
        _cl_konfigPlace cl_vPlace;
        QString cl_vText;
    };
    QList<StoredCell> cl_fStoredCells() const;
    // Their texts.
    QStringList cl_fStoredCellRefusals() const;
    // Shows the module of the place's slot with the cell current and the
    // keyboard in its table: the module's section that shows the table is
    // chosen, as the user would choose it. A place the configuration no
    // longer has shows what is left of it (the module, or nothing).
    void cl_fShowCell(const _cl_konfigPlace &place);

    int cl_vSiradakiSlot = 1;
    QString cl_vResimKlasoru;
    QStringList cl_vModelListesi;
    QStringList cl_vEtiketListesi;
    QMap<int, _cl_konfigslot> cl_oSlotlar;
    _cl_operandManager *cl_vOperandManager;
    int cl_vYuklenenVersiyon = cl_vFormatVersiyonu;
    int cl_vGuncelVersiyon = cl_vFormatVersiyonu;
    QString cl_vStilSayfasi;
    int cl_vSeciliSlot = -1;
    // A CPU or module was taken in since its operands were last declared.
    bool cl_vModulEklendi = false;

    // Window members, null until the configuration window is built.
    _cl_konfigcanvas *cl_oKanvas = nullptr;
    QWidget *cl_oAyarKutusu = nullptr;
    QGridLayout *cl_oAyarLayout = nullptr;
    QFrame *cl_oAracCubugu = nullptr;
    QPushButton *cl_oEkleButon = nullptr;
    QPushButton *cl_oSilButon = nullptr;
    QPushButton *cl_oSagaButon = nullptr;
    QPushButton *cl_oSolaButon = nullptr;
    QComboBox *cl_oModelCombo = nullptr;
    QFrame *cl_oAyarCercevesi = nullptr;
    QWidget *cl_oKanvasKutusu = nullptr;

signals:
    void cl_sUyarMesaj(QString mesaj, int seviye);
    void cl_sCPUChanged(int CPuType);
    void cl_sUpdateStyleSheets();

public slots:
    void cl_fModulSecildi(int ModulSlotIndexNo);
    void cl_fClickModuklEkle();
    void cl_fClickModuklSil();
    void cl_fClickModuklSaga();
    void cl_fClickModuklSola();
    void cl_fuyarmeg(QString text, int severity);
    void cl_fOperandDatalarUpdtae();
    void cl_fProjedenModeulOperandDatalarUpdtae();
    void cl_fOpernadisimlerUpdate();
    void cl_fEthernetTagsilindi(lumera::_cl_operandDataDeger *oprpointer);
    void cl_fPencereUpdate();
    void cl_fisimdenOperandSil(QString operandad);
    void cl_fCheckTagAd(QString tagad, int indexno, int tabloKolon, int dataslotindex);
    void cl_fModulCheckTagAd(QString tagad, int modulno, int pageno, int rowno);

private:
    _clmodulbase *cl_fCpuModule() const;
    int cl_fCpuTableInt(int tableIndex, int row) const;
    QString cl_fCpuTableText(int tableIndex, int row) const;
    int cl_fCpuNoktaSayisi(int tableIndex, const QString &image) const;
    void cl_fRefuse(const char *text);
    void cl_fAddPicture(_cl_konfigslot &record, const QString &label, int slot, int kind,
                        const QString &picture);
    // The CPU writes the project's instruction groups anew when it is made or
    // shown; the groups the expansion modules added go back behind them.
    void cl_fRestoreModuleGroups();
    // A cell a finding asked for while the window was not out.
    void cl_fShowPendingCell();
    _cl_konfigPlace cl_vPendingPlace;
    bool cl_vPlacePending = false;
    // The catalogue name under a module's picture and the picture's file name.
    QString cl_fPictureLabel(const QString &model) const;
    QString cl_fPictureFile(const _cl_konfigslot &record) const;
    void cl_fMoveToSlot(_cl_konfigslot record, int slot);
    // The selected module's slot record when the selection can be removed.
    const _cl_konfigslot *cl_fRemovableSelection() const;
    // The places of a module's rows that hold the operands it declared and
    // takes away with it (those of its Ethernet tag tables stay).
    QList<_cl_operandDataDeger *const *> cl_fDeclaredOperandPlaces(const _clmodulbase *module) const;
    // Asks before a removal that would empty uses of the module's operands.
    bool cl_fRemovalAgreed(const _cl_konfigslot &record);
    void cl_fSwapSlots(int from, int to);
    // Whether a tag name is used in the project: by an operand or a module's row.
    bool cl_fTagNameTaken(const QString &name) const;
    bool cl_fDamaged(QDataStream &stream, const QString &message);
    // Rows keep no pointer to an operand the manager is freeing.
    void cl_fOperandDeleting(lumera::_cl_operandDataDeger *operand);
    // Rows keep their operands' names as text: a rename made elsewhere (the
    // operand table) is taken into them, or the next refresh would give the
    // operand its old name back.
    void cl_fOperandRenaming(const QString &oldName, const QString &newName);

    _cl_konfigKanvasPort *cl_vKanvas = nullptr;
    _cl_removedModuleNames cl_oRemovedNames;
};

} // namespace lumera
