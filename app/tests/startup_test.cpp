/*
 * Runs the program's real start-up and event loop inside each test, then checks the exit code, the
 * windows or the document opened. A test hands RunWith a callback, which is queued before Run and
 * executes once the loop turns. The callback has to end the program, by closing the window or
 * triggering Exit1, because Run returns only when the loop does.
 */
#include <QApplication>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include "app/startup.h"
#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/tests/shell_recorder.h"

using vellmar::ui::TForm1;
using vellmar::ui::TForm2;

class StartupTest : public QObject {
    Q_OBJECT

private:
    // Hidden widgets are found too, which lets a test see the About window that is never shown.
    template <typename T>
    static QList<T*> TopLevel()
    {
        QList<T*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w)) found.append(t);
        return found;
    }

    // Runs the program's start-up; `whileRunning` is called from inside its
    // event loop with the main window.
    template <typename F>
    int RunWith(F whileRunning)
    {
        // The timer waits for app.exec, by which time Run has shown the main window and created
        // the About window. Capturing by reference is sound because Run blocks this function
        // meanwhile.
        QTimer::singleShot(0, qApp, [&] {
            const auto forms = TopLevel<TForm1>();
            QCOMPARE(forms.size(), 1);
            whileRunning(forms.front());
        });
        return vellmar::app::Run(*qApp);
    }

private slots:
    void startsWithHeroOneAndAHiddenAboutWindow()
    {
        const int code = RunWith([](TForm1* form) {
            QVERIFY(form->isVisible());
            QCOMPARE(form->Core().CurrentHero, 1);
            QCOMPARE(form->GroupBox1->title(), QStringLiteral(" Archmage "));
            const auto abouts = TopLevel<TForm2>();
            QCOMPARE(abouts.size(), 1);
            QVERIFY(!abouts.front()->isVisible());
            QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("vellmar-heroes"));
            form->close();
        });
        QCOMPARE(code, 0);
        // Both windows are gone with the loop.
        QVERIFY(TopLevel<TForm1>().isEmpty());
        QVERIFY(TopLevel<TForm2>().isEmpty());
    }

    void exitEndsTheProgramWithCodeZero()
    {
        QCOMPARE(RunWith([](TForm1* form) { form->Exit1->trigger(); }), 0);
    }

    void iconsFindTheDocumentInTheDataFolderWhenStartedElsewhere()
    {
        // Laid out beside this program as an install lays it out beside the real one.
        const QDir data(QDir::cleanPath(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VELLMAR_DATA_FROM_PROGRAM))));
        // Both sides are normalised paths without a trailing slash, so they can be compared
        // directly.
        QVERIFY(vellmar::app::ProgramDataFolder() == vellmar::ui::NativePath(data.path()));
        QVERIFY(data.mkpath(QStringLiteral(".")));
        QFile document(data.filePath(QStringLiteral("armor.html")));
        // An empty file is enough, since only the address passed to the shell is checked.
        QVERIFY(document.open(QIODevice::WriteOnly));
        document.close();
        QTemporaryDir elsewhere;
        const QString before = QDir::currentPath();
        // Runs on a failed check as well. Being declared after the temporary folder, it leaves
        // that folder before the folder is deleted.
        const auto putBack = qScopeGuard([&] {
            QDir::setCurrent(before);
            document.remove();
        });
        QDir::setCurrent(elsewhere.path());

        vellmar::ui::test::ShellRecorder shell;
        RunWith([](TForm1* form) {
            QTest::mouseClick(form->Image(1), Qt::LeftButton);
            form->close();
        });
        QCOMPARE(shell.calls.size(), 1);
        // The current folder is an empty temporary one, so this path can only come from the data
        // folder.
        QCOMPARE(shell.calls[0].toLocalFile(), document.fileName());
    }

    void closeBoxEndsTheProgramWithCodeZero()
    {
        // The close box reaches the window through its platform window.
        QCOMPARE(RunWith([](TForm1* form) { form->windowHandle()->close(); }), 0);
    }
};

// Makes the one QApplication that each test passes to Run in turn.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
