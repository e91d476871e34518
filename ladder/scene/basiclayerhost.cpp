/*
 * Lets a page work without an editor window by answering its requests from plain members. What the
 * page reports, such as warnings and opened operand entries, is collected for the owner to read
 * afterwards; what it asks, such as group data or a contact direction, is answered from values the
 * owner put there first. Call-parameter requests all go to the one cl_oCallParameters, so loading,
 * checking, code text and forgetting work on the same state.
 */
#include "ladder/scene/basiclayerhost.h"

#include "core/globalenv.h"
#include "core/operanddatadeger.h"

#include <QDebug>
#include <QPainter>
#include <QWidget>

namespace lumera {

// The instance key is drawn from cl_oGlobalEnv, so that object must exist before a host is made.
_cl_basicLayerHost::_cl_basicLayerHost(const _cl_commandLibrary *library, _cl_operandManager *operands)
    : cl_vInstanceKey(cl_oGlobalEnv->cl_fRandomName()), cl_vLibrary(library), cl_oCallParameters(operands)
{}

void _cl_basicLayerHost::cl_fUyar(const QString &text, int level)
{
    qDebug().noquote() << QStringLiteral("Uyar") << level << text;
    cl_vWarnings.append(qMakePair(text, level));
}

void _cl_basicLayerHost::cl_fAddTempVar(const QString &name, std::unique_ptr<_cl_operandDataDeger> record)
{
    // A record already filed under this name is destroyed here, so a pointer taken to it earlier
    // is dead afterwards.
    cl_vTempVars[name] = std::move(record);
}

void _cl_basicLayerHost::cl_fParametreleriYukle(int itemNo, const QString &cName)
{
    cl_oCallParameters.cl_fParametreleriYukle(itemNo, cName);
}

bool _cl_basicLayerHost::cl_fEksikParametreVarmi(int itemNo)
{
    return cl_oCallParameters.cl_fEksikParametreVarmi(itemNo);
}

QString _cl_basicLayerHost::cl_fGirisAtamaKodu(int mode, int itemNo)
{
    return cl_oCallParameters.cl_fGirisAtamaKodu(mode, itemNo);
}

QString _cl_basicLayerHost::cl_fCikisAtamaKodu(int mode, int itemNo)
{
    return cl_oCallParameters.cl_fCikisAtamaKodu(mode, itemNo);
}

void _cl_basicLayerHost::cl_fForgetParamBindings(int itemNo)
{
    cl_oCallParameters.cl_fParametreleriSil(itemNo);
}

_cl_groupInfo _cl_basicLayerHost::cl_fGroupInfo(const QString &groupName) const
{
    return cl_vGroups.value(groupName);
}

int _cl_basicLayerHost::cl_fAskContactDirection()
{
    ++cl_vContactDirectionQuestions;
    return cl_vContactDirectionAnswers.isEmpty() ? -1 : cl_vContactDirectionAnswers.takeFirst();
}

// With the names "aa", "ab" and "ba", typing "A" appends the rows of aa and ab and sets count to
// 2; typing "AB" gives that name's number as text and leaves count at 0. Rows are appended, and
// exact is not written when two letters match nothing, so the caller starts with an empty result
// and exact set to false.
void _cl_basicLayerHost::cl_fCommandSearch(const QString &typed, bool *exact, QString *result, int *count)
{
    const QString text = typed.toLower();
    *count = 0;
    if (text.size() == 1) {
        *exact = false;
        for (auto it = cl_vShortNames.cbegin(); it != cl_vShortNames.cend(); ++it) {
            if (it.key().startsWith(text)) {
                *result += QStringLiteral("<p>") + it.key() + QStringLiteral("</p>");
                ++*count;
            }
        }
    } else if (text.size() == 2) {
        if (cl_vShortNames.contains(text)) {
            *exact = true;
            *result = QString::number(cl_vShortNames.value(text));
        } else {
            *result = QStringLiteral("-1");
        }
    }
}

QWidget *_cl_basicLayerHost::cl_fShowCommandKeyboard(_cl_layer *, const QRect &geometry)
{
    // Kept even when no keyboard was set; the page then gets null.
    cl_vCommandKeyboardGeometry = geometry;
    if (cl_vCommandKeyboard) {
        cl_vCommandKeyboard->setGeometry(geometry);
        cl_vCommandKeyboard->show();
    }
    return cl_vCommandKeyboard;
}

void _cl_basicLayerHost::cl_fOpenOperandEntry(_cl_layer *, int itemNo, int slot)
{
    cl_vOperandEntries.append(qMakePair(itemNo, slot));
}

QPixmap _cl_basicLayerHost::cl_fCheckBoxPixmap(bool checked) const
{
    // A plain box, with a tick when checked; the editor shows its own pictures.
    QPixmap picture(15, 15);
    // A new pixmap has undefined pixels until it is filled.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(0, 0, 14, 14);
    if (checked) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(3, 7, 6, 11);
        painter.drawLine(6, 11, 12, 3);
    }
    return picture;
}

} // namespace lumera
