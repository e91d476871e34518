#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace lumera::test {

// Gives a test process its own data folder and its own shared memory: the XDG
// folders and the program's data path point into a temporary folder that is
// removed when the test ends, and LUMERA_SHM_SUFFIX gets a value of this
// process, so tests running side by side never meet in a shared-memory
// mapping; the mappings made under it are removed at the end. LUMERA_WS_PORT
// is 0, so every value server of the test takes a free port. The global
// environment exists before main(), so its data path is redirected here rather
// than through environment variables.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    QString root() const { return cl_vDir.path(); }
    QString appDataPath() const; // the program's data folder, with a trailing '/'
    QString shmSuffix() const { return cl_vShmSuffix; }

private:
    QTemporaryDir cl_vDir;
    QString cl_vShmSuffix;
};

// Sets what every test process needs before a Q*Application exists.
void prepareProcess();

// Switches the program's debug output on (its categories are off unless
// switched on), for a test that checks what the program writes there.
void showDebugOutput();

// The full path of a file under tests/fixtures/ (copied beside the test programs).
QString fixturePath(const QString &relativePath);

// A style sheet of a theme the program ships ("light", "app.css"), as copied
// beside the test programs, with the pieces it names put in as the program
// reads it; empty when it cannot be read. A panel tested on its own is shown
// under it as the program shows every window, not in the plain style.
QString shippedThemeSheet(const QString &theme, const QString &fileName);

// A shipped theme's "app.css" on the whole application while this lives, as
// the program sets it on every window; the sheet that was there before comes
// back at the end.
class ApplicationTheme
{
public:
    explicit ApplicationTheme(const QString &theme);
    ~ApplicationTheme();
    ApplicationTheme(const ApplicationTheme &) = delete;
    ApplicationTheme &operator=(const ApplicationTheme &) = delete;

    bool isLoaded() const { return cl_vLoaded; }
    // Another sheet of the same theme, for the panel the program sets it on.
    QString sheet(const QString &fileName) const;

private:
    QString cl_vTheme;
    QString cl_vBefore;
    bool cl_vLoaded = false;
};

} // namespace lumera::test

// main() of a widget test: offscreen platform, temporary data folder.
#define LUMERA_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        lumera::test::prepareProcess();                                                                      \
        QApplication app(argc, argv);                                                                        \
        lumera::test::TestEnvironment environment;                                                           \
        TestClass tc;                                                                                        \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }

// main() of a test that must run without any screen (QCoreApplication only).
#define LUMERA_TEST_MAIN_CORE(TestClass)                                                                     \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        lumera::test::prepareProcess();                                                                      \
        QCoreApplication app(argc, argv);                                                                    \
        lumera::test::TestEnvironment environment;                                                           \
        TestClass tc;                                                                                        \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
