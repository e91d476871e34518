/*
 * Turns the rows of the CPU module's settings tables into lines of C source for the hardware
 * configuration. A reader object fetches rows and checks names, numbers and option codes, noting a
 * message for what cannot be used and returning an empty string in its place. The cpukod functions
 * splice those texts into code and append it to shared line lists, so a block runs to its end even
 * after a bad row. For that reason cl_fSonuc has to come last, on the same reader: it hands over
 * all the lists, or none of them and an #error line instead.
 */
#include "hardware/cpu/cpucodeblocks.h"

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/cpu/cpuframe.h"
#include "hardware/cpu/cpuhaberlesme.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/ctext.h"
#include "hardware/modulbase.h"
#include "hardware/tagitem.h"

#include <QRegularExpression>

namespace lumera {

namespace {

// QString::number formats in the C locale whatever the user's is, so an index such as 1000 gets no
// group separator that would break the generated code.
QString n(int number)
{
    return QString::number(number);
}

// A number as C reads it: digits with an optional sign, fraction and
// exponent.
bool decimalNumber(const QString &text)
{
    // Built once and anchored at both ends. "5.", ".5" and "-1.5e3" match; an empty text, a lone
    // "." and "1,5" with a comma do not, since at least one digit is needed and only a point may
    // start the fraction.
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    return pattern.match(text).hasMatch();
}

} // namespace

// ---- Reading the rows ---------------------------------------------------------

_cl_cpuKodOkuyucu::_cl_cpuKodOkuyucu(_cl_cpuframe &frame) : cl_oCerceve(frame) {}

// Null means the row is missing and a message has already been noted, so callers just return an
// empty string. Every call notes its own message: a missing row read twice is reported twice. The
// row is shown counted from 1, while r counts from 0.
_cl_tagitem *_cl_cpuKodOkuyucu::row(int table, int r, const char *what)
{
    _cl_tagitem *item = cl_oCerceve.cl_fSatirAl(table, r);
    if (!item)
        cl_vHatalar << tr("Donanım konfigürasyonu: CPU tablosu %1 satır %2 (%3) yok!")
                           .arg(table)
                           .arg(r + 1)
                           .arg(QLatin1String(what));
    return item;
}

// Blocks paste the name straight after "mem->var_Int." or a similar prefix, so only text that can
// be a C member name is let through. An empty result leaves a broken line in the lists, which does
// no harm because the noted error keeps cl_fSonuc from handing them over.
QString _cl_cpuKodOkuyucu::cl_fAd(int table, int r)
{
    const _cl_tagitem *item = row(table, r, "etiket");
    if (!item)
        return QString();
    if (!ctext::memberName(item->cl_vAd)) {
        cl_fHata(item->cl_vAciklama, item->cl_vAd);
        return QString();
    }
    return item->cl_vAd;
}

// Tries the integer form first and returns the text ctext::integer filled in, not the one typed.
// Only a value refused there is tested as a decimal number, and that one is returned exactly as
// typed.
QString _cl_cpuKodOkuyucu::cl_fSayi(int table, int r)
{
    const _cl_tagitem *item = row(table, r, "değer");
    if (!item)
        return QString();
    QString text;
    if (ctext::integer(item->cl_vDeger, text))
        return text;
    if (decimalNumber(item->cl_vDeger))
        return item->cl_vDeger;
    cl_fHata(item->cl_vAciklama, item->cl_vDeger);
    return QString();
}

// Notes no error: a missing row reads as an empty string, the same as an empty value. Use it where
// the value is only compared, and cl_fSayi where it goes into the code.
QString _cl_cpuKodOkuyucu::cl_fDeger(int table, int r) const
{
    const _cl_tagitem *item = cl_oCerceve.cl_fSatirAl(table, r);
    return item ? item->cl_vDeger : QString();
}

// The expression is returned as the row holds it, without a check of its form, and a missing row
// gives an empty string without a message.
QString _cl_cpuKodOkuyucu::cl_fCIfade(int table, int r) const
{
    const _cl_tagitem *item = cl_oCerceve.cl_fSatirAl(table, r);
    return item ? item->cl_vCIfade : QString();
}

// The options and their codes are parallel lists: the position of the value's key in the first
// picks the code from the second.
QString _cl_cpuKodOkuyucu::cl_fSecenekKodu(int table, int r)
{
    const _cl_tagitem *item = row(table, r, "seçenek");
    if (!item)
        return QString();
    // The choice's key, whatever words it was kept in; a value outside the
    // options has no code, and no place of the code list outside it is read.
    const int position = item->cl_vSecenekler.indexOf(item->cl_fSecenekAnahtari(item->cl_vDeger));
    // Covers both a key that is not among the options (-1) and a code list shorter than the
    // options: with four options and three codes, the last option has position 3 and is refused.
    if (position < 0 || position >= item->cl_vSecenekKodlari.size()) {
        cl_fHata(item->cl_vAciklama, item->cl_vDeger);
        return QString();
    }
    return item->cl_vSecenekKodlari.at(position);
}

void _cl_cpuKodOkuyucu::cl_fHata(const QString &what, const QString &text)
{
    // The two-argument arg() fills both places in one pass, so a "%2" typed by the user into the
    // first text is not taken for a placeholder.
    cl_vHatalar
        << tr("Donanım konfigürasyonu: \"%1\" satırındaki \"%2\" programa yazılamaz!").arg(what, text);
}

// Takes effect at once, past the line lists, so a name stays registered even if cl_fSonuc later
// refuses the code. Without an operand manager nothing happens. The blocks also pass texts that
// are no identifiers, such as whole C statements.
void _cl_cpuKodOkuyucu::cl_fKodAdi(const QString &name)
{
    if (_cl_operandManager *manager = cl_oCerceve.cl_oModul.cl_vOperandManager)
        manager->cl_fAddUniqueName(name);
}

// All or nothing. With errors, every message is emitted to the module and the only line written is
// an #error, which stops the C compiler instead of letting it build half a configuration.
// Otherwise each list is appended after what the caller's list already holds, so earlier lines
// keep their place.
void _cl_cpuKodOkuyucu::cl_fSonuc(const _cl_cpuKodListeleri &lines, QStringList &moduleMapLines,
                                  QStringList &modulInitLines, QStringList &declLines, QStringList &funcLines,
                                  QStringList &procLines, QStringList &defineLines, QStringList &initLines)
{
    if (!cl_fTamam()) {
        for (const QString &message : qAsConst(cl_vHatalar))
            emit cl_oCerceve.cl_oModul.cl_vHataMesaj(message, 1);
        // first() needs a non-empty list, so cl_fTamam may report failure only when at least one
        // message has been noted.
        modulInitLines << QStringLiteral("#error ") + ctext::stringLiteral(cl_vHatalar.first());
        return;
    }
    moduleMapLines << lines.cl_vModuleMap;
    modulInitLines << lines.cl_vModulInit;
    declLines << lines.cl_vDecl;
    funcLines << lines.cl_vFunc;
    procLines << lines.cl_vProc;
    defineLines << lines.cl_vDefine;
    initLines << lines.cl_vInit;
}

// ---- The shared blocks --------------------------------------------------------

namespace cpukod {

// Writes no code; the name goes to the operand manager alone.
void cl_fCpuAdiKaydi(_cl_cpuKodOkuyucu &in)
{
    in.cl_fKodAdi(QStringLiteral("CPUModulvar"));
}

// The row number is also the array index, so the table's rows must stay in input order: a 5 in row
// 2 becomes "IP_filt[2]=5;".
void cl_fGirisFiltreBlogu(_cl_cpuKodOkuyucu &in, int table, int count, _cl_cpuKodListeleri &out)
{
    for (int i = 0; i < count; ++i)
        out.cl_vInit << QStringLiteral("IP_filt[") + n(i) + QStringLiteral("]=") + in.cl_fSayi(table, i) +
                            QStringLiteral(";");
}

// Only the exact text "On" gives 1. Any other value, "on" or an empty one included, gives 0.
void cl_fCikisEnerjiBlogu(_cl_cpuKodOkuyucu &in, int table, int count, _cl_cpuKodListeleri &out)
{
    for (int i = 0; i < count; ++i)
        out.cl_vInit << in.cl_fCIfade(table, i) + (in.cl_fDeger(table, i) == QLatin1String("On")
                                                       ? QStringLiteral("=1;")
                                                       : QStringLiteral("=0;"));
}

// A negative table number means there is no clock table: neither code nor name is produced.
// Otherwise rows 0 to 6 are needed, and each must have a usable name.
void cl_fRtcBlogu(_cl_cpuKodOkuyucu &in, int table, _cl_cpuKodListeleri &out)
{
    if (table < 0)
        return;
    // The outer if has no brace of its own and governs the whole inner one. The brace opened here
    // is closed after the DRV_IOCTL line, so lines added between them run only when the driver
    // opened.
    out.cl_vModulInit << QStringLiteral("if (rtc != DRIVER_RTC)")
                      << QStringLiteral("if ((rtc = DRV_OPEN(DRIVER_RTC, 0)) != DRIVER_INVALID){");
    // Passes addresses, not values: row 2 named X gives "params[2] = (I32)&(mem->var_Int.X );".
    for (int r = 0; r < 7; ++r)
        out.cl_vModulInit << QStringLiteral("params[") + n(r) + QStringLiteral("] = (I32)&(mem->var_Int.") +
                                 in.cl_fAd(table, r) + QStringLiteral(" );");
    out.cl_vModulInit << QStringLiteral("DRV_IOCTL(rtc, IOCTL_RTC_INIT, params);") << QStringLiteral("}");

    // Must stay in the order of the table's rows, since r picks both the macro and the row. The
    // macros give each clock variable a fixed name, whatever it is called in the table.
    const char *const defines[] = {"cpu_RTCSaat", "cpu_RTCDakika", "cpu_RTCSaniye",   "cpu_RTCGun",
                                   "cpu_RTCAy",   "cpu_RTCYil",    "cpu_RTCDayofWeek"};
    for (int r = 0; r < 7; ++r)
        out.cl_vDefine << QStringLiteral("#define ") + QLatin1String(defines[r]) +
                              QStringLiteral(" mem->var_Int.") + in.cl_fAd(table, r);
    in.cl_fKodAdi(QStringLiteral("RTCAktif"));
}

// The mask with 1 keeps the other bits of each system byte out of the bit variable. The bytes are
// not in numeric order, so moving a row means moving its entry in the list too.
void cl_fOzelAdresBlogu(_cl_cpuKodOkuyucu &in, int table, _cl_cpuKodListeleri &out)
{
    // Bit 0 of the system bytes 5, 6, 2, 3 and 4, in the rows' order.
    const char *const tails[] = {" = (SB[5]&1);", " = (SB[6]&1);", " = (SB[2]&1);", " = (SB[3]&1);",
                                 " = (SB[4]&1);"};
    for (int r = 0; r < 5; ++r)
        out.cl_vProc << QStringLiteral("mem->var_bit.") + in.cl_fAd(table, r) + QLatin1String(tails[r]);
}

// Makes the generated function return 1 early until the oscillator bit has changed four times,
// rising and falling edges both counting. SB1SnEsk keeps the last level, so a pass without a
// change adds nothing. The pass that counts the fourth change still returns; the next one goes on.
// Code that must wait has to be appended after this block. With PLC_SIM defined there is no wait.
void cl_fBaslangicGecikmeBlogu(_cl_cpuKodListeleri &out)
{
    // The oscillator is named by its fixed name: its row's name cannot be
    // edited on the page.
    out.cl_vProc << QStringLiteral("\r") << QStringLiteral("#ifdef PLC_SIM\r") << QStringLiteral("#else\r")
                 << QStringLiteral("if (mem->plc_lad_delay_sayac < 4){")
                 << QStringLiteral(" if ( (mem->var_bit.CPU_Osc_1000ms &!(mem->SB1SnEsk)) || "
                                   "(!mem->var_bit.CPU_Osc_1000ms && (mem->SB1SnEsk)) ){")
                 << QStringLiteral("  mem->plc_lad_delay_sayac++;}")
                 << QStringLiteral(" mem->SB1SnEsk=mem->var_bit.CPU_Osc_1000ms;")
                 << QStringLiteral(" return 1;}") << QStringLiteral("\r") << QStringLiteral("#endif \r");
}

void cl_fTaramaFrekansSatiri(_cl_cpuKodOkuyucu &in, int table, int configurationVersion,
                             const _clmodulbase &module, _cl_cpuKodListeleri &out)
{
    // Tested before the row is read, so an older configuration without row 5 gets no error for it.
    if (configurationVersion < 9 || !module.cl_vOperandManager)
        return;
    const QString name = in.cl_fAd(table, 5);
    // A usable name with no operand behind it just leaves the line out, without an error; only a
    // missing row or an unusable name is noted, by cl_fAd.
    if (!name.isEmpty() && module.cl_vOperandManager->cl_fFindOperand(name))
        out.cl_vProc << QStringLiteral("mem->var_Int.") + name + QStringLiteral(" = SI[30];");
}

// Row 0 holds the integer variable and rows 1 to 12 the bit variables. The integer is written
// after the closing brace, so it is copied from SI[90] even while SB[21] blocks the bits.
void cl_fEkranTusBlogu(_cl_cpuKodOkuyucu &in, int table, _cl_cpuKodListeleri &out)
{
    out.cl_vProc << QStringLiteral("if (!SB[21]){");
    const char *const tails[] = {" = (SB[111]);", " = (SB[112]);", " = (SB[113]);", " = (SB[114]);",
                                 " = (SB[115]);", " = (SB[116]);", " = (SB[117]);", " = (SB[118]);",
                                 " = (SB[119]);", " = (SB[120]);", " = (SB[121]);", " = (SB[122]);"};
    // Row r takes SB[110 + r]: row 1 reads SB[111], row 12 reads SB[122]. The list starts at row
    // 1, hence r - 1.
    for (int r = 1; r <= 12; ++r)
        out.cl_vProc << QStringLiteral("mem->var_bit.") + in.cl_fAd(table, r) + QLatin1String(tails[r - 1]);
    out.cl_vProc << QStringLiteral("}")
                 << QStringLiteral("mem->var_Int.") + in.cl_fAd(table, 0) + QStringLiteral(" = SI[90];");
}

// Each channel has a table of its own, numbered on from firstTable, with names in rows 0 and 1 and
// numbers in rows 2 and 3.
void cl_fAnalogGirisBlogu(_cl_cpuKodOkuyucu &in, int firstTable, int channels, _cl_cpuKodListeleri &out)
{
    // Opens one brace around the lines of all channels; it is closed after the loop, so the code
    // stays balanced even with no channels.
    out.cl_vModulInit << QStringLiteral("if (ain != DRIVER_AIN)")
                      << QStringLiteral("if ((ain = DRV_OPEN(DRIVER_AIN, 0)) != DRIVER_INVALID)")
                      << QStringLiteral("{");
    for (int j = 0; j < channels; ++j) {
        const int table = firstTable + j;
        // Two driver calls share the params array: the first takes the addresses of the two
        // variables, the second the two numbers. Each group of assignments must therefore stay
        // directly before its own DRV_IOCTL.
        out.cl_vModulInit << QStringLiteral("params[0] = ") + n(j) + QStringLiteral(";")
                          << QStringLiteral("params[1] = (I32)&(mem->var_Int.") + in.cl_fAd(table, 0) +
                                 QStringLiteral(");")
                          << QStringLiteral("params[2] = (I32)&(mem->var_Int.") + in.cl_fAd(table, 1) +
                                 QStringLiteral(");")
                          << QStringLiteral("DRV_IOCTL(ain, IOCTL_AIN_INIT, params);")
                          << QStringLiteral("params[0] = ") + n(j) + QStringLiteral(";")
                          << QStringLiteral("params[1] = ") + in.cl_fSayi(table, 2) + QStringLiteral(";")
                          << QStringLiteral("params[2] = ") + in.cl_fSayi(table, 3) + QStringLiteral(";")
                          << QStringLiteral("DRV_IOCTL(ain, IOCTL_AIN_SCALE_SET, params);");
    }
    out.cl_vModulInit << QStringLiteral("}");
}

// Any non-zero selection becomes 1. The count is cut at cl_vSecimKapasitesi so that the selection
// array is not read past its end; params beyond it are then not set. The driver call is written
// even for a count of 0.
void cl_fGirisDurumBlogu(const _clmodulbase &module, int count, _cl_cpuKodListeleri &out)
{
    for (int i = 0; i < count && i < _clmodulbase::cl_vSecimKapasitesi; ++i)
        out.cl_vModulInit << QStringLiteral("params[") + n(i) +
                                 (module.cl_vSecimler[i] != 0 ? QStringLiteral("] = 1;")
                                                              : QStringLiteral("] = 0;"));
    // The control code is spelled as the firmware spells it.
    out.cl_vModulInit << QStringLiteral("DRV_IOCTL(pnfo, IOCTL_PLC_SELCETINPUTSTATUS, params);");
}

// The macro expands to "var_Int." and the name, without "mem->", so the code that uses it has to
// supply the structure in front.
void cl_fAnalogMakroSatirlari(_cl_cpuKodOkuyucu &in, int firstTable, int channels, _cl_cpuKodListeleri &out)
{
    for (int j = 0; j < channels; ++j)
        out.cl_vFunc << QStringLiteral("#define kyb_cpu_9ai_") + n(j) + QStringLiteral(" var_Int.") +
                            in.cl_fAd(firstTable + j, 0);
}

// The words' names follow the bit rows: row "inputs" of the input table names the packed word,
// rows "outputs" and "outputs + 1" of the output table the two words for unpacking.
void cl_fKelimePaketBlogu(_cl_cpuKodOkuyucu &in, int inputTable, int inputs, int outputTable, int outputs,
                          const char *inputTail, const char *outputTail, _cl_cpuKodListeleri &out)
{
    QString pack =
        QStringLiteral("mem->var_Word.") + in.cl_fAd(inputTable, inputs) + QStringLiteral(" = cl_fGetWord(");
    // Each argument ends in a comma: two inputs A and B give "cl_fGetWord( A,  B, ". The tail
    // passed in must therefore go on with a further argument and close the call.
    for (int k = 0; k < inputs; ++k)
        pack += QStringLiteral(" ") + in.cl_fCIfade(inputTable, k) + QStringLiteral(", ");
    pack += QLatin1String(inputTail);

    QString unpack = QStringLiteral("cl_fSetWord( &mem->var_Word.") + in.cl_fAd(outputTable, outputs) +
                     QStringLiteral(", &mem->var_Word.") + in.cl_fAd(outputTable, outputs + 1);
    // Here the comma comes before each argument, so nothing is left open after the last one and
    // the tail may close the call directly.
    for (int k = 0; k < outputs; ++k)
        unpack += QStringLiteral(", &") + in.cl_fCIfade(outputTable, k);
    unpack += QLatin1String(outputTail);

    out.cl_vProc << QStringLiteral("\r\n") << pack << QStringLiteral("\r\n") << unpack
                 << QStringLiteral("\r\n");
}

// Sets the handle used by the lines of cl_fHsoGrupBlogu, so call it before the first active group.
void cl_fHsoAc(_cl_cpuKodListeleri &out)
{
    out.cl_vModulInit << QStringLiteral("hso = DRV_OPEN(DRIVER_HSO, 0);");
}

// Sets the handle used by the lines of cl_fHscGrupBlogu, so call it before the first active group.
void cl_fHscAc(_cl_cpuKodListeleri &out)
{
    out.cl_vModulInit << QStringLiteral("enc = DRV_OPEN(DRIVER_ENC, 0);");
}

// In the generated code a reset variable that is set raises its system byte and is cleared at
// once, so one setting makes one request. For group 1 the busy bit comes from "SB[53 +1]" and the
// reset goes to SB[51].
void cl_fHsoGrupBlogu(_cl_cpuKodOkuyucu &in, int table, int group, bool active, _cl_cpuKodListeleri &out)
{
    const QString g = n(group);
    // An inactive group still gets its macro, pointing at dummy_data, so that code using it has
    // something to expand to. The table is not read, so bad names in it are no error.
    if (!active) {
        out.cl_vFunc << QStringLiteral("#define kyb_HSO") + g + QStringLiteral("anlik  dummy_data");
        return;
    }
    const QString busy = in.cl_fAd(table, 0);
    const QString pulses = in.cl_fAd(table, 1);
    const QString total = in.cl_fAd(table, 2);
    const QString reset = in.cl_fAd(table, 3);
    const QString frequency = in.cl_fAd(table, 4);
    // The slots do not follow the rows: params[1] takes row 1, params[3] row 2 and params[4] row
    // 4, with the callback's address between them in params[2].
    out.cl_vModulInit << QStringLiteral("params[0] = (") + g + QStringLiteral(" );")
                      << QStringLiteral("params[1] = (I32)&mem->var_Int.") + pulses + QStringLiteral(" ;")
                      << QStringLiteral("params[2] = APP_GET_FNADDR(event_hso_onfinished);")
                      << QStringLiteral("params[3] = (I32)&mem->var_Int.") + total + QStringLiteral(" ;")
                      << QStringLiteral("params[4] = (I32)&mem->var_Int.") + frequency + QStringLiteral(" ;")
                      << QStringLiteral("DRV_IOCTL(hso, IOCTL_HSO_INIT, params);");
    out.cl_vFunc << QStringLiteral("#define kyb_HSO") + g + QStringLiteral("anlik   mem->var_Int.") + pulses
                 << QStringLiteral("#define def_kyb_HSO") + g + QStringLiteral("total   mem->var_Int.") +
                        total
                 << QStringLiteral("#define def_kyb_HSO") + g + QStringLiteral("busy   mem->var_bit.") + busy;
    in.cl_fKodAdi(QStringLiteral("HSO") + g + QStringLiteral("Aktif"));
    // The busy byte's index is summed by the compiler, the reset byte's here.
    out.cl_vProc << QStringLiteral("mem->var_bit.") + busy + QStringLiteral(" = SB[53 +") + g +
                        QStringLiteral("];")
                 << QStringLiteral("if (mem->var_bit.") + reset + QStringLiteral("){")
                 << QStringLiteral(" SB[") + n(50 + group) + QStringLiteral("]=1;")
                 << QStringLiteral(" mem->var_bit.") + reset + QStringLiteral("=0;}");
}

// Rows 1 to 3 are read before the active test, because an inactive group registers texts built
// from their names. Bad names there are errors even when the group is off, unlike in
// cl_fHsoGrupBlogu.
void cl_fHscGrupBlogu(_cl_cpuKodOkuyucu &in, int table, int group, bool active, _cl_cpuKodListeleri &out)
{
    const QString g = n(group);
    const QString counter = in.cl_fAd(table, 1);
    const QString direction = in.cl_fAd(table, 2);
    const QString frequency = in.cl_fAd(table, 3);
    if (!active) {
        // No code is written for an inactive group. The slot numbers 2, 4 and 5 in the registered
        // texts are those the active code uses for the same variables, so change both together.
        in.cl_fKodAdi(QStringLiteral("checkexist_params[2] = (I32)&(mem->var_Int.") + counter +
                      QStringLiteral(") ;"));
        in.cl_fKodAdi(QStringLiteral("checkexist_params[4] = (I32)&(mem->var_Int.") + frequency +
                      QStringLiteral(") ;"));
        in.cl_fKodAdi(QStringLiteral("checkexist_params[5] = (I32)&(mem->var_Int.") + direction +
                      QStringLiteral(") ;"));
        return;
    }
    // Row 4 serves twice: its name is the period variable and its value the number assigned to it.
    const QString period = in.cl_fAd(table, 4);
    // Three driver calls in a fixed order: INIT with addresses, CLEAR, then START. params[1]
    // changes meaning on the way, from the option's code to the counter's present value to 0, so
    // it is loaded again before each call. Frequency and direction are set to 0 first; the counter
    // is not.
    out.cl_vModulInit << QStringLiteral("params[0] = ") + g + QStringLiteral(" ;")
                      << QStringLiteral("mem->var_Int.") + period + QStringLiteral("= ") +
                             in.cl_fSayi(table, 4) + QStringLiteral(";")
                      << QStringLiteral("params[3] = (I32)&(mem->var_Int.") + period + QStringLiteral(") ;")
                      // The code carries its own semicolon.
                      << QStringLiteral("params[1] =") + in.cl_fSecenekKodu(table, 0)
                      << QStringLiteral("mem->var_Int.") + frequency + QStringLiteral("=0;")
                      << QStringLiteral("mem->var_Int.") + direction + QStringLiteral("=0;")
                      << QStringLiteral("params[2] = (I32)&(mem->var_Int.") + counter + QStringLiteral(") ;")
                      << QStringLiteral("params[4] = (I32)&(mem->var_Int.") + frequency +
                             QStringLiteral(") ;")
                      << QStringLiteral("params[5] = (I32)&(mem->var_Int.") + direction +
                             QStringLiteral(") ;")
                      << QStringLiteral("params[6] = APP_GET_FNADDR(event_enc_onfinished);")
                      << QStringLiteral("DRV_IOCTL(enc, IOCTL_ENC_INIT, params);")
                      << QStringLiteral("params[0] = ") + g + QStringLiteral(" ;")
                      << QStringLiteral("params[1] = mem->var_Int.") + counter + QStringLiteral(";")
                      << QStringLiteral("DRV_IOCTL(enc, IOCTL_ENC_CLEAR, params);")
                      << QStringLiteral("params[0] = ") + g + QStringLiteral(" ;")
                      << QStringLiteral("params[1] = 0;")
                      << QStringLiteral("DRV_IOCTL(enc, IOCTL_ENC_START, params);");
    out.cl_vFunc << QStringLiteral("#define kyb_HSC") + g + QStringLiteral("pulscnt   mem->var_Int.") +
                        counter;
    in.cl_fKodAdi(QStringLiteral("HSC") + g + QStringLiteral("Aktif"));
}

// When the system bit rises, status and error are copied once and the edge flag blocks further
// copies. They stay until the status variable is 0, for instance when the program clears it; then
// the error, the bit and the flag are cleared and the next event can be taken. A status that
// arrives as 0 is finished in the same pass.
void cl_fSlaveDurumBlogu(_cl_cpuKodOkuyucu &in, int table, int port, _cl_cpuKodListeleri &out)
{
    const QString status = in.cl_fAd(table, 8);
    const QString error = in.cl_fAd(table, 9);
    // Port 1 uses SB[80] with SI[86] and SI[87]; any other number is treated as port 2, with
    // SB[81], SI[88] and SI[89].
    const QString bit = port == 1 ? QStringLiteral("80") : QStringLiteral("81");
    const int word = port == 1 ? 86 : 88;
    const QString edge = QStringLiteral("mem->SB") + bit + QStringLiteral("Esk");
    out.cl_vProc << QStringLiteral("if ( (SB[") + bit + QStringLiteral("]) && (!") + edge +
                        QStringLiteral(")){\r")
                 << edge + QStringLiteral("=1;\r")
                 << QStringLiteral("mem->var_Int.") + status + QStringLiteral("=SI[") + n(word) +
                        QStringLiteral("];\r")
                 << QStringLiteral("mem->var_Int.") + error + QStringLiteral("=SI[") + n(word + 1) +
                        QStringLiteral("];\r")
                 << QStringLiteral("}\r")
                 << QStringLiteral("if(SB[") + bit + QStringLiteral("] && (mem->var_Int.") + status +
                        QStringLiteral("==0)){\r")
                 << QStringLiteral("mem->var_Int.") + error + QStringLiteral("=0;\r")
                 << QStringLiteral("SB[") + bit + QStringLiteral("]=0;\r") << edge + QStringLiteral("=0;\r")
                 << QStringLiteral("}\r");
}

// Ports count from 1, both arrays from 0. A port that is off is skipped whole, and a list pointer
// may be null.
void cl_fSeriPortBloklari(_cl_cpuKodOkuyucu &in, const _cl_cpuHaberlesme &ports, const bool portOn[2],
                          const _cl_modbusmasterliste *const lists[2], _cl_cpuKodListeleri &out)
{
    for (int port = 1; port <= 2; ++port) {
        if (!portOn[port - 1])
            continue;
        const int protocol = ports.cl_fProtokol(port);
        const _cl_modbusmasterliste *list = lists[port - 1];
        // A missing or empty list is not an error that stops the code: it only registers a text,
        // for port 2 "Com2MasterVarTagYok!".
        if (protocol == 1 && (!list || list->cl_vModbusSatirlari.isEmpty()))
            in.cl_fKodAdi(QStringLiteral("Com%1MasterVarTagYok!").arg(port));
        if (protocol == 0)
            cl_fSlaveDurumBlogu(in, ports.cl_fTablo(port), port, out);
        if (protocol == 2 && port == 1)
            in.cl_fKodAdi(QStringLiteral("Com1RS232SettedtoASCII"));
    }
}

// The map may hold either spelling, so the text is tried as it is, then with "Tipi" turned into
// "type", then the other way round: "K Tipi" also finds "K type". The replacement ignores case but
// the map does not. An empty result means that no spelling was found.
QString cl_fSensorKoduBul(const QMap<QString, QString> &map, const QString &text)
{
    const QString trimmed = text.trimmed();
    QString code = map.value(trimmed);
    if (code.isEmpty())
        code = map.value(
            QString(trimmed).replace(QLatin1String("Tipi"), QLatin1String("type"), Qt::CaseInsensitive));
    if (code.isEmpty())
        code = map.value(
            QString(trimmed).replace(QLatin1String("type"), QLatin1String("Tipi"), Qt::CaseInsensitive));
    return code;
}

// With openDriver the code opens the driver itself; without it, it relies on the handle "sen" from
// an earlier block, so the first sensor written needs openDriver set.
void cl_fSensorBlogu(_cl_cpuKodOkuyucu &in, int table, int sensor, const QString &sensorCode, bool openDriver,
                     _cl_cpuKodListeleri &out)
{
    // The params are filled before the handle is tested and each sensor closes its own brace, so
    // blocks for several sensors can follow one another.
    out.cl_vModulInit
        << QStringLiteral("params[0] = CVal(") + n(sensor) + QStringLiteral(");")
        // A comma: with the next entry it makes one statement.
        << QStringLiteral("params[1] = CVal(") + sensorCode + QStringLiteral("),")
        << QStringLiteral("params[2] = (I32)&(mem->var_Int.") + in.cl_fAd(table, 1) + QStringLiteral(" );")
        << QStringLiteral("params[3] = (I32)&(mem->var_Int.") + in.cl_fAd(table, 2) + QStringLiteral(" );")
        << QStringLiteral("params[4] = (I32)&(mem->var_Int.") + in.cl_fAd(table, 3) + QStringLiteral(" );")
        << (openDriver ? QStringLiteral("if ((sen = DRV_OPEN(DRIVER_SEN, 0)) != DRIVER_INVALID){")
                       : QStringLiteral("if (sen != DRIVER_INVALID){"))
        << QStringLiteral("DRV_IOCTL(sen, IOCTL_SEN_INIT, params);") << QStringLiteral("}");
}

} // namespace cpukod
} // namespace lumera
