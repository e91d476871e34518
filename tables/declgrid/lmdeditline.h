#pragma once

#include <QLineEdit>

namespace lumera {

// A text cell of a declaration grid row: selects its whole text when it gets
// the focus or the mouse is released over it, and tells its row it has the
// focus. Yellow while its row is focused, grey on a system operand's row.
class _cl_lmdEditLine : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool cl_wRowSecili READ cl_fRowSecili WRITE cl_fSetRowSecili)
    Q_PROPERTY(bool cl_wRowReadOnly READ cl_fRowReadOnly WRITE cl_fSetRowReadOnly)

public:
    explicit _cl_lmdEditLine(QWidget *parent = nullptr);
    bool cl_fRowSecili() const { return cl_vRowSecili; }
    void cl_fSetRowSecili(bool selected);
    bool cl_fRowReadOnly() const { return cl_vRowReadOnly; }
    void cl_fSetRowReadOnly(bool readOnly);

signals:
    void cl_fFocused();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool cl_vRowSecili = false;
    bool cl_vRowReadOnly = false;
};

} // namespace lumera
