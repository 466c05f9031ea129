// Starts a window and quits as soon as its first frame is painted, so that the
// whole process can be timed from outside (hyperfine, /usr/bin/time -v).
//   startup_bench real         the program's own start-up, main window and all
//   startup_bench empty        an empty Qt main window with a menu bar, for comparison
//   startup_bench grab FILE    the real start-up, its first frame saved to FILE
//                              (PNG); prints where the level field's text is, as
//                              "x y width height", since its cursor blinks
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include "app/startup.h"

namespace {

// Ends the event loop once a top-level window has handled its first paint.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(const char* grab = nullptr) : grab_(grab) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->isWindow()) {
                done_ = true;
                QTimer::singleShot(0, qApp, [this, w] {
                    if (grab_) Grab(*w);
                    QApplication::closeAllWindows();
                    QApplication::quit();
                });
            }
        }
        return false;
    }

private:
    void Grab(QWidget& window) const
    {
        if (!window.grab().save(QString::fromLocal8Bit(grab_))) std::exit(1);
        if (const auto* edit = window.findChild<QLineEdit*>()) {
            const QRect r(edit->mapTo(&window, QPoint(0, 0)), edit->size());
            std::printf("%d %d %d %d\n", r.x(), r.y(), r.width(), r.height());
        }
    }

    const char* grab_;
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    const bool empty = argc > 1 && std::strcmp(argv[1], "empty") == 0;
    const char* grab = argc > 2 && std::strcmp(argv[1], "grab") == 0 ? argv[2] : nullptr;
    QApplication app(argc, argv);
    FirstFrame watcher(grab);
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
