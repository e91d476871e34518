/*
 * Answers a layer's requests from prepared members and keeps a record of what was asked. Warnings
 * and operand entries pile up in the order they come, and warnings also go on to the base class.
 */
#include "tests/support/scenehost/basiclayerhost.h"

#include <QDebug>
#include <QWidget>

namespace lumera {

void _cl_basicLayerHost::cl_fUyar(const QString &text, int level)
{
    _cl_offlineLayerHost::cl_fUyar(text, level);
    cl_vWarnings.append(qMakePair(text, level));
}

int _cl_basicLayerHost::cl_fAskContactDirection()
{
    ++cl_vContactDirectionQuestions;
    // Answers are used up front to back; once none is left, the result is -1.
    return cl_vContactDirectionAnswers.isEmpty() ? -1 : cl_vContactDirectionAnswers.takeFirst();
}

// One letter lists the names it begins: with ab, ac and ba known, a typed A appends ab and ac to
// *result and counts 2. Two letters must match a whole name, and the count stays 0.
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
    // Kept even when there is no keyboard to show.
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

} // namespace lumera
