// The configuration section of the project stream, formats 1 to 25.
#include "hardware/otumkonfig.h"

#include "core/operandmanager.h"
#include "hardware/modulbase.h"

#include <QDataStream>

namespace lumera {

namespace {

// How a stored format is read: whether it carries the project word, the
// version the configuration takes on, and whether the CPU is announced
// afterwards.
struct FormatRule
{
    bool projectWord;
    int loadedVersion; // 0: the current version
    bool announceCpu;
};

FormatRule ruleOf(int format)
{
    if (format == 1 || format == 5)
        return {false, 0, false};
    if (format <= 7)
        return {false, 7, true};
    if (format <= 20)
        return {format >= 16, 0, true};
    if (format <= 23)
        return {true, format == 21 ? 0 : 23, true};
    return {true, 0, true};
}

} // namespace

void _cl_oTumKonfig::cl_fKonfigYaz(QDataStream &stream)
{
    // A configuration read from a format older than 8 goes out as the current
    // format, with its first model written as "RZV-396T".
    qint32 version = cl_vYuklenenVersiyon;
    bool replaceFirstModel = false;
    if (version != cl_vGuncelVersiyon && version < 8) {
        cl_vYuklenenVersiyon = cl_vGuncelVersiyon;
        version = cl_vGuncelVersiyon;
        replaceFirstModel = true;
        // Module data is read back by row position with the rows of the
        // format the section names, so the modules take on that format's
        // rows before they are written under it.
        for (const _cl_konfigslot &record : qAsConst(cl_oSlotlar))
            record.cl_oModul->cl_fVersiyonGuncelle(version);
    }
    stream << version << qint32(cl_oSlotlar.size()) << qint32(cl_vOperandManager->cl_vProjectWord);
    for (const _cl_konfigslot &record : qAsConst(cl_oSlotlar)) {
        stream << (replaceFirstModel ? QStringLiteral("RZV-396T") : record.cl_vModel);
        replaceFirstModel = false;
        record.cl_oModul->cl_fModulYaz(stream);
    }
}

bool _cl_oTumKonfig::cl_fDamaged(QDataStream &stream, const QString &message)
{
    if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
    emit cl_sUyarMesaj(message, 1);
    return false;
}

bool _cl_oTumKonfig::cl_fKonfigOku(QDataStream &stream)
{
    cl_vOperandManager->cl_vProjectWord = 16;
    qint32 format = 0;
    stream >> format;
    if (stream.status() != QDataStream::Ok)
        return cl_fDamaged(stream, tr("Proje dosyası bozuk: donanım konfigürasyonu okunamadı!"));
    if (format > cl_vGuncelVersiyon) {
        // The rest of the project cannot be found behind a section of a newer
        // program, so the project is not read on.
        emit cl_sCPUChanged(cl_fCPUTipKodu());
        return cl_fDamaged(stream,
                           tr("Donanım konfigürasyonu bu programdan daha yeni bir sürümle kaydedilmiş "
                              "(biçim %1). Proje açılamadı!")
                               .arg(format));
    }

    const FormatRule rule = ruleOf(format);
    // What the configuration is written back as is always set here, so that
    // the project format the opener hands over can never label a current
    // section with a project format.
    cl_vYuklenenVersiyon = rule.loadedVersion ? rule.loadedVersion : cl_vGuncelVersiyon;
    // Module data is read back by row position with the rows of the format
    // the section names, so every module takes on the rows of the version it
    // will be written as (a format-21 section is written as the current one).
    const int upgradeTo = cl_vYuklenenVersiyon;
    qint32 count = 0;
    stream >> count;
    if (rule.projectWord) {
        qint32 projectWord = 0;
        stream >> projectWord;
        cl_vOperandManager->cl_vProjectWord = projectWord;
    }
    if (stream.status() != QDataStream::Ok || count < 0)
        return cl_fDamaged(stream, tr("Proje dosyası bozuk: donanım konfigürasyonu okunamadı!"));

    for (qint32 n = 0; n < count; ++n) {
        QString model;
        stream >> model;
        if (stream.status() != QDataStream::Ok)
            return cl_fDamaged(stream, tr("Proje dosyası bozuk: donanım konfigürasyonu okunamadı!"));
        // A refused model leaves no module to read the record that follows
        // into, and the record cannot be skipped: the project is damaged.
        const int slot = cl_fModulEkle(model, format);
        const QList<int> keys = cl_oSlotlar.keys();
        if (slot < 0 || slot >= keys.size())
            return cl_fDamaged(stream, tr("Proje dosyası bozuk: donanım konfigürasyonundaki \"%1\" modülü "
                                          "yerleştirilemedi!")
                                           .arg(model));
        _clmodulbase *module = cl_oSlotlar.value(keys.at(slot)).cl_oModul;
        if (!module->cl_fModulOku(stream))
            return cl_fDamaged(stream, tr("Proje dosyası bozuk: donanım konfigürasyonu okunamadı!"));
        module->cl_fVersiyonGuncelle(upgradeTo);
        // Saved before typed values were told from defaults, a kept row's
        // default was shown as a value, yet never typed.
        module->cl_fUntypedDefaultsEmptied();
        module->cl_fVarsayilanBolum();
    }
    cl_fModulBaglantilariYenile();
    if (rule.announceCpu)
        emit cl_sCPUChanged(cl_fCPUTipKodu());
    return true;
}

} // namespace lumera
