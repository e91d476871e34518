#include "core/helpfile.h"

#include "core/globalenv.h"
#include "core/shippeddata.h"
#include "platform/helpviewer.h"

#include <QDir>
#include <QFileInfo>

namespace lumera {

bool _cl_helpFile::cl_fOpen(QString *told)
{
    const _cl_languageRecord language = cl_oGlobalEnv->cl_fCurrentLanguage();
    const QString name = language.cl_vHelpFile;
    const QString settings = QDir::toNativeSeparators(cl_oGlobalEnv->cl_fGeneralSettingsPath());
    if (name.isEmpty()) {
        *told = tr("\"%1\" dili için yardım dosyası tanımlı değil (%2).")
                    .arg(cl_oGlobalEnv->cl_vLanguageName, settings);
        return false;
    }
    // The name is checked before it is joined to a folder: the folder the
    // guide is read from may be another than the data folder.
    if (!HelpViewer::cl_fIsPlainName(name)) {
        *told = tr("Yardım dosyasının adı bir klasör içeriyor, açılmadı: %1 (%2).").arg(name, settings);
        return false;
    }
    const QFileInfo guide(
        ShippedData::cl_fReadPath(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/") + name));
    const QString shown = QDir::toNativeSeparators(guide.absoluteFilePath());
    switch (HelpViewer::cl_fInstance()->cl_fOpen(guide.absolutePath(), guide.fileName())) {
    case HelpViewer::Outcome::Opened:
        // The file on a line of its own, whole, to be read and typed.
        *told = tr("Yardım masaüstüne açılmak üzere verildi. Tarayıcı açılmazsa bu dosyayı elle "
                   "açabilirsiniz:\n%1")
                    .arg(shown);
        return true;
    case HelpViewer::Outcome::Missing:
        *told = tr("Yardım dosyası bulunamadı: %1").arg(shown);
        return false;
    case HelpViewer::Outcome::NotOpened:
        *told = tr("Yardım dosyası açılamadı: masaüstünde HTML dosyalarını açan bir program yok (%1).")
                    .arg(shown);
        return false;
    case HelpViewer::Outcome::NoName:
    case HelpViewer::Outcome::NotPlain:
        break;
    }
    *told = tr("Yardım dosyası açılamadı: %1").arg(shown);
    return false;
}

} // namespace lumera
