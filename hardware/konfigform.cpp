#include "hardware/konfigform.h"

#include "platform/stylesheetapply.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

namespace lumera {

_cl_konfigform::_cl_konfigform(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("konfigform"));
    setWindowTitle(QStringLiteral("Form"));
    resize(1180, 745);
    setAutoFillBackground(true);
    // No minimum width of its own beyond what its pages need: a form wider
    // than the room beside the side menu of a small window put the right
    // part of a page (a port's Modbus master list) past the window's edge.

    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *outer = new QFrame(this);
    outer->setObjectName(QStringLiteral("frame"));
    outer->setFrameShape(QFrame::StyledPanel);
    outer->setFrameShadow(QFrame::Raised);
    grid->addWidget(outer, 0, 0);

    auto *column = new QVBoxLayout(outer);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    cl_oFirst = new QFrame(outer);
    cl_oFirst->setObjectName(QStringLiteral("frame_2"));
    cl_oFirst->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    cl_oSecond = new QFrame(outer);
    cl_oSecond->setObjectName(QStringLiteral("frame_3"));
    column->addWidget(cl_oFirst);
    column->addWidget(cl_oSecond);
}

void _cl_konfigform::cl_fSetStyleSheet(const QString &base)
{
    cl_fApplyStyleSheet(this, base + QStringLiteral(" QComboBox { font: 16px \"Arial\"; } ") +
                                  QStringLiteral(" QComboBox QAbstractItemView { font: 16px \"Arial\"; } ") +
                                  QStringLiteral(" QLineEdit { font: 16px \"Arial\"; } ") +
                                  QStringLiteral(" QSpinBox, QDoubleSpinBox { font: 16px \"Arial\"; } ") +
                                  QStringLiteral(" QPushButton, QToolButton { font: 16px \"Arial\"; } ") +
                                  QStringLiteral(" QLabel { font: 16px \"Arial\"; } ") +
                                  QStringLiteral(" QCheckBox, QRadioButton { font: 16px \"Arial\"; } "));
}

} // namespace lumera
