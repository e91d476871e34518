#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace lumera {

// The message boxes of the mail settings and the test mail. They are modal
// and wait for the user, so tests put a recorder in their place.
class _cl_mailMessageBox
{
public:
    enum Kind { Information, Warning };
    using Shower = std::function<void(QWidget *parent, Kind kind, const QString &title, const QString &text)>;

    static void cl_fShow(QWidget *parent, Kind kind, const QString &title, const QString &text);
    // Puts a shower in place of the real boxes; an empty one brings them back.
    static void cl_fSetShower(Shower shower);
};

} // namespace lumera
