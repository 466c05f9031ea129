// The main window under a real window manager (run by framed_window_test.sh
// on Xvfb with openbox): once the manager has put its frame round the
// window, the window stands centred on the screen frame and all.
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "ui/forms/design.h"
#include "ui/forms/form1.h"
#include "ui/tests/shown_window.h"

using namespace vellmar::ui;

class FramedWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        InstallApplicationStyle();
    }

    void windowIsCentredWithItsFrame()
    {
        TForm1 form;
        QVERIFY(test::ShowActive(form));
        // The manager's frame is known when it reports its margins.
        QTRY_VERIFY_WITH_TIMEOUT(!form.windowHandle()->frameMargins().isNull(), 20000);
        const QMargins frame = form.windowHandle()->frameMargins();
        QVERIFY(frame.top() > 0);
        // The window's own size, the frame round it, centred on the screen:
        // worked out here from the screen and the frame alone.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize outer = form.size().grownBy(frame);
        const QPoint centred(screen.x() + (screen.width() - outer.width()) / 2,
                             screen.y() + (screen.height() - outer.height()) / 2);
        QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry().topLeft(), centred, 20000);
        QCOMPARE(form.frameGeometry().size(), outer);
    }
};

QTEST_MAIN(FramedWindowTest)
#include "framed_window_test.moc"
