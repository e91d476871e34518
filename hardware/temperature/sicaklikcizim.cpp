// The connection drawing of the universal temperature inputs.
#include "hardware/temperature/sicaklikmodulu.h"

#include "core/elektrikcizim.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera {

_cl_elektrikcizim *_cl_sicaklikModulu::cl_fKanalCizimi(const QString &file, int channels, int drawnChannels)
{
    _cl_elektrikcizim *drawing = cl_fCizimYap(file);
    const auto show = [drawing](const QString &id) { drawing->cl_fInsert(id, QString(), 1); };
    const auto label = [drawing](const QString &id, const QString &text) {
        drawing->cl_fInsert(id, text, 1);
    };
    const auto n = [](int k) { return QString::number(k); };
    // The drawing reads every table the module built, also the ones of a
    // module that keeps fewer tables in its settings and module data.
    const auto rowOf = [this](int k, int r) -> const _cl_tagitem * {
        const _cl_tagtablo *table = k >= 0 && k < cl_vTagTabloKapasitesi ? cl_vTagTablolari[k] : nullptr;
        return table && r >= 0 && r < table->cl_vSatirSayisi ? table->cl_oSatirlar[r] : nullptr;
    };

    cl_fKanalKatmanlariniGizle(drawing, channels);

    const int drawn = drawnChannels < 0 ? channels : qMin(drawnChannels, channels);
    for (int k = 0; k < drawn; ++k) {
        const _cl_tagitem *value = rowOf(k, cl_cDegerSatiri);
        // The drawing shows what the project uses, whether the channel is on
        // or not.
        if (!value || !cl_fKullaniliyor(value->cl_vAd))
            continue;
        show(QStringLiteral("ch_val_") + n(k));
        label(QStringLiteral("chval_") + n(k), value->cl_vAd);

        const _cl_tagitem *type = rowOf(k, cl_cTipSatiri);
        const _cl_tagitem *wires = rowOf(k, cl_cKabloSatiri);
        // Compared by their keys; a sensor type is printed in the words of
        // the language shown.
        const QString stored = type ? type->cl_vDeger : QString();
        const QString key = type ? type->cl_fSecenekAnahtari(stored) : QString();
        const QString sensor = key.isEmpty() ? stored : key;
        const QString shown = type ? type->cl_fGosterilen(sensor) : sensor;
        // A channel read from a format without the wire-count row gets no
        // wiring layer for a resistance thermometer.
        const QString wireCount = wires ? wires->cl_fSecenekAnahtari(wires->cl_vDeger) : QString();
        if (sensor == QLatin1String("PT100") || sensor == QLatin1String("PT1000")) {
            const char *const counts[] = {"2", "3", "4"};
            const QStringList options = cl_fKabloSecenekleri();
            for (int i = 0; i < 3; ++i) {
                const char *count = counts[i];
                if (wireCount != options.value(i))
                    continue;
                show(QStringLiteral("Ch") + n(k) + QStringLiteral("_PT") + QLatin1String(count) +
                     QStringLiteral("Kablo"));
                label(QStringLiteral("ch") + QLatin1String(count) + QStringLiteral("kablo_tip") + n(k),
                      shown);
            }
        }
        if (sensor.left(2) == QLatin1String("TC")) {
            show(QStringLiteral("Ch") + n(k) + QStringLiteral("_TC"));
            label(QStringLiteral("chTCtip") + n(k), shown);
        }
        if (sensor == QLatin1String("NTC Tipi"))
            show(QStringLiteral("Ch") + n(k) + QStringLiteral("_Ntc"));
        if (sensor == QLatin1String("mV Tipi"))
            show(QStringLiteral("ch") + n(k) + QStringLiteral("_mV"));
    }
    return drawing;
}

} // namespace lumera
