#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QtGlobal>

namespace lumera::test {

// The desktop session a process seems to run in, as its display variables
// ($DISPLAY, $WAYLAND_DISPLAY) say. While an object lives this process has
// the given display (names of session-wide shared memory are formed from the
// variables at each use); inEnvironment() gives a child process the same.
// An empty value means the variable is not set.
class SessionDisplay
{
public:
    explicit SessionDisplay(const QByteArray &x, const QByteArray &wayland = QByteArray())
        : cl_vSavedX(saved("DISPLAY")), cl_vSavedWayland(saved("WAYLAND_DISPLAY"))
    {
        set("DISPLAY", x);
        set("WAYLAND_DISPLAY", wayland);
    }
    ~SessionDisplay()
    {
        restore("DISPLAY", cl_vSavedX);
        restore("WAYLAND_DISPLAY", cl_vSavedWayland);
    }
    SessionDisplay(const SessionDisplay &) = delete;
    SessionDisplay &operator=(const SessionDisplay &) = delete;

    static QProcessEnvironment inEnvironment(QProcessEnvironment environment, const QString &x,
                                             const QString &wayland = QString())
    {
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (!x.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), x);
        if (!wayland.isEmpty())
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
        return environment;
    }

private:
    struct Saved
    {
        bool set;
        QByteArray value;
    };

    static Saved saved(const char *name) { return {qEnvironmentVariableIsSet(name), qgetenv(name)}; }
    static void set(const char *name, const QByteArray &value)
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    static void restore(const char *name, const Saved &was)
    {
        if (was.set)
            qputenv(name, was.value);
        else
            qunsetenv(name);
    }

    Saved cl_vSavedX;
    Saved cl_vSavedWayland;
};

} // namespace lumera::test
