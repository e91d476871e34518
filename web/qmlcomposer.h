#pragma once

#include <QObject>
#include <QStringList>

namespace lumera {

class _cl_layer;
class _cl_object;
class _cl_operandManager;

// Turns one web SCADA page into a QML document for a QML viewer outside the
// program: the page becomes a root rectangle and every rectangle, static
// text, numeric display and message box a child rectangle with its fill and
// frame, in stacking order; nothing else of the page is written.
class _cl_qmlcomposer : public QObject
{
    Q_OBJECT

public:
    explicit _cl_qmlcomposer(_cl_operandManager *manager, QObject *parent = nullptr);

    // The document of one page; `out` is set when the page holds at least one
    // web object. The arguments after `out` are taken for symmetry with the
    // HTML composer and change nothing.
    QStringList cl_fComposePages(_cl_layer *page, bool *out, bool compact, QStringList *errors,
                                 const QString &outputFolder, bool portalMode, const QString &projectKey);

    _cl_operandManager *cl_oManager;
    _cl_layer *cl_oPage = nullptr;
    _cl_object *cl_oObject = nullptr;
    QStringList cl_vLines;
};

} // namespace lumera
