#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "app/startup.h"
#include "ui/form1.h"
#include "ui/form2.h"

using vellmar::ui::TForm1;
using vellmar::ui::TForm2;

class StartupTest : public QObject {
    Q_OBJECT

private:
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
            QCOMPARE(form->core().CurrentHero, 1);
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

    void closeBoxEndsTheProgramWithCodeZero()
    {
        // The close box reaches the window through its platform window.
        QCOMPARE(RunWith([](TForm1* form) { form->windowHandle()->close(); }), 0);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
