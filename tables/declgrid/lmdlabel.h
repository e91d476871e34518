#pragma once

#include <QLabel>

namespace lumera {

// The number cell of a declaration grid row. It only remembers whether its
// row is the focused one; its look stays.
class _cl_lmdLAbel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool cl_wRowSecili READ cl_fRowSecili WRITE cl_fSetRowSecili)

public:
    using QLabel::QLabel;
    bool cl_fRowSecili() const { return cl_vRowSecili; }
    void cl_fSetRowSecili(bool selected) { cl_vRowSecili = selected; }

private:
    bool cl_vRowSecili = false;
};

} // namespace lumera
