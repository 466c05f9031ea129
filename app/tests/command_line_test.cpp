// Started by CTest with Qt's own command-line options, none of which may act:
// the program takes no command line. The environment's settings still do.
#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include "app/platform.h"

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void qtsOptionsDoNotAct()
    {
        // -reverse, -style windows, -platform minimal, -qwindowtitle, -qwindowgeometry.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QVERIFY(QApplication::style()->name().compare(QStringLiteral("windows"), Qt::CaseInsensitive) != 0);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Own title"));
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowHandle()->title(), QStringLiteral("Own title"));
        QCOMPARE(window.size(), QSize(300, 200));
    }

    void theEnvironmentsSettingsDo()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    }
};

int main(int argc, char** argv)
{
    const auto app = vellmar::app::OpenApplication(argc, argv);
    CommandLineTest test;
    // Qt Test reads no option either: its own would be the ones given.
    return QTest::qExec(&test, QStringList{QCoreApplication::applicationFilePath()});
}

#include "command_line_test.moc"
