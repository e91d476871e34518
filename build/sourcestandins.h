#pragma once

#include "build/buildsources.h"

#include <QList>
#include <QMap>

namespace lumera {

// The PID pages as plain data, for a build host without a PID panel (the
// build's own tests). The block record is made as the panel makes it.
class _cl_pidPageList : public _cl_pidPageSource
{
public:
    struct Page
    {
        int cl_vPIDNo = 0;
        QMap<int, _cl_operandDataDeger *> cl_vOperands; // by parameter key
        QMap<int, QString> cl_vPowerOnTexts;            // by parameter key
    };

    int cl_fPIDCount() const override { return cl_vPages.size(); }
    int cl_fPIDNumber(int i) const override { return cl_vPages.value(i).cl_vPIDNo; }
    _cl_operandDataDeger *cl_fPIDParamObject(int i, int key) const override;
    QString cl_fPIDParamText(int i, int key) const override;
    std::unique_ptr<_cl_pidBlockInfo> cl_fPIDBlockInfo(int i) override;

    QList<Page> cl_vPages;
};

// The notification messages while their panel is not part of the program:
// no message page, so the smallest buffer and nothing to report.
class _cl_messageStandIn : public _cl_messageSource
{
public:
    int cl_fMessageBufferSize() const override { return 1; }
    QStringList cl_fRecipientList() const override { return {}; }
    bool cl_fHasPrinterMessage() const override { return false; }
};

} // namespace lumera
