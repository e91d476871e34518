#pragma once

#include <QString>

class QStandardItem;

namespace lumera {

class _cl_layer;

// A C program of the project: its code, its name and its project item number
// (-1 until numbered).
class _cl_cProgram
{
public:
    QString cl_vKod;
    QString cl_vAd;
    int cl_vNo = -1;
};

// One project item: a page (ladder page, web SCADA page, SCADA configuration
// page or panel screen) or a C program, under its item number in the editor's
// map. The editor owns the page or the C program; the record only points.
class _cl_projeOgesi
{
public:
    // Kinds.
    enum { Ladder = 0, CProgram = 1, Scada = 3, ScadaKonfig = 5, Ekran = 6 };

    quint8 cl_vTur = 0;
    _cl_layer *cl_oLayer = nullptr;
    _cl_cProgram *cl_oCProgram = nullptr;
    qint32 cl_vSira = 0;                    // position in the item map (the list refreshes store it)
    QStandardItem *cl_oAgacOgesi = nullptr; // the item's row in the project tree
};

} // namespace lumera
