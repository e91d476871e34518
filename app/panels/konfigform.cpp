/*
 * Builds two named frames side by side inside an outer frame, keeps the window wide enough for the
 * screen's scale and puts fixed font rules after any style it is given.
 */
#include "app/panels/konfigform.h"

#include "core/globalenv.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

#include <cmath>

namespace lumera {

_cl_konfigform::_cl_konfigform(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("konfigform"));
    setWindowTitle(QStringLiteral("Form"));
    resize(1180, 745);
    setAutoFillBackground(true);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    auto *outer = new QFrame(this);
    outer->setObjectName(QStringLiteral("frame"));
    outer->setFrameShape(QFrame::StyledPanel);
    outer->setFrameShadow(QFrame::Raised);
    grid->addWidget(outer, 0, 0);
    auto *box = new QHBoxLayout(outer);
    cl_oFrame1 = new QFrame(outer);
    cl_oFrame1->setObjectName(QStringLiteral("frame_2"));
    cl_oFrame1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    cl_oFrame2 = new QFrame(outer);
    cl_oFrame2->setObjectName(QStringLiteral("frame_3"));
    box->addWidget(cl_oFrame1);
    box->addWidget(cl_oFrame2);
    // Above scale 1 this also widens the 1180 px set earlier, since a widget is never narrower
    // than its minimum.
    setMinimumWidth(cl_fMinimumWidthFor(_cl_globalEnv::cl_fDpiScaleX()));
}

// Adding 0.5 before floor rounds to the nearest pixel: a scale of 1.333 gives 1572.94, then 1573.
int _cl_konfigform::cl_fMinimumWidthFor(double dpiScale)
{
    return int(std::floor(1180.0 * dpiScale + 0.5));
}

// Between equally specific rules the later one wins, so these fonts override a plain QLabel rule
// in base, but not a QLabel#name one.
void _cl_konfigform::cl_fSetStyleSheet(const QString &base)
{
    setStyleSheet(base + QStringLiteral(" QComboBox { font: 16px \"Arial\"; } ") +
                  QStringLiteral(" QComboBox QAbstractItemView { font: 16px \"Arial\"; } ") +
                  QStringLiteral(" QLineEdit { font: 16px \"Arial\"; } ") +
                  QStringLiteral(" QSpinBox, QDoubleSpinBox { font: 16px \"Arial\"; } ") +
                  QStringLiteral(" QPushButton, QToolButton { font: 16px \"Arial\"; } ") +
                  QStringLiteral(" QLabel { font: 16px \"Arial\"; } ") +
                  QStringLiteral(" QCheckBox, QRadioButton { font: 16px \"Arial\"; } "));
}

} // namespace lumera
