// A window of another program that holds a text the user drags out, as an
// editor open beside LumeraDesk would:
//   dragsource <text> <x> <y>
// shows the text ("\n" in it stands for a line break) selected whole, read
// only, in a window at x, y of the screen, and prints once it is shown the
// point of the screen to press on to drag the selection, "x y" on a line.
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: dragsource <text> <x> <y>\n");
        return 2;
    }
    QPlainTextEdit edit;
    edit.setWindowTitle(QStringLiteral("dragsource"));
    edit.setReadOnly(true);
    edit.setTextInteractionFlags(Qt::TextSelectableByMouse);
    edit.setPlainText(QString::fromUtf8(argv[1]).replace(QLatin1String("\\n"), QLatin1String("\n")));
    edit.setGeometry(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt(), 260, 120);
    edit.selectAll();
    // Shown beside the program's window without taking the keyboard from it,
    // as a window put there before.
    edit.setAttribute(Qt::WA_ShowWithoutActivating);
    edit.show();
    // Once the window is on the screen: the middle of the first character,
    // which lies inside the selection.
    QTimer::singleShot(0, &edit, [&edit] {
        QTextCursor first(edit.document());
        first.setPosition(0);
        const QRect character = edit.cursorRect(first);
        const QPoint at = edit.viewport()->mapToGlobal(character.center() +
                                                       QPoint(edit.fontMetrics().averageCharWidth() / 2, 0));
        std::printf("%d %d\n", at.x(), at.y());
        std::fflush(stdout);
    });
    return app.exec();
}
