#pragma once

#include "hardware/io/kanallimodul.h"
#include "hardware/io/pidkanallari.h"

#include <QMap>

namespace lumera {

// What the temperature input modules share: one tag table per sensor input
// (rows Type, Val, Filter, Satus and the wire count), the sensor types of
// their family with the sensor code of each, the channel page with its
// "Aktif" switch, the default section that also brings the stored sensor
// types into the user-interface language, the PID blocks bound to the
// channels for a build, the connection drawing of the universal modules and
// the module-map row of the universal modules.
//
// A channel's base names begin with "Sen", its number and "_"; only the
// wire-count row is named after its option text. Channels start switched off;
// the on flags are the module's kept selections.
class _cl_sicaklikModulu : public _cl_kanalliModul
{
    Q_OBJECT

public:
    enum SensorAilesi { cl_cEvrensel, cl_cTermokupl, cl_cDirenc };

    // Rows of a channel table.
    static constexpr int cl_cTipSatiri = 0;
    static constexpr int cl_cDegerSatiri = 1;
    static constexpr int cl_cFiltreSatiri = 2;
    static constexpr int cl_cDurumSatiri = 3;
    static constexpr int cl_cKabloSatiri = 4;

    _cl_sicaklikModulu(int slot, _cl_operandManager *manager, const QString &modelText, int channels);

    int cl_fKanalSayisi() const override;
    void cl_fKanalSayfasi(int k) override;
    void cl_fComboSecildi(const QString &section) override;
    // Shows the section the combo shows (the first without a combo) and
    // writes the sensor type of every channel that is on in the language of
    // the user interface: "Tipi" becomes "type" in any language but the
    // first, and back.
    void cl_fVarsayilanBolum() override;

    // The section name of channel k.
    static QString cl_fKanalBolumu(int k);
    // The sensor types of a family as the user picks them (translated), with
    // their sensor codes, and the family's default (untranslated).
    static QStringList cl_fSensorSecenekleri(SensorAilesi family);
    static QStringList cl_fSensorKodlari(SensorAilesi family);
    static QString cl_fSensorVarsayilani(SensorAilesi family);
    // The wire counts a resistance thermometer can be connected with.
    static QStringList cl_fKabloSecenekleri();

    // Sensor code by the sensor type text as translated when the module was
    // made.
    QMap<QString, QString> cl_vSensorKodlari;
    // The block of the PID panel bound to each channel for the build.
    _cl_pidBlockInfo *cl_oPIDBloklari[pidkanallari::cl_cKanalKapasitesi] = {};

protected:
    // Makes channel k's table with its Type, Val, Filter and Satus rows and
    // enters the family's sensor codes.
    void cl_fKanalTablosu(int k, SensorAilesi family);
    // Appends the wire-count row to channel k's table.
    void cl_fKabloSatiriEkle(int k);
    // The upgrade of the universal modules: format 5 gave every channel its
    // wire-count row. The rows keep their base names until the next
    // numbering.
    void cl_fKabloSayisiYukselt(int configVersion);

    // The connection drawing of the universal inputs: the layers of
    // channels 0 to channels - 1 hidden first, then the value layers and the
    // sensor's wiring of every channel below drawnChannels (all of them when
    // negative) whose value tag is used.
    _cl_elektrikcizim *cl_fKanalCizimi(const QString &file, int channels, int drawnChannels = -1);
    // The sensor code of channel k's type for the module-map row. A type that
    // is none of the family's (a damaged file, or one saved in another
    // language and not yet rewritten) is a build error naming the module and
    // the channel, and gives SEN_INVALID, so no empty constant reaches the C.
    QString cl_fSensorKodu(int k);
    // The module-map row of the universal modules: sensor, filter, PID and
    // the addresses of four channel positions; positions from channels on
    // are written as switched off.
    void cl_fEvrenselHarita(QStringList &moduleMapLines, const QString &type, int channels);

    // The minimum width of a switched-off channel's empty area, none when
    // negative.
    int cl_vBosAlanGenisligi = 150;

private:
    int cl_vKanalSayisi;
};

} // namespace lumera
