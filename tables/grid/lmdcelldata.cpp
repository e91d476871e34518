/*
 * Builds a cell record by copying its column's look and kind, so later changes to the column do
 * not reach it by themselves, while the editor settings stay shared by pointer.
 */
#include "tables/grid/lmdcelldata.h"

#include "tables/grid/tablecol.h"

namespace lumera {

_cl_lmdCellData::_cl_lmdCellData(const _cl_TableCol &column, const QString &text, const QString &rowKey)
    : cl_vText(text), cl_oEditor(column.cl_oEditor), cl_vKind(column.cl_vKind),
      cl_vAlignment(column.cl_vAlignment), cl_oFont(_cl_TableCol::cl_fGridFont(false)),
      cl_oCellForeground(column.cl_oCellForeground), cl_oCellBackground(column.cl_oCellBackground),
      cl_vBlankZero(column.cl_vBlankZero), cl_vTextHidden(column.cl_vTextHidden), cl_vRowKey(rowKey)
{}

} // namespace lumera
