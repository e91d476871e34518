#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

namespace lumera {

class _clmodulbase;
class _cl_cpuframe;
class _cl_cpuHaberlesme;
class _cl_modbusmasterliste;
class _cl_tagitem;

// The seven line lists a module's code generation appends to, as the build
// hands them over and later writes them into ladder.c: every entry of the
// define, declaration, module-initialisation, module-map and function lists
// is followed by a line feed; the entries of the app-init and scan lists
// follow each other with nothing between them, so a carriage return inside
// an entry is the only line break there.
struct _cl_cpuKodListeleri
{
    QStringList cl_vModuleMap;
    QStringList cl_vModulInit;
    QStringList cl_vDecl;
    QStringList cl_vFunc;
    QStringList cl_vProc;
    QStringList cl_vDefine;
    QStringList cl_vInit;
};

// Reads the texts a CPU's generated code takes from its tag rows and checks
// them on the way: a tag name must be a member name of the variable block and
// a value a number, so that a damaged or crafted project cannot put C of its
// own into the program. A text that fails is remembered with its row; the
// class then keeps its lines out of the program and reports the rows
// (cl_fSonuc).
class _cl_cpuKodOkuyucu
{
    Q_DECLARE_TR_FUNCTIONS(_cl_cpuKodOkuyucu)

public:
    explicit _cl_cpuKodOkuyucu(_cl_cpuframe &frame);

    // The tag name of row r of table t.
    QString cl_fAd(int table, int row);
    // The value of row r of table t as a number: a decimal integer is written
    // back in decimal, a decimal fraction as it stands.
    QString cl_fSayi(int table, int row);
    // The value of row r of table t, unchecked: for values that are compared,
    // never written into the C.
    QString cl_fDeger(int table, int row) const;
    // The C expression of row r of table t (the module's own fixed text).
    QString cl_fCIfade(int table, int row) const;
    // The code of the option the row's value holds (the entry of the row's
    // code list at the value's position in its option list).
    QString cl_fSecenekKodu(int table, int row);
    // A text the class checked itself (a PID block name, a sensor type).
    void cl_fHata(const QString &what, const QString &text);
    // A name the program declares once, for the build's check step: into the
    // list of the module's project.
    void cl_fKodAdi(const QString &name);

