/*
 * Stands in for an editor by answering a page's calls from plain members. Everything about an
 * item's call parameters goes to one parameter object, keyed by item number and built over the
 * operand manager given to the constructor, so loading, checking, code texts and forgetting work
 * on the same state.
 */
#include "ladder/scene/offlinelayerhost.h"

#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/operanddatadeger.h"

#include <QDebug>
#include <QPainter>
#include <QPixmap>

namespace lumera {

_cl_offlineLayerHost::_cl_offlineLayerHost(const _cl_commandLibrary *library, _cl_operandManager *operands)
    : cl_vInstanceKey(cl_oGlobalEnv->cl_fRandomName()), cl_vLibrary(library), cl_oCallParameters(operands)
{}

void _cl_offlineLayerHost::cl_fUyar(const QString &text, int level)
{
    qCDebug(cl_vSceneLog).noquote() << QStringLiteral("Uyar") << level << text;
}

void _cl_offlineLayerHost::cl_fAddTempVar(const QString &name, std::unique_ptr<_cl_operandDataDeger> record)
{
    // A record already kept under this name is destroyed here, so pointers taken to it earlier no
    // longer hold.
    cl_vTempVars[name] = std::move(record);
}

void _cl_offlineLayerHost::cl_fParametreleriYukle(int itemNo, const QString &cName)
{
    cl_oCallParameters.cl_fParametreleriYukle(itemNo, cName);
}

bool _cl_offlineLayerHost::cl_fEksikParametreVarmi(int itemNo)
{
    return cl_oCallParameters.cl_fEksikParametreVarmi(itemNo);
}

QString _cl_offlineLayerHost::cl_fGirisAtamaKodu(int mode, int itemNo)
{
    return cl_oCallParameters.cl_fGirisAtamaKodu(mode, itemNo);
}

QString _cl_offlineLayerHost::cl_fCikisAtamaKodu(int mode, int itemNo)
{
    return cl_oCallParameters.cl_fCikisAtamaKodu(mode, itemNo);
}

void _cl_offlineLayerHost::cl_fForgetParamBindings(int itemNo)
{
    cl_oCallParameters.cl_fParametreleriSil(itemNo);
}

_cl_groupInfo _cl_offlineLayerHost::cl_fGroupInfo(const QString &groupName) const
{
    // An unknown name gives a default-constructed group, not an error.
    return cl_vGroups.value(groupName);
}

void _cl_offlineLayerHost::cl_fCommandSearch(const QString &typed, bool *exact, QString *result, int *count)
{
    *count = 0;
    *exact = false;
    // For a text of any other length the caller's string stays as it was; count and exact already
    // say that nothing was found.
    if (typed.size() == 2)
        *result = QStringLiteral("-1");
}

QPixmap _cl_offlineLayerHost::cl_fCheckBoxPixmap(bool checked) const
{
    // A plain box, with a tick when checked; the editor shows its own pictures.
    QPixmap picture(15, 15);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    // A one-pixel pen draws one pixel beyond the given size, so 14 reaches the edge of the
    // 15-pixel picture.
    painter.drawRect(0, 0, 14, 14);
    if (checked) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(3, 7, 6, 11);
        painter.drawLine(6, 11, 12, 3);
    }
    return picture;
}

} // namespace lumera
