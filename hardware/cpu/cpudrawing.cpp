/*
 * Collects shown and hidden drawing ids into one record that the object owns until cl_fAl hands it
 * over. A CPU class first hides its ids with cl_fGizle and then calls cl_fUc for each terminal,
 * which asks cl_fKullaniliyor and on yes enters the symbol and its label. The hiding has to come
 * first, because a later entry for an id replaces the earlier one.
 */
#include "hardware/cpu/cpudrawing.h"

#include "core/elektrikcizim.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/modulbase.h"
#include "hardware/tagitem.h"

namespace lumera {

_cl_cpuCizim::_cl_cpuCizim(_clmodulbase &module, const QString &file)
    : cl_oModul(module), cl_oCizim(new _cl_elektrikcizim)
{
    cl_oCizim->cl_vDrawingFile =
        cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("electricaldrawings/") + file;
}

_cl_cpuCizim::~_cl_cpuCizim()
{
    delete cl_oCizim;
}

QStringList _cl_cpuCizim::cl_fSira(const QString &prefix, int first, int last)
{
    QStringList ids;
    for (int i = first; i <= last; ++i)
        ids << prefix + QString::number(i);
    return ids;
}

void _cl_cpuCizim::cl_fGizle(const QStringList &ids)
{
    for (const QString &id : ids)
        cl_oCizim->cl_fInsert(id, QString(), 0);
}

void _cl_cpuCizim::cl_fGoster(const QString &id, const QString &text)
{
    cl_oCizim->cl_fInsert(id, text, 1);
}

bool _cl_cpuCizim::cl_fKullaniliyor(const _cl_tagitem *row) const
{
    _cl_operandManager *manager = cl_oModul.cl_vOperandManager;
    if (!row || !manager)
        return false;
    manager->cl_vProjedeVar = 0;
    // The answer is read right after the emit, so the slot must run synchronously and set the
    // flag; with no answer it stays 0.
    emit manager->cl_fisOperandUsedinProject(row->cl_vAd);
    return manager->cl_vProjedeVar != 0;
}

bool _cl_cpuCizim::cl_fUc(const QString &prefix, const QString &labelPrefix, int number,
                          const _cl_tagitem *row)
{
    if (!cl_fKullaniliyor(row))
        return false;
    cl_fGoster(prefix + QString::number(number));
    cl_fGoster(labelPrefix + QString::number(number), row->cl_vAd);
    return true;
}

_cl_elektrikcizim *_cl_cpuCizim::cl_fAl()
{
    _cl_elektrikcizim *drawing = cl_oCizim;
    // Clearing the pointer passes ownership on: the destructor then deletes nothing, and no entry
    // may be added afterwards.
    cl_oCizim = nullptr;
    return drawing;
}

} // namespace lumera
