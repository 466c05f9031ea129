// Started by CTest with Qt's own command-line options, none of which may act:
// the program takes no command line. The environment's settings still do.
#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include "app/open_application.h"

namespace {
QStringList startMessages;
void Record(QtMsgType, const QMessageLogContext&, const QString& text) { startMessages.append(text); }
}  // namespace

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

    void qtsMessagesFromAGoodStartStillGoOut()
    {
        // Held while the platform started, then handed on.
        QVERIFY2(startMessages.filter(QStringLiteral("invalid style override 'bogus'")).size() == 1,
                 qPrintable(startMessages.join(QLatin1Char('\n'))));
    }

    void theEnvironmentsSettingsDo()
    {
        // The platform the test environment names, not the -platform given.
        const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0);
        QVERIFY(!platform.isEmpty());
        QCOMPARE(QGuiApplication::platformName(), platform);
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    }
};

int main(int argc, char** argv)
{
    // A setting Qt warns of while the application is made.
    qputenv("QT_STYLE_OVERRIDE", "bogus");
    const QtMessageHandler previous = qInstallMessageHandler(Record);
    const auto app = vellmar::app::OpenApplication(argc, argv);
    qInstallMessageHandler(previous);
    CommandLineTest test;
    // Qt Test reads no option either: its own would be the ones given.
    return QTest::qExec(&test, QStringList{QCoreApplication::applicationFilePath()});
}

#include "command_line_test.moc"
