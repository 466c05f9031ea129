// Starts a window and quits as soon as its first frame is painted, so that the
// whole process can be timed from outside (hyperfine, /usr/bin/time -v).
//   startup_bench real   the program's own start-up, main window and all
//   startup_bench empty  an empty Qt main window with a menu bar, for comparison
#include <cstring>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include "app/startup.h"

namespace {

// Ends the event loop once a top-level window has handled its first paint.
class FirstFrame : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->isWindow()) {
                done_ = true;
                QTimer::singleShot(0, qApp, [] { QApplication::closeAllWindows(); QApplication::quit(); });
            }
        }
        return false;
    }

private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    const bool empty = argc > 1 && std::strcmp(argv[1], "empty") == 0;
    QApplication app(argc, argv);
    FirstFrame watcher;
    app.installEventFilter(&watcher);
    if (!empty) return vellmar::app::Run(app);

    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
    window.menuBar()->addMenu(QStringLiteral("?"))->addAction(QStringLiteral("About..."));
    window.setCentralWidget(new QWidget);
    window.centralWidget()->setFixedSize(500, 236);
    window.show();
    return app.exec();
}
