#pragma once

#include <QString>
#include <QStringList>

namespace lumera {

class _clmodulbase;
class _cl_elektrikcizim;
class _cl_tagitem;

// Builds the electrical drawing record of a CPU module: the model's template
// in the data folder's "electricaldrawings/", the ids hidden at first, then
// a terminal symbol and its label (the operand's name) for every terminal
// whose operand the project's program uses. The last entry of an id wins.
class _cl_cpuCizim
{
public:
    _cl_cpuCizim(_clmodulbase &module, const QString &file);
    ~_cl_cpuCizim();
    _cl_cpuCizim(const _cl_cpuCizim &) = delete;
    _cl_cpuCizim &operator=(const _cl_cpuCizim &) = delete;

    // prefix + first ... prefix + last.
    static QStringList cl_fSira(const QString &prefix, int first, int last);

    // Every id hidden, with an empty text.
    void cl_fGizle(const QStringList &ids);
    void cl_fGoster(const QString &id, const QString &text = QString());
    // Whether a program object of the project uses the row's operand (its
    // current name), asked of the editor through the operand manager.
    bool cl_fKullaniliyor(const _cl_tagitem *row) const;
    // When the row's operand is used: the symbol "<prefix><number>" and the
    // label "<labelPrefix><number>" with the row's name. True when it was.
    bool cl_fUc(const QString &prefix, const QString &labelPrefix, int number, const _cl_tagitem *row);

    // The record; the caller owns it.
    _cl_elektrikcizim *cl_fAl();

private:
    _clmodulbase &cl_oModul;
    _cl_elektrikcizim *cl_oCizim;
};

} // namespace lumera
