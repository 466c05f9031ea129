/*
 * Checks the about window, TForm2, both on its own and as opened from the main window's menu. Some
 * tests build a TForm2 directly and compare its controls, geometry and placement with literal
 * values. The others go through WithAbout, which triggers the menu action and runs a callback
 * while the modal window is up. Each test gets a new main form and a new shell recorder, and the
 * link tests read the recorder's call list after the window has closed.
 */
#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "ui/forms/design.h"
#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/tests/shell_recorder.h"

using namespace vellmar;
using namespace vellmar::ui;

namespace {
// The settings as configured, independent of the window's own copy.
QString Setting(const char* value) { return QString::fromUtf8(value); }
const QUrl kWebSite(Setting(VELLMAR_WEB_SITE));
// The link is built from the contact setting while Label4 shows a separate one, so the two
// addresses may differ and are checked separately.
const QUrl kMailLink(QStringLiteral("mailto:") + Setting(VELLMAR_CONTACT_EMAIL));
}  // namespace

// Qt Test runs each private slot as a test, apart from the reserved init and cleanup names and the
// _data slots, which supply rows to the test they are named after.
class Form2Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    std::unique_ptr<test::ShellRecorder> shell;

    // Opens "About..." from the menu and runs `inside` while it is shown, then
    // closes it with OK if `inside` left it open.
    template <typename F>
    void WithAbout(F inside)
    {
        // Set only once the window has been found and exposed. A failed QVERIFY inside the lambda
        // returns from the lambda alone, so the check after trigger() is what reports a callback
        // that never ran.
        bool ran = false;
        // Queued before trigger(), because trigger() does not return until the modal window
        // closes; the timer then fires inside that window's own event loop. Capturing locals by
        // reference works because this function is still waiting in trigger().
        QTimer::singleShot(0, this, [&] {
            auto* about = qobject_cast<TForm2*>(QApplication::activeModalWidget());
            QVERIFY(about);
            QVERIFY(QTest::qWaitForWindowExposed(about));
            ran = true;
            inside(about);
            // A failed check in `inside` returns only from `inside`, so control still gets here
            // and the window is closed; otherwise trigger() would keep waiting.
            if (about->isVisible()) about->BitBtn1->click();
        });
        form->About1->trigger();
        QVERIFY(ran);
    }

