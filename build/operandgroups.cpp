// Operand groups as C: a group is an array of pointers to its members,
// declared at the head of the program and filled at start-up. Command
// templates and module tables reach a group through its array, named by the
// group's place among the group pages.
#include "build/buildhost.h"
#include "build/codegenerator.h"
#include "build/codetemplates.h"
#include "core/operandmanager.h"
#include "tables/kumepage.h"
#include "tables/kumewidget.h"

namespace lumera {

namespace {

const QString kGroupTemplates = QStringLiteral("groups.in");

} // namespace

void _cl_codeGenerator::cl_fKumeCompile()
{
    cl_vKumeDeclLines.clear();
    cl_vKumeInitLines.clear();
    const _cl_kume_widget *groups = cl_vHost->cl_fKumeWidget();
    if (!groups)
        return;
    const _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    for (int i = 0; i < groups->cl_vPages.size(); ++i) {
        const _cl_kume_page *page = groups->cl_vPages.at(i);
        const QString variable = QStringLiteral("cl_vKumeNo") + QString::number(i);
        const QStringList &members = page->cl_vMembers;
        cl_vKumeDeclLines +=
            codetemplates::lines(kGroupTemplates, QStringLiteral("declaration"),
                                 {{QStringLiteral("CTYPE"), page->cl_fCTypeName()},
                                  {QStringLiteral("VARIABLE"), variable},
                                  {QStringLiteral("COUNT"), QString::number(members.size())}});
        // A member without its operand leaves its element unset; the others
        // keep their places.
        for (int j = 0; j < members.size(); ++j) {
            const QString expression = cl_fCheckedExpression(manager->cl_fFindOperand(members.at(j)));
            if (expression.isEmpty())
                continue;
            cl_vKumeInitLines += codetemplates::lines(kGroupTemplates, QStringLiteral("member"),
                                                      {{QStringLiteral("VARIABLE"), variable},
                                                       {QStringLiteral("INDEX"), QString::number(j)},
                                                       {QStringLiteral("EXPRESSION"), expression}});
        }
    }
}

} // namespace lumera
