/*
 * Keeps the fixed tables of module models and answers from them which factory row serves a model
 * name, which picture shows it and which names can be added. tanim walks the rows from the top and
 * the first match wins; pictureOf builds on its answer to tell unknown names, CPUs and expansion
 * modules apart. The two name lists come from the same pairs, so an index found in one fits the
 * other. The tables are constant, so calls share no changing state.
 */
#include "hardware/modulkatalogu.h"

#include <iterator>

namespace lumera::modulkatalogu {

namespace {

using F = _cl_modulAilesi;

// In the order the factory tests them.
const _cl_modulTanimi table[] = {
    {"RZV", true, "_vrc386r", F::Cpu, 0, true},
    {"RLQ-164R", true, "_rlq164r", F::Cpu, 1, true},
    {"RLQ-2118R", true, "_rlq2118r", F::Cpu, 2, true},
    {"RLQ-2108T", true, "_rlq2118t", F::Cpu, 3, true},
    {"RLQ-286UA", true, "_rlq286ua", F::Cpu, 4, true},
    {"RLQ-276TC", true, "_rlq276tc", F::Cpu, 6, true},
    {"RLQ-244L", true, "_rlq244lv2", F::Cpu, 5, true},
    {"VRC-10L", false, "_cl_vrc10l", F::GirisCikis, -1, true},
    {"VRC-88R", false, "_qvrc88r", F::GirisCikis, -1, true},
    {"VRC-44R", false, "_QVRC44R", F::GirisCikis, -1, true},
    {"VRC-08T", false, "_qvrc08t", F::GirisCikis, -1, true},
    {"VRC-80I", false, "_qvrc80i", F::GirisCikis, -1, true},
    {"VRC-88T", false, "_vrc88t", F::GirisCikis, -1, false},
    {"VRC-40U", false, "_cl_42u", F::Sicaklik, -1, true},
    {"VRC-60P", false, "_cl_60p", F::GirisCikis, -1, true},
    {"VRC-20U", false, "_cl_20u", F::Sicaklik, -1, true},
    {"VRC-42A", false, "_vrc42a", F::GirisCikis, -1, true},
    {"VRC-40A", false, "_cl_vrc40a", F::GirisCikis, -1, true},
    {"VRC-02A", false, "_cl_vrc02a", F::GirisCikis, -1, true},
    {"VRC-06AN", false, "_cl_vrc06a", F::GirisCikis, -1, true},
    {"VRC-04ANX", false, "_cl_vrc04anx", F::GirisCikis, -1, true},
    {"VRC-20L", false, "_vrc20l", F::GirisCikis, -1, true},
    {"VRC-20LX", false, "_vrc20lx", F::GirisCikis, -1, true},
    {"VRC-10LX", false, "_vrc10lx", F::GirisCikis, -1, true},
    {"VRC-20LF", false, "_vrc20lf", F::GirisCikis, -1, true},
    {"VRC-10LF", false, "_vrc10lf", F::GirisCikis, -1, true},
    {"VRC-16T", false, "_cl_vrc16t", F::GirisCikis, -1, true},
    {"VRC-16I", false, "_cl_vrc16i", F::GirisCikis, -1, true},
    {"VRC-40UT", false, "_cl_40ut", F::Sicaklik, -1, true},
    {"VRC-20UT", false, "_cl_20ut", F::Sicaklik, -1, true},
    {"VRC-40TC", false, "_cl_40tc", F::Sicaklik, -1, true},
    {"VRC-40PT", false, "_cl_40pt", F::Sicaklik, -1, true},
    {"VRC-20PT", false, "_cl_20pt", F::Sicaklik, -1, true},
    {"VRC-20TC", false, "_cl_20tc", F::Sicaklik, -1, true},
};

// Model name and catalogue name of every model a user can add.
const char *const names[][2] = {
    {"RZV-196R", "RZV-196R"},   {"RZV-296R", "RZV-296R"},   {"RZV-396R", "RZV-396R"},
    {"RZV-496R", "RZV-496R"},   {"RZV-196T", "RZV-196T"},   {"RZV-296T", "RZV-296T"},
    {"RZV-396T", "RZV-396T"},   {"RZV-496T", "RZV-496T"},   {"RLQ-164R", "RLQ-164R"},
    {"RLQ-2118R", "RLQ-2118R"}, {"RLQ-2108T", "RLQ-2108T"}, {"RLQ-286UA", "RLQ-286UA"},
    {"RLQ-276TC", "RLQ-276TC"}, {"RLQ-244L", "RLQ-244L"},   {"VRC-88R", "VRC-88RA"},
    {"VRC-44R", "VRC-44RA"},    {"VRC-80I", "VRC-80IA"},    {"VRC-08T", "VRC-08TA"},
    {"VRC-88T", "VRC-88TA"},    {"VRC-16I", "VRC-16IA"},    {"VRC-16T", "VRC-16TA"},
    {"VRC-42A", "VRC-42AN"},    {"VRC-40A", "VRC-40AN"},    {"VRC-02A", "VRC-02AN"},
    {"VRC-06AN", "VRC-06AN"},   {"VRC-40U", "VRC-40UA"},    {"VRC-20U", "VRC-20UA"},
    {"VRC-20L", "VRC-20L"},     {"VRC-10L", "VRC-10L"},     {"VRC-20LX", "VRC-20LX"},
    {"VRC-10LX", "VRC-10LX"},   {"VRC-20LF", "VRC-20LF"},   {"VRC-10LF", "VRC-10LF"},
    {"VRC-20UT", "VRC-20UT"},   {"VRC-40UT", "VRC-40UT"},   {"VRC-20PT", "VRC-20PT"},
    {"VRC-40PT", "VRC-40PT"},   {"VRC-20TC", "VRC-20TC"},   {"VRC-40TC", "VRC-40TC"},
};

// Canvas pictures of the expansion models; the CPU pictures go by family.
const char *const pictures[][2] = {
    {"VRC-88R", "_qvrc88r.png"},
    {"VRC-44R", "_QVRC44R.png"},
    {"VRC-88T", "_qvrc88t.png"},
    {"VRC-16I", "_qvrc88r.png"},
    {"VRC-80I", "modul_ust_klemens.png"},
    {"VRC-16T", "_qvrc88r.png"},
    {"VRC-08T", "modul_alt_klemens.png"},
    {"VRC-60P", "modul_alt_klemens.png"},
    {"VRC-42A", "_qvrc88t.png"},
    {"VRC-02A", "modul_ust_klemens.png"},
    {"VRC-40A", "modul_alt_klemens.png"},
    {"VRC-06AN", "modul_ust_klemens.png"},
    {"VRC-04ANX", "modul_ust_klemens.png"},
    {"VRC-10L", "modul_alt_klemens_yrm.png"},
};

// The argument indexes the pair directly and must be 0 for the model name or 1 for the catalogue
// name.
QStringList column(int which)
{
    QStringList list;
    for (const auto &pair : names)
        list << QString::fromLatin1(pair[which]);
    return list;
}

} // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// deleted. Pass the model name, not the catalogue name: "VRC-88R" finds its row, while "VRC-88RA"
// equals no row and gives null.
const _cl_modulTanimi *tanim(const QString &model)
{
    for (const _cl_modulTanimi &row : table) {
        const QLatin1String test(row.cl_vModel);
        // CPU rows match on a part of the name, so "RZV-296T" lands on the "RZV" row. Expansion
        // rows need equality because some names begin with another: with a contains test,
        // "VRC-20LX" would stop at the earlier "VRC-20L" row.
        if (row.cl_vIcerir ? model.contains(test) : model == test)
            return &row;
    }
    return nullptr;
}

QString pictureOf(const QString &model)
{
    const _cl_modulTanimi *row = tanim(model);
    if (!row)
        return QString();
    // Among CPUs the type code alone decides: "RZV-196R" has code 0 and gets "_vrc386r.bmp",
    // "RLQ-244L" has code 5 and gets "vrc_164.png".
    if (row->cl_vAile == _cl_modulAilesi::Cpu)
        return QLatin1String(row->cl_vCpuTipKodu == 0 ? "_vrc386r.bmp" : "vrc_164.png");
    for (const auto &pair : pictures)
        if (model == QLatin1String(pair[0]))
            return QLatin1String(pair[1]);
    // Reached by expansion models that have a factory row but no picture pair, such as "VRC-20L";
    // an unknown name has already returned the empty string.
    return QStringLiteral("modul_alt_klemens.png");
}

QStringList modelListesi()
{
    return column(0);
}

QStringList etiketListesi()
{
    return column(1);
}

} // namespace lumera::modulkatalogu