private slots:
    // Runs once before the first test, so every form is created with the style already installed.
    void initTestCase() { InstallApplicationStyle(); }

    void init()
    {
        shell = std::make_unique<test::ShellRecorder>();
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup()
    {
        // The form goes first, the reverse of init(), so the recorder is in place for the form's
        // whole life.
        form.reset();
        shell.reset();
    }

    void designedControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QColor>("color");
        const QColor yellow(255, 255, 0), silver(192, 192, 192), grey(128, 128, 128);
        // The version is joined by literal concatenation, so the macro has to be a string literal.
        // Qt Test stores a char pointer in a row as a QString, which matches the column type.
        QTest::newRow("Label1") << "Label1" << QPoint(8, 16) << "Vellmar's Heroes v." VELLMAR_SHOWN_VERSION << 13 << false << true << yellow;
        QTest::newRow("Label2") << "Label2" << QPoint(8, 40) << QStringLiteral("Специально для ") + Setting(VELLMAR_WEB_SITE) << 11 << true << false << silver;
        QTest::newRow("Label6") << "Label6" << QPoint(8, 64) << QStringLiteral("Автор и программист ") + Setting(VELLMAR_AUTHOR) + QLatin1Char('"') << 11 << true << false << grey;
        QTest::newRow("Label3") << "Label3" << QPoint(8, 80) << QStringLiteral("Буду признателен вашим предложениям и комментариям!") << 11 << true << false << grey;
        QTest::newRow("Label4") << "Label4" << QPoint(8, 96) << QStringLiteral("E-mail: ") + Setting(VELLMAR_SHOWN_EMAIL) << 11 << true << false << silver;
        QTest::newRow("Label5") << "Label5" << QPoint(8, 112) << QStringLiteral("ICQ: ") + Setting(VELLMAR_MESSENGER) << 11 << true << false << grey;
    }
    void designedControls()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, pos);
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(QColor, color);
        // On the stack but with the form as parent: it is destroyed at the end of the test, before
        // cleanup() deletes the form, and so leaves the form's child list in time.
        TForm2 about(form.get());
        auto* label = about.findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), about.GroupBox1);
        // Relative to the group box, which the previous check proves to be the parent.
        QCOMPARE(label->pos(), pos);
        QCOMPARE(label->text(), text);
        // pixelSize() gives -1 for a font sized in points, so this also requires the size to be
        // set in pixels.
        QCOMPARE(label->font().pixelSize(), pixels);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().underline(), underline);
        QCOMPARE(label->palette().color(QPalette::WindowText), color);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), about.palette().color(QPalette::Window));
        // Nothing clipped: inside the frame, sized to its text, glyphs there.
        QVERIFY(label->width() >= label->sizeHint().width());
        // right() is the last column inside the label. With the 369 pixel wide box it may be 366
        // at most, which leaves columns 367 and 368 for the frame.
        QVERIFY(label->geometry().right() < about.GroupBox1->width() - 2);
        const QFontMetrics fm(label->font());
        // The message names the character the font lacks.
        for (QChar c : label->text()) QVERIFY2(fm.inFont(c), qPrintable(QString(c)));
    }

    void windowAndButton()
    {
        TForm2 about(form.get());
        QCOMPARE(about.size(), QSize(372, 139));
        QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(about.GroupBox1->geometry(), QRect(0, 0, 369, 137));
        QVERIFY(about.GroupBox1->title().isEmpty());
        QCOMPARE(about.BitBtn1->geometry(), QRect(288, 104, 75, 25));
        QCOMPARE(about.BitBtn1->text(), QStringLiteral("OK"));
        QVERIFY(about.BitBtn1->isDefault());
        QCOMPARE(about.BitBtn1->iconSize(), QSize(18, 18));
        const QIcon icon = about.BitBtn1->icon();
        QVERIFY(!icon.isNull());
        // The disabled state needs a picture that differs from the normal one.
        QVERIFY(icon.pixmap(18, 18, QIcon::Normal).toImage() !=
                icon.pixmap(18, 18, QIcon::Disabled).toImage());
        // The olive background of the glyph is see-through.
        QCOMPARE(qAlpha(icon.pixmap(18, 18).toImage().pixel(0, 17)), 0);
        QCOMPARE(about.Label(2)->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(about.Label(4)->cursor().shape(), Qt::PointingHandCursor);
        // The labels that are not links must keep the plain arrow.
        for (int n : {1, 3, 5, 6}) QCOMPARE(about.Label(n)->cursor().shape(), Qt::ArrowCursor);
        // The mail link goes to the contact address, a setting of its own.
        QCOMPARE(TForm2::MailLink(), kMailLink);
        QCOMPARE(TForm2::WebSite(), kWebSite);
    }

    void controlsMadeWhenShown()
    {
        // The window start-up keeps hidden has no controls until it is shown;
        // then it has the same ones as a window made with them.
        const auto layout = [](const TForm2& w) {
            // One string per widget, nested ones included, in the order findChildren() returns
            // them, so a different creation order fails the comparison as well as a different
            // position or size.
            QStringList out;
            for (const QWidget* c : w.findChildren<QWidget*>())
                out << QStringLiteral("%1 %2,%3 %4x%5")
                           .arg(c->objectName())
                           .arg(c->x())
                           .arg(c->y())
                           .arg(c->width())
                           .arg(c->height());
            return out;
        };
        TForm2 later(nullptr, TForm2::Contents::WhenShown);
        QVERIFY(!later.GroupBox1);
        QVERIFY(layout(later).isEmpty());
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        QVERIFY(later.GroupBox1);
        // The temporary window is never shown, so this also proves that the default constructor
        // lays out everything at once.
        QCOMPARE(layout(later), layout(TForm2(nullptr)));
        // Asks the window for its own focus child, which does not depend on the window being the
        // active one.
        QCOMPARE(later.focusWidget(), later.BitBtn1);
        later.BitBtn1->click();
        QVERIFY(!later.isVisible());
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<QPoint>("place");
        // The offset from the monitor's corner is (520, 237). The next two rows add it to other
        // corners: 1920 + 520 = 2440, and -900 + 237 = -663.
        QTest::newRow("large monitor") << QRect(0, 0, 1920, 1080) << QPoint(520, 237);
        QTest::newRow("second monitor") << QRect(1920, 0, 1280, 1024) << QPoint(2440, 237);
        QTest::newRow("monitor above") << QRect(0, -900, 1600, 900) << QPoint(520, -663);
        // 520 + 372 would pass the right edge at 800, so x becomes 800 - 372 = 428. The next row
        // does the same for y: 300 - 139 = 161.
        QTest::newRow("narrow: pulled back") << QRect(0, 0, 800, 600) << QPoint(428, 237);
        QTest::newRow("short: pulled back") << QRect(0, 0, 1024, 300) << QPoint(520, 161);
        // Both sizes exceed the monitor, and pulling back would give x = 300 - 372 = -72; the
        // top-left corner wins and the place stays at (0, 0).
        QTest::newRow("tiny: top-left kept") << QRect(0, 0, 300, 100) << QPoint(0, 0);
    }
    void placement()
    {
        QFETCH(QRect, monitor);
        QFETCH(QPoint, place);
        QCOMPARE(TForm2::DesignedPlace(monitor, QSize(372, 139)), place);
    }

    void opensModallyAtItsPlaceEachTime()
    {
        const QRect monitor = form->screen()->geometry();
        const QPoint want = TForm2::DesignedPlace(monitor, QSize(372, 139));
        QList<TForm2*> seen;
        // Two main window positions with one expected place: the about window must not follow its
        // parent.
        for (QPoint mainAt : {QPoint(10, 10), QPoint(200, 120)}) {
            form->move(mainAt);
            WithAbout([&](TForm2* about) {
                // Kept for counting only; the pointers must not be followed once the window has
                // closed.
                seen.append(about);
                QCOMPARE(about->pos(), want);
                QVERIFY(about->isModal());
                QCOMPARE(about->windowModality(), Qt::ApplicationModal);
                QCOMPARE(QApplication::focusWidget(), about->BitBtn1);
                QCOMPARE(about->parentWidget(), form.get());
            });
        }
        QCOMPARE(seen.size(), 2);
        // No instance may stay behind as a child of the main form after closing.
        QVERIFY(form->findChildren<TForm2*>().isEmpty());
    }

    void mainWindowTakesNoInputMeanwhileAndIsUnchangedAfter()
    {
        // Sent to the window handle rather than the button, so that the event takes Qt's
        // window-system route, where modal blocking applies. The button's centre is therefore
        // mapped to form coordinates.
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          form->client->mapTo(form.get(), form->SpeedButton(14)->geometry().center()));
        // The backspace removes the old digit, so the field ends up holding just "4".
        QTest::keyClicks(form->SpinEdit(1)->Edit(), QStringLiteral("\b4"));
        // Taken after the edit, so that hero 14 and the typed value belong to the state that must
        // survive.
        const Roster before = form->Core().Heroes;
        WithAbout([&](TForm2*) {
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                              form->client->mapTo(form.get(), form->SpeedButton(3)->geometry().center()));
            QTest::keyClick(form->windowHandle(), Qt::Key_Up);
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                              form->Image(1)->mapTo(form.get(), QPoint(5, 5)));
        });
        // Had the click on button 3 got through, this would no longer be 14.
        QCOMPARE(form->Core().CurrentHero, 14);
        QCOMPARE(form->SpinEdit(1)->Edit()->text(), QStringLiteral("4"));
        QVERIFY(form->SpeedButton(14)->isChecked());
        QVERIFY(form->Core().Heroes == before);
        QVERIFY(shell->calls.isEmpty());
        QCOMPARE(form->GroupBox1->title(), QStringLiteral(" Keeper of the Grove "));
    }

    void enterAndSpaceCloseEscapeDoesNot_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        // A stock QDialog closes on Escape; this window has to stay open.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void enterAndSpaceCloseEscapeDoesNot()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        WithAbout([&](TForm2* about) {
            QWidget* target = QApplication::focusWidget();
            QTest::keyClick(target, Qt::Key(key));
            // The pointer is still good after a closing key, because the modal loop cannot return
            // before this callback does.
            QCOMPARE(about->isVisible(), !closes);
        });
    }

    void linksGoThroughTheShellAndKeepTheWindowOpen()
    {
        WithAbout([&](TForm2* about) {
            QTest::mouseClick(about->Label(2), Qt::LeftButton);
            QTest::mouseClick(about->Label(4), Qt::LeftButton);
            QTest::mouseClick(about->Label(1), Qt::LeftButton);
            QTest::mouseClick(about->Label(3), Qt::LeftButton);
            // Delivered straight to the group box, to test that a click on the box itself opens
            // nothing.
            QTest::mouseClick(about->GroupBox1, Qt::LeftButton, {}, QPoint(200, 20));
            QVERIFY(about->isVisible());
        });
        // Five clicks, two calls: only labels 2 and 4 open something, in the order clicked.
        QCOMPARE(shell->calls.size(), 2);
        QCOMPARE(shell->calls[0], kWebSite);
        QCOMPARE(shell->calls[1], kMailLink);
        QVERIFY(shell->calls[1].toString().startsWith(QStringLiteral("mailto:")));
    }

    void byDefaultTheMailLinkWritesToTheAddressShown()
    {
        const QString byDefault = Setting(VELLMAR_DEFAULT_EMAIL);
        // The expected values below are spelled out as literals, so they hold only while both
        // settings equal the default.
        if (Setting(VELLMAR_SHOWN_EMAIL) != byDefault || Setting(VELLMAR_CONTACT_EMAIL) != byDefault)
            QSKIP("the e-mail settings are configured: the link writes where they say");
        // Copied out of the window, which is gone by the time the text is compared.
        QString shown;
        WithAbout([&](TForm2* about) {
            shown = about->Label(4)->text();
            QTest::mouseClick(about->Label(4), Qt::LeftButton);
        });
        QCOMPARE(shown, QStringLiteral("E-mail: heroes@example.org"));
        QCOMPARE(shell->calls, QList<QUrl>{QUrl(QStringLiteral("mailto:heroes@example.org"))});
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include follows because a
// Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(Form2Test)
#include "form2_test.moc"