    bool cl_fTamam() const { return cl_vHatalar.isEmpty(); }
    // Appends the lines to the build's lists when every text passed. When one
    // did not, the module reports each refused text to the configuration
    // window and puts one "#error" line naming the first refused row into the
    // module initialisation, so the build stops with that message instead of
    // compiling what the row holds.
    void cl_fSonuc(const _cl_cpuKodListeleri &lines, QStringList &moduleMapLines, QStringList &modulInitLines,
                   QStringList &declLines, QStringList &funcLines, QStringList &procLines,
                   QStringList &defineLines, QStringList &initLines);

private:
    _cl_tagitem *row(int table, int r, const char *what);
    _cl_cpuframe &cl_oCerceve;
    QStringList cl_vHatalar;
};

// The code blocks every CPU class emits alike. Each block keeps its own
// literal texts; a class passes the tables, counts and the few texts in which
// the classes differ. Pieces of an entry are joined with nothing between
// them; "\r" is a carriage return.
namespace cpukod {

// Registers the CPU's presence for the build's check step.
void cl_fCpuAdiKaydi(_cl_cpuKodOkuyucu &in);
// IP_filt[i]=<filter>; for every digital input (app init).
void cl_fGirisFiltreBlogu(_cl_cpuKodOkuyucu &in, int table, int count, _cl_cpuKodListeleri &out);
// <output>=1; or =0; by the power-on state "On" (app init).
void cl_fCikisEnerjiBlogu(_cl_cpuKodOkuyucu &in, int table, int count, _cl_cpuKodListeleri &out);
// The clock driver set-up (module init), the clock defines and the clock's
// presence name; nothing without a clock table.
void cl_fRtcBlogu(_cl_cpuKodOkuyucu &in, int table, _cl_cpuKodListeleri &out);
// The oscillator bits copied from the system bytes (scan).
void cl_fOzelAdresBlogu(_cl_cpuKodOkuyucu &in, int table, _cl_cpuKodListeleri &out);
// The start-up delay of the controller build (scan).
void cl_fBaslangicGecikmeBlogu(_cl_cpuKodListeleri &out);
// The scan frequency into the LadderFreq operand, from configuration
// version 9 on and only while the operand exists (scan).
void cl_fTaramaFrekansSatiri(_cl_cpuKodOkuyucu &in, int table, int configurationVersion,
                             const _clmodulbase &module, _cl_cpuKodListeleri &out);
// The panel keys and the shown page (scan).
void cl_fEkranTusBlogu(_cl_cpuKodOkuyucu &in, int table, _cl_cpuKodListeleri &out);
// The analog input driver set-up of channels 0 to channels - 1 (module init).
void cl_fAnalogGirisBlogu(_cl_cpuKodOkuyucu &in, int firstTable, int channels, _cl_cpuKodListeleri &out);
// One word per selection value 0 to count - 1, 1 while it is set (module init).
void cl_fGirisDurumBlogu(const _clmodulbase &module, int count, _cl_cpuKodListeleri &out);
// The channel value macros of channels 0 to channels - 1 (functions).
void cl_fAnalogMakroSatirlari(_cl_cpuKodOkuyucu &in, int firstTable, int channels, _cl_cpuKodListeleri &out);
// The inputs packed into the "InpWord" row and "OutWord" unpacked into the
// outputs (scan). The word rows follow the inputs and outputs; the tails
// fill the helpers' sixteen places for the class's counts.
void cl_fKelimePaketBlogu(_cl_cpuKodOkuyucu &in, int inputTable, int inputs, int outputTable, int outputs,
                          const char *inputTail, const char *outputTail, _cl_cpuKodListeleri &out);
// Opening the pulse-output and counter drivers, once before the first
// active group (module init).
void cl_fHsoAc(_cl_cpuKodListeleri &out);
void cl_fHscAc(_cl_cpuKodListeleri &out);
// Pulse-output group g: the driver set-up (module init), the group's macros
// (functions), its presence name and the busy and reset bits (scan); a
// switched-off group only binds its pulse-count macro to dummy_data.
void cl_fHsoGrupBlogu(_cl_cpuKodOkuyucu &in, int table, int group, bool active, _cl_cpuKodListeleri &out);
// High-speed counter group g: the driver set-up, the clear and the start
// (module init), the counter macro (functions) and the presence name; a
// switched-off group registers the three checkexist texts the build's check
// step looks for instead.
void cl_fHscGrupBlogu(_cl_cpuKodOkuyucu &in, int table, int group, bool active, _cl_cpuKodListeleri &out);
// The status of a serial port in Modbus slave mode (scan): on the rising edge
// of the port's system bit its status and error words are copied into the
// status and error rows' operands; when the bit is set and the program has
// put 0 into the status, the error, the bit and the edge memory are cleared.
// Port 1 uses system bit 80 and words 86 and 87, port 2 bit 81 and words 88
// and 89. Every entry ends with a carriage return.
void cl_fSlaveDurumBlogu(_cl_cpuKodOkuyucu &in, int table, int port, _cl_cpuKodListeleri &out);
// The serial ports that are on (portOn[0] COM1, portOn[1] COM2): a master
// port with an empty list registers "Com<n>MasterVarTagYok!", a slave port
// gets its status block, an ASCII COM1 registers "Com1RS232SettedtoASCII".
void cl_fSeriPortBloklari(_cl_cpuKodOkuyucu &in, const _cl_cpuHaberlesme &ports, const bool portOn[2],
                          const _cl_modbusmasterliste *const lists[2], _cl_cpuKodListeleri &out);
// The sensor driver's constant of a sensor type text: the text without the
// blanks around it, or failing that with "Tipi" turned into "type" or "type"
// into "Tipi" (whatever their letter case), so a type chosen under one user
// interface language is found under the other. Empty when none is known.
QString cl_fSensorKoduBul(const QMap<QString, QString> &map, const QString &text);
// The sensor driver set-up of one sensor input: the driver opened with its
// test (first) or only tested (later inputs) (module init).
void cl_fSensorBlogu(_cl_cpuKodOkuyucu &in, int table, int sensor, const QString &sensorCode, bool openDriver,
                     _cl_cpuKodListeleri &out);

} // namespace cpukod
} // namespace lumera
