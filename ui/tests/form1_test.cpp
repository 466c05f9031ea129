/*
 * Runs the main window through mouse, key, clipboard and menu events and compares what it shows
 * with tables of the design and with the hero and level held in Core(). A fresh window and a fresh
 * recorder of opened documents are made before a case and dropped after it, so a case starts at
 * hero 1, level 1, whatever ran before. Clicks by client-area point go through the window handle,
 * which lets Qt find the control under the point; typing goes straight to the line edit inside the
 * level field. The locale and the application style are set once, ahead of the first window,
 * because typing and hints depend on them. Cases that look for armor.html put a temporary current
 * directory and data folder in place for their own duration.
 */
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include "core/tests/design_texts.h"
#include "core/tests/golden_sheet.h"
#include "ui/forms/design.h"
#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/platform/documents.h"
#include "ui/style/application_style.h"
#include "ui/tests/shell_recorder.h"
#include "ui/tests/shown_window.h"

using namespace vellmar;
using namespace vellmar::ui;

namespace {

// The hero buttons as the design lays them out: the hero each selects, named
// as the design spells it, the button's place, whether it shows the pointing
// hand, and its portrait's size.
struct DesignedButton {
    // Compared letter for letter with the button's accessible name and, between two blanks, with
    // the group box's caption, so the spelling must follow the window's, "Mountin King" included.
    // It also names the data row.
    const char* hero;
    // Relative to the client area. No size is kept, because heroButtonsAsDesigned expects 38 by 38
    // of each button.
    int left, top;
    bool hand;
    int portraitWidth, portraitHeight;
};
// In hero order: entry n - 1 belongs to hero n. The places step by 36 pixels while a button is 38
// wide and high, so neighbours share a strip of two pixels: the first button covers x 8 to 45 and
// the second begins at 44.
const DesignedButton kHeroButtonsDesign[] = {
    {"Archmage", 8, 8, true, 34, 34},
    {"Mountin King", 44, 8, true, 34, 35},
    {"Paladin", 80, 8, true, 35, 34},
    {"Blood Mage", 116, 8, true, 34, 34},
    {"Far Seer", 8, 44, true, 35, 35},
    {"Blade Master", 44, 44, true, 34, 34},
    {"Tauren Chieftain", 80, 44, true, 34, 34},
    {"Shadow Hunter", 116, 44, true, 34, 35},
    {"Death Knight", 8, 80, true, 34, 34},
    {"Dread Lord", 44, 80, true, 34, 35},
    {"Lich", 80, 80, true, 35, 34},
    {"Crypt Lord", 116, 80, true, 34, 35},
    {"Priestess of the Moon", 8, 116, true, 34, 34},
    {"Keeper of the Grove", 44, 116, true, 34, 34},
    {"Demon Hunter", 80, 116, true, 34, 34},
    {"Warden", 116, 116, true, 34, 35},
    {"Naga Sea Witch", 8, 152, true, 34, 34},
    {"Dark Ranger", 44, 152, true, 34, 35},
    {"Pandaren Brewmaster", 80, 152, true, 34, 34},
    {"Pit Lord", 116, 152, true, 34, 35},
    {"Beastmaster", 8, 188, true, 34, 35},
    {"Goblin Tinker", 44, 188, false, 35, 35},
    {"Firelord", 80, 188, false, 34, 34},
    {"Goblin Alchemist", 116, 188, false, 34, 34},
};
// The cases index the table with n - 1 for n up to kHeroCount. A row too few would read past the
// end and a row too many would go unchecked, so either one stops the build.
static_assert(std::size(kHeroButtonsDesign) == kHeroCount);

// The length is passed on because a string_view need not end in a zero byte; the cast is there
// because its size is unsigned and Qt's is signed.
QString Designed(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

// Qt Test runs the private slots as cases. A slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row, with init before and cleanup after each row. The
// helpers above the slots are plain members, so they are not run as cases.
class Form1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    // Its calls list collects the addresses the window asks to have opened, so a case can count
    // and compare them.
    std::unique_ptr<ui::test::ShellRecorder> shell;

    // A click at a client-area point, routed by position like a real one.
    void ClickClient(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        // mapTo adds the client area's offset, which is the menu bar's height. The event goes to
        // the window and not to a button, so where buttons overlap the stacking order decides
        // which one gets it, as overlapsGoToTheLaterButton needs.
        QTest::mouseClick(form->windowHandle(), button, {}, form->client->mapTo(form.get(), p));
    }
    // Leaves the button held until ReleaseClient is called; the two may use different points,
    // which is how a press is dragged off a control.
    void PressClient(QPoint p)
    {
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, form->client->mapTo(form.get(), p));
    }
    void ReleaseClient(QPoint p)
    {
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, form->client->mapTo(form.get(), p));
    }
    // The line edit inside the spin field. The focus is reported on the spin field itself, so keys
    // meant for the text are sent here directly and do not depend on which widget has the focus.
    QLineEdit* LevelEdit() { return form->SpinEdit(1)->Edit(); }
    QString Level() { return LevelEdit()->text(); }
    QString Caption() { return form->GroupBox1->title(); }
    QString Shown(int label) { return form->Label(label)->text(); }
    // Clear of the strips shared with neighbours: hero 1's button spans 8 to 45 both ways, which
    // puts the centre at (26, 26), while the neighbours begin at 44.
    QPoint ButtonCentre(int n)
    {
        return form->SpeedButton(n)->geometry().center();
    }
    // A \b in the keys is sent as Backspace. On a field showing "1" with the caret behind it,
    // "\b5" empties the field and leaves "5", passing through the empty text on the way.
    void TypeKeys(const char* keys) { QTest::keyClicks(LevelEdit(), QString::fromLatin1(keys)); }
    // Compared before and after an action to show that no message box or other window came up.
    static QWidgetList VisibleWindows()
    {
        QWidgetList shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) shown.append(w);
        return shown;
    }

    // A current directory and a data folder of the test's own, each holding
    // armor.html or not; the old ones come back afterwards.
    struct DocumentFolders {
        QTemporaryDir current, data;
        // Read while the members are initialised, so before the constructor's body changes the
        // directory.
        QString currentBefore = QDir::currentPath();
        QString dataBefore;

        DocumentFolders(bool inCurrent, bool inData)
        {
            if (inCurrent) Put(current);
            if (inData) Put(data);
            QDir::setCurrent(current.path());
            // SetDataFolder hands back the folder that was set before, which the destructor puts
            // in place again.
            dataBefore = SetDataFolder(data.path());
        }
        // Runs before the QTemporaryDir members are destroyed, so the process has left the
        // temporary directory by the time it is removed; some systems refuse to delete a directory
        // that is still the current one.
        ~DocumentFolders()
        {
            QDir::setCurrent(currentBefore);
            SetDataFolder(dataBefore);
        }
        // A copy would put the old folders back a second time, possibly while the first object is
        // still in use.
        DocumentFolders(const DocumentFolders&) = delete;
        DocumentFolders& operator=(const DocumentFolders&) = delete;

        // Only builds the path and does not ask whether the file exists, so it also serves for a
        // document that was never put there or is to be removed.
        static QString Document(const QTemporaryDir& folder) { return folder.filePath(QStringLiteral("armor.html")); }
        static void Put(const QTemporaryDir& folder)
        {
            QFile file(Document(folder));
            // On failure QVERIFY marks the case as failed and returns from Put alone; the
            // constructor goes on. The macro's bare return is why Put gives back nothing.
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The contents do not matter, since the cases compare addresses only. The file is
            // closed, and so written out, when it goes out of scope here, before the window looks
            // for it.
            file.write("<html/>");
        }
    };

private slots:
    void initTestCase()
    {
        // The decimal separator the field accepts follows the locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Before init builds the first window, and once for the whole run. The hint case later
        // checks that this style is the one in force.
        InstallApplicationStyle();
    }

    // The recorder is made before the window, so it is in place for whatever the window does from
    // its construction on. If the window does not become active, the QVERIFY fails and Qt Test
    // skips the case's body, which relies on the activated state.
    void init()
    {
        shell = std::make_unique<ui::test::ShellRecorder>();
        form = std::make_unique<TForm1>();
        QVERIFY(ui::test::ShowActive(*form));
    }
    // The reverse of init: the window goes while the recorder still stands.
    void cleanup()
    {
        form.reset();
        shell.reset();
    }

    // --- the window and its design

    void windowSettings()
    {
        // The macro is joined to the text by the compiler, so it has to expand to a string
        // literal.
        QCOMPARE(form->windowTitle(), QStringLiteral("Vellmar Heroes v." VELLMAR_SHOWN_VERSION));
        QCOMPARE(form->windowIconText(), QStringLiteral(VELLMAR_PRODUCT_NAME));
        QCOMPARE(form->client->size(), QSize(500, 236));
        QCOMPARE(form->client->mapTo(form.get(), QPoint(0, 0)),
                 QPoint(0, form->menuBar()->height()));
        // Equal limits are what keep the user from resizing the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const Qt::WindowFlags f = form->windowFlags();
        QVERIFY(f.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!f.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!f.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!f.testFlag(Qt::Tool));  // keeps its taskbar entry
        QCOMPARE(form->client->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(!form->windowIcon().isNull());
        // Closing the last visible window with this attribute ends the application.
        QVERIFY(form->testAttribute(Qt::WA_QuitOnClose));
    }

    // The columns steer which checks controlTable makes. Zero pixels skips the font checks, an
    // empty text skips a group box's caption, and the colour is compared for labels and group
    // boxes only. GroupBox1 has an empty text because its caption changes with the hero.
    void controlTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");  // labels: only left and top are fixed
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("enabled");

        const QColor grey(128, 128, 128), yellow(255, 255, 0), white(255, 255, 255), black(0, 0, 0);
        const auto row = [](const char* name, const char* parent, QRect g, const std::string& text,
                            int px, bool bold, bool underline, QColor color, bool enabled) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << g
                                << QString::fromStdString(text) << px << bold << underline << color
                                << enabled;
        };
        // What the activated window shows: hero 1 at level 1, as the
        // reviewed sheet gives it.
        const vellmar::test::GoldenRow& sheet = vellmar::test::Golden(1, 1);
        const auto shown = [&](const char* column) { return sheet.Text(column); };
        // The label shows both bounds in one text, so the two columns of the sheet are joined as
        // the window joins them, with a blank on either side of the dash.
        const std::string damage = shown("damage_min") + " - " + shown("damage_max");
        row("Bevel1", "client", {0, 3, 161, 230}, "", 0, false, false, {}, true);
        row("GroupBox1", "client", {168, 0, 161, 233}, "", 11, false, false, white, true);
        row("GroupBox2", "client", {336, 0, 161, 233}, " Statistics ", 11, false, false, white, true);
        row("Label1", "GroupBox1", {8, 24, 35, 13}, "Race:", 11, true, true, grey, true);
        row("Label2", "GroupBox1", {8, 56, 36, 13}, "Level:", 11, true, true, grey, true);
        row("Label3", "GroupBox1", {8, 88, 51, 13}, "Damage:", 11, true, true, grey, true);
        row("Label4", "GroupBox1", {8, 120, 37, 13}, "Armor:", 11, true, true, grey, true);
        row("Label5", "GroupBox1", {72, 24, 24, 13}, shown("race"), 11, false, false, yellow, true);
        row("Label6", "GroupBox1", {72, 88, 58, 16}, damage, 13, true, false, yellow, true);
        row("Label7", "GroupBox1", {88, 120, 41, 16}, shown("armor"), 13, true, false, yellow, true);
        row("Label8", "GroupBox1", {8, 152, 98, 13}, "Primary Attribute:", 11, true, true, grey, true);
        row("Label9", "GroupBox2", {8, 24, 53, 13}, "Strength:", 11, true, true, grey, true);
        row("Label10", "GroupBox2", {8, 56, 39, 13}, "Agility:", 11, true, true, grey, true);
        row("Label11", "GroupBox2", {8, 88, 71, 13}, "Intelligence:", 11, true, true, grey, true);
        row("Label12", "GroupBox2", {24, 128, 42, 13}, "Health:", 11, true, true, grey, true);
        row("Label13", "GroupBox2", {100, 128, 36, 13}, "Mana:", 11, true, true, grey, true);
        row("Image1", "GroupBox1", {128, 80, 25, 25}, "", 0, false, false, {}, true);
        row("Image2", "GroupBox1", {128, 112, 25, 25}, "", 0, false, false, {}, true);
        // Image3, Image4 and Image5 share one place. For hero 1 only Image5 is visible, as
        // startsWithHeroOne checks, but the hidden ones keep their geometry and can be compared
        // all the same.
        row("Image3", "GroupBox1", {128, 144, 25, 25}, "", 0, false, false, {}, true);
        row("Image4", "GroupBox1", {128, 144, 25, 25}, "", 0, false, false, {}, true);
        row("Image5", "GroupBox1", {128, 144, 25, 25}, "", 0, false, false, {}, true);
        row("SpinEdit1", "GroupBox1", {72, 48, 41, 22}, "1", 11, false, false, black, true);
        // This field and those below are display only, hence disabled; SpinEdit1 is the one field
        // the user can change.
        row("Edit1", "GroupBox2", {24, 144, 41, 21}, shown("health"), 11, false, false, {}, false);
        row("Edit2", "GroupBox2", {96, 144, 41, 21}, shown("mana"), 11, false, false, {}, false);
        row("SpinEdit2", "GroupBox2", {88, 16, 49, 22}, shown("strength"), 11, false, false, {}, false);
        row("SpinEdit3", "GroupBox2", {88, 48, 49, 22}, shown("agility"), 11, false, false, {}, false);
        row("SpinEdit4", "GroupBox2", {88, 80, 49, 22}, shown("intelligence"), 11, false, false, {}, false);
    }

    void controlTable()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(QColor, color);
        QFETCH(bool, enabled);

        // Found by object name, so renaming a control in the window breaks its row here.
        auto* w = form->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(w->isEnabled(), enabled);
        // Labels grow with their text and are held to their top left corner only. Picture boxes
        // are kept out of this branch so that their whole rectangle is compared, as for the other
        // controls.
        if (auto* label = qobject_cast<QLabel*>(w); label && !qobject_cast<PictureBox*>(w)) {
            QCOMPARE(w->pos(), geometry.topLeft());
            QCOMPARE(label->text(), text);
            // Sized to its text: nothing clipped.
            QVERIFY(label->width() >= label->sizeHint().width());
            QVERIFY(label->height() >= QFontMetrics(label->font()).height());
            QCOMPARE(label->palette().color(QPalette::WindowText), color);
        } else {
            QCOMPARE(w->geometry(), geometry);
        }
        if (auto* box = qobject_cast<GroupBox*>(w)) {
            if (!text.isEmpty()) QCOMPARE(box->title(), text);
            QCOMPARE(box->palette().color(QPalette::WindowText), color);
        }
        if (auto* field = qobject_cast<SpinField*>(w)) QCOMPARE(field->text(), text);
        if (auto* edit = qobject_cast<DisplayField*>(w)) QCOMPARE(edit->text(), text);
        if (pixels) {
            QCOMPARE(w->font().pixelSize(), pixels);
            QCOMPARE(w->font().bold(), bold);
            QCOMPARE(w->font().underline(), underline);
            // The design's face, or its metric-close stand-in: on Windows
            // its TrueType successor.
#ifdef Q_OS_WIN
            const QString standIn = QStringLiteral("Microsoft Sans Serif");
#else
            const QString standIn = QStringLiteral("Liberation Sans");
#endif
            // QFontInfo names the font the system really uses, whereas the widget's own font would
            // only repeat the family that was asked for, even where it is not installed.
            const QString family = QFontInfo(w->font()).family();
            QVERIFY2(family.compare(standIn, Qt::CaseInsensitive) == 0 || family == kDesignFace,
                     qPrintable(family));
        }
    }

    void captionsNeitherClipNorOverlap()
    {
        // Every hero's figures at every level, so the widest texts are tried.
        for (int n = 1; n <= kHeroCount; ++n) {
            // Selecting a hero by click puts its figures into the window; the inner loop then
            // types each level over the old one. With 24 heroes that gives 240 states.
            ClickClient(ButtonCentre(n));
            for (int level = 1; level <= 10; ++level) {
                // The selection makes the first key replace the old level. For 10 the field passes
                // through "1" and only then reaches "10", so the check of the core's level below
                // also shows that both keys arrived.
                LevelEdit()->selectAll();
                QTest::keyClicks(LevelEdit(), QString::number(level));
                QCOMPARE(form->Core().Heroes[n].Level, level);
                for (int a = 1; a <= 13; ++a) {
                    QLabel* label = form->Label(a);
                    QVERIFY2(label->width() >= label->sizeHint().width(),
                             qPrintable(label->objectName() + " " + label->text()));
                    // Starting at a + 1 visits each pair once and never compares a label with
                    // itself.
                    for (int b = a + 1; b <= 13; ++b) {
                        QLabel* other = form->Label(b);
                        // Geometry is relative to the parent, so the rectangles of labels in
                        // different group boxes cannot be compared.
                        if (other->parentWidget() != label->parentWidget()) continue;
                        QVERIFY2(!label->geometry().intersects(other->geometry()),
                                 qPrintable(label->objectName() + " " + other->objectName()));
                    }
                    // Image1 and Image2 sit beside the damage and armor texts in GroupBox1, which
                    // grow with the level. The parent is tested in the loop's condition, so labels
                    // of the other box skip the loop.
                    for (int i = 1; i <= 2 && label->parentWidget() == form->GroupBox1; ++i)
                        QVERIFY2(!label->geometry().intersects(form->Image(i)->geometry()),
                                 qPrintable(label->objectName() + " " + label->text()));
                }
                // The caption is taken to start 8 pixels in. With the box 161 wide, the text may
                // be at most 152 pixels wide to pass.
                const QFontMetrics fm(form->GroupBox1->font());
                QVERIFY(8 + fm.horizontalAdvance(Caption()) < form->GroupBox1->width());
            }
        }
    }

    void onlyTheLevelFieldTakesTheFocus()
    {
        QCOMPARE(QApplication::focusWidget(), form->SpinEdit(1));
        for (HeroButton* b : form->SpeedButtons) QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        // Tab and Backtab come round to the same field because nothing else accepts the focus: the
        // hero buttons refuse it and the other fields are disabled.
        QTest::keyClick(form.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->SpinEdit(1));
        QTest::keyClick(form.get(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->SpinEdit(1));
        ClickClient(ButtonCentre(7));
        QCOMPARE(QApplication::focusWidget(), form->SpinEdit(1));
    }

    void heroButtonsAsDesigned_data()
    {
        QTest::addColumn<int>("n");
        // The rows carry the hero's number, counted from 1, and take the hero's name as their own,
        // so a failure names the hero.
        for (int n = 1; n <= kHeroCount; ++n) QTest::newRow(kHeroButtonsDesign[n - 1].hero) << n;
    }
    void heroButtonsAsDesigned()
    {
        QFETCH(int, n);
        const DesignedButton& d = kHeroButtonsDesign[n - 1];
        HeroButton* b = form->SpeedButton(n);
        QCOMPARE(b->geometry(), QRect(d.left, d.top, 38, 38));
        QCOMPARE(b->cursor().shape(), d.hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QCOMPARE(b->accessibleName(), QString::fromUtf8(d.hero));
        QCOMPARE(b->Portrait().size(), QSize(d.portraitWidth, d.portraitHeight));
    }

    void imagesShowTheHandAndHaveNames()
    {
        for (PictureBox* image : form->Images) {
            QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(!image->accessibleName().isEmpty());
        }
    }

    // An ampersand in a text would make the next letter a mnemonic, and QAction::text() would
    // still contain it. Comparing the bare words therefore rules out mnemonics, and the empty
    // shortcuts rule out the rest.
    void menuHasNoAccelerators()
    {
        const QList<QAction*> menus = form->menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), QStringLiteral("File"));
        QCOMPARE(menus[1]->text(), QStringLiteral("?"));
        QCOMPARE(form->Exit1->text(), QStringLiteral("Exit"));
        QCOMPARE(form->About1->text(), QStringLiteral("About..."));
        QVERIFY(form->Exit1->shortcut().isEmpty());
        QVERIFY(form->About1->shortcut().isEmpty());
    }

    void picturesHaveTheirSizes()
    {
        // Each portrait keeps its own size (tools/pictures/heroes.py lists
        // them, check.py holds the files to it), read here by Qt's reader.
        for (int n = 1; n <= kHeroCount; ++n) {
            // The number is padded to two digits: hero 7 is read from hero07.bmp.
            const QImage file(QStringLiteral(":/pictures/hero%1.bmp").arg(n, 2, 10, QLatin1Char('0')));
            QVERIFY(!file.isNull());
            QCOMPARE(form->SpeedButton(n)->Portrait().size(), file.size());
        }
    }

    void startsAsDesigned()
    {
        // Before its first activation the window holds what the design gives
        // each control, by the control's name and the property holding it.
        TForm1 fresh;
        // The window made above is never shown, so it is never activated and still holds the
        // design's own texts. The window from init cannot serve, as its activation has already put
        // hero 1 in.
        for (const vellmar::test::DesignedStartText& d : vellmar::test::kStartTextsDesign) {
            QWidget* w = fresh.findChild<QWidget*>(QString::fromLatin1(d.Control));
            QVERIFY2(w, d.Control);
            QString property, held;
            // The control's type decides which property is read. Picture boxes are asked about
            // before labels, so that one which is also a QLabel is read by its hint. A control of
            // none of these types leaves the property empty and fails the comparison below.
            if (auto* box = qobject_cast<GroupBox*>(w)) {
                property = QStringLiteral("Caption"), held = box->title();
            } else if (auto* image = qobject_cast<PictureBox*>(w)) {
                property = QStringLiteral("Hint"), held = image->Hint();
            } else if (auto* field = qobject_cast<DisplayField*>(w)) {
                property = QStringLiteral("Text"), held = field->text();
            } else if (auto* label = qobject_cast<QLabel*>(w)) {
                property = QStringLiteral("Caption"), held = label->text();
            }
            QCOMPARE(property, QString::fromLatin1(d.Property));
            QCOMPARE(held, Designed(d.Text));
        }
        // isHidden and not isVisible: no child counts as visible while its window has not been
        // shown, but only a child that was hidden itself reports isHidden.
        for (const char* image : vellmar::test::kStartShownDesign)
            QVERIFY2(!fresh.findChild<PictureBox*>(QString::fromLatin1(image))->isHidden(), image);
        for (const vellmar::test::DesignedSpinEdit& d : vellmar::test::kSpinEditsDesign) {
            auto* field = fresh.findChild<SpinField*>(QString::fromLatin1(d.Control));
            QVERIFY2(field, d.Control);
            QCOMPARE(field->Model().MinValue(), d.MinValue);
            QCOMPARE(field->Model().MaxValue(), d.MaxValue);
            QCOMPARE(field->text(), QString::number(d.Value));
            QCOMPARE(field->Model().MaxLength(), vellmar::test::kSpinEditCharactersDesign);
        }
    }

    // --- activation

    void startsWithHeroOne()
    {
        QCOMPARE(Caption(), QStringLiteral(" Archmage "));
        QCOMPARE(Level(), QStringLiteral("1"));
        QVERIFY(form->SpeedButton(1)->isChecked());
        for (int n = 2; n <= kHeroCount; ++n) QVERIFY(!form->SpeedButton(n)->isChecked());
        QVERIFY(form->Image(5)->isVisible());
        QVERIFY(!form->Image(3)->isVisible());
        QVERIFY(!form->Image(4)->isVisible());
        QCOMPARE(form->Core().CurrentHero, 1);
    }

    void activationRunsOnceAcrossModalWindowsAndFocusChanges()
    {
        // Hero 10 at level 5 differs from the state that activation sets up, hero 1 at level 1. A
        // second run of the activation would therefore show in the checks at the end.
        ClickClient(ButtonCentre(10));
        TypeKeys("\b5");
        QCOMPARE(Shown(7), QStringLiteral("4"));

        // A modal About window comes and goes.
        QTimer::singleShot(0, this, [] {
            // Queued before the menu item is triggered, because the click has to come from the
            // event loop that runs while the modal window is up. The cast leaves any other modal
            // window alone.
            if (auto* about = qobject_cast<TForm2*>(QApplication::activeModalWidget()))
                about->BitBtn1->click();
        });
        form->About1->trigger();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        // Another window takes the activation and gives it back.
        {
            // The inner scope destroys this window before the main one is activated again.
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        form->activateWindow();
        // Waits until the activation has really been delivered; checking earlier would pass even
        // if the handler were about to reset the hero.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        QCOMPARE(Caption(), QStringLiteral(" Dread Lord "));
        QCOMPARE(Level(), QStringLiteral("5"));
        QVERIFY(form->SpeedButton(10)->isChecked());
        QCOMPARE(form->Core().Heroes[10].Level, 5);
        QCOMPARE(QApplication::focusWidget(), form->SpinEdit(1));
    }

    // --- the hero buttons as one group

    void everyButtonSelectsItsHero()
    {
        for (int n = 1; n <= kHeroCount; ++n) {
            ClickClient(ButtonCentre(n));
            QCOMPARE(form->Core().CurrentHero, n);
            QCOMPARE(Caption(), " " + QString::fromUtf8(kHeroButtonsDesign[n - 1].hero) + " ");
            // Counting the checked buttons shows that the group lets go of the previous one: two
            // down, or none, would fail.
            int down = 0;
            for (HeroButton* b : form->SpeedButtons) down += b->isChecked() ? 1 : 0;
            QCOMPARE(down, 1);
            QVERIFY(form->SpeedButton(n)->isChecked());
        }
    }

    void overlapsGoToTheLaterButton_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("hero");
        // Buttons 1 and 2 both cover x 44 and 45 in this row, and the one stacked later takes the
        // click.
        QTest::newRow("right neighbour") << QPoint(44, 20) << 2;
        QTest::newRow("lower neighbour") << QPoint(20, 44) << 5;
        // The point lies in buttons 1, 2, 5 and 6 at once, and the last of them gets it.
        QTest::newRow("four-way corner") << QPoint(44, 44) << 6;
        // x 43 is the last column that belongs to button 1 alone.
        QTest::newRow("just before the strip") << QPoint(43, 20) << 1;
        // The last pixel of a button at (116, 188): 116 + 37 and 188 + 37.
        QTest::newRow("last button's far corner") << QPoint(153, 225) << 24;
    }
    void overlapsGoToTheLaterButton()
    {
        QFETCH(QPoint, point);
        QFETCH(int, hero);
        ClickClient(point);
        QCOMPARE(form->Core().CurrentHero, hero);
    }

    void clickingTheDownButtonAgainResetsTheLevel()
    {
        ClickClient(ButtonCentre(4));
        TypeKeys("\b7");
        QCOMPARE(form->Core().Heroes[4].Level, 7);
        // Created after the first selection, so it counts only the second click. In an exclusive
        // group that click leaves the button checked, yet idClicked is still emitted, and the
        // handler sets the level back to 1.
        QSignalSpy clicks(form->HeroGroup, &QButtonGroup::idClicked);
        ClickClient(ButtonCentre(4));
        QCOMPARE(clicks.count(), 1);
        QVERIFY(form->SpeedButton(4)->isChecked());
        QCOMPARE(Level(), QStringLiteral("1"));
        QCOMPARE(form->Core().Heroes[4].Level, 1);
    }

    void releaseOutsideChangesNothing()
    {
        PressClient(ButtonCentre(3));
        QVERIFY(form->SpeedButton(3)->isDown());
        // Far from the hero buttons. The held button still receives the release, but as the
        // pointer is no longer over it, no click results.
        ReleaseClient(QPoint(300, 200));
        QVERIFY(form->SpeedButton(1)->isChecked());
        QVERIFY(!form->SpeedButton(3)->isChecked());
        QCOMPARE(form->Core().CurrentHero, 1);
        QCOMPARE(Caption(), QStringLiteral(" Archmage "));
    }

    void otherMouseButtonsAreIgnored()
    {
        ClickClient(ButtonCentre(8), Qt::RightButton);
        ClickClient(ButtonCentre(8), Qt::MiddleButton);
        QCOMPARE(form->Core().CurrentHero, 1);
    }

    void doubleClickRunsTheHandlerTwice()
    {
        QSignalSpy clicks(form->HeroGroup, &QButtonGroup::idClicked);
        // Sent as press, release, press, release, so the button is clicked twice. The second click
        // lands on a button that is already down and must still reach the handler.
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {},
                           form->client->mapTo(form.get(), ButtonCentre(9)));
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(form->Core().CurrentHero, 9);
    }

    void downButtonIsDrawnSunkenAndShifted()
    {
        // The same button up and down differ, and the portrait moves by (1, 1).
        HeroButton* b = form->SpeedButton(2);
        // Taken while hero 1 is selected, so this button is still up.
        const QImage up = b->grab().toImage();
        ClickClient(ButtonCentre(2));
        const QImage down = b->grab().toImage();
        QVERIFY(up != down);
        const QImage portrait = b->Portrait().toImage();
        // In portrait coordinates. The portrait starts 2 pixels inside the button and moves one
        // further when down, so this pixel is looked for at (12, 12) up and at (13, 13) down.
        const QPoint probe(10, 10);
        const QRgb want = portrait.pixel(probe);
        // A see-through probe would show the face, not the portrait: pick another.
        QVERIFY2(qAlpha(want) == 255, "the probe pixel is see-through");
        QCOMPARE(QColor(down.pixel(probe + QPoint(2 + 1, 2 + 1))), QColor(want));
        QCOMPARE(QColor(up.pixel(probe + QPoint(2, 2))), QColor(want));
    }

    // --- the level field on screen

    void typingStepsTheHero_data()
    {
        QTest::addColumn<bool>("overSelection");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        // Typed behind the "1" the field starts with, hence "10".
        QTest::newRow("a zero behind the one") << false << "0" << "10" << 10;
        QTest::newRow("over a selection") << true << "7" << "7" << 7;
        QTest::newRow("letters are refused") << false << "a" << "1" << 1;
        QTest::newRow("blank refused") << false << " " << "1" << 1;
        // The first zero makes "10", which fills the two characters the field allows, so the
        // second zero is dropped.
        QTest::newRow("third character refused") << false << "00" << "10" << 10;
        QTest::newRow("a sign") << true << "-" << "-" << 1;
        QTest::newRow("a typed zero takes the bound") << true << "0" << "0" << 1;
        // The text stays as typed while the core takes the nearest bound: "11" remains in the
        // field and the level becomes 10. A typed "0" likewise stays and gives level 1.
        QTest::newRow("eleven takes the bound") << true << "11" << "11" << 10;
        // The "5" alone sets level 5; with the separator behind it the text no longer counts as 5
        // and the level falls to 1. The point is accepted only because initTestCase sets a locale
        // that uses it as separator.
        QTest::newRow("decimal separator reads as one") << true << "5." << "5." << 1;
    }
    void typingStepsTheHero()
    {
        QFETCH(bool, overSelection);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, level);
        if (overSelection) LevelEdit()->selectAll();
        QTest::keyClicks(LevelEdit(), keys);
        QCOMPARE(Level(), text);
        QCOMPARE(form->Core().Heroes[1].Level, level);
    }

    void enterIsRefused()
    {
        QTest::keyClick(LevelEdit(), Qt::Key_Return);
        QTest::keyClick(LevelEdit(), Qt::Key_Enter);
        QCOMPARE(Level(), QStringLiteral("1"));
    }

    void altOrMetaWithALetterIsNoTyping_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("toWindow");  // refused, and left to the window's menu bar
        QTest::addColumn<QString>("text");
        const int alt = Qt::AltModifier, meta = Qt::MetaModifier, altGr = Qt::ControlModifier | Qt::AltModifier;
        // The field holds "3" before each of these keys, so an unchanged "3" means the key was
        // refused.
        QTest::newRow("Alt+F") << int(Qt::Key_F) << alt << "f" << true << "3";
        QTest::newRow("Alt+X") << int(Qt::Key_X) << alt << "x" << true << "3";
        QTest::newRow("Alt+5, a digit") << int(Qt::Key_5) << alt << "5" << true << "3";
        QTest::newRow("Meta+F") << int(Qt::Key_F) << meta << "f" << true << "3";
        // Windows reports AltGr as Ctrl+Alt; it types, through the filter.
        QTest::newRow("AltGr+5 types") << int(Qt::Key_5) << altGr << "5" << false << "35";
        QTest::newRow("AltGr+Q is a letter") << int(Qt::Key_Q) << altGr << "q" << false << "3";
    }
    void altOrMetaWithALetterIsNoTyping()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        QFETCH(bool, toWindow);
        QFETCH(QString, text);
        // A level other than the starting one, so that an unintended reset would be noticed too.
        TypeKeys("\b3");
        // Counts key presses that reach the window. Qt passes a key the focused widget ignores on
        // to its parents, so a count above zero means the field left the key alone. Returning
        // false lets the event go on its way.
        struct Watch : QObject {
            int keys = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::KeyPress) ++keys;
                return false;
            }
        } watch;
        form->installEventFilter(&watch);
        // To the control that holds the focus, as the keyboard sends it.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // Built by hand to fix the key, the modifiers and the text together; the row decides what
        // text comes with AltGr, whatever the keyboard layout.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), typed);
        QApplication::sendEvent(focus, &press);
        form->removeEventFilter(&watch);
        QCOMPARE(Level(), text);
        // The level follows the text up to the upper bound: "35" gives 10 and "3" gives 3.
        QCOMPARE(form->Core().Heroes[1].Level, text.toInt() > 10 ? 10 : text.toInt());
        QCOMPARE(watch.keys > 0, toWindow);
    }

    void arrowKeysStep()
    {
        // Nine steps lead from 1 to 10; the three further ones must stay at the bound.
        for (int i = 0; i < 12; ++i) QTest::keyClick(LevelEdit(), Qt::Key_Up);
        QCOMPARE(Level(), QStringLiteral("10"));
        QCOMPARE(Shown(7), QStringLiteral("6"));
        QTest::keyClick(LevelEdit(), Qt::Key_Down);
        QCOMPARE(Level(), QStringLiteral("9"));
        QCOMPARE(form->Core().LevelDirection, -1);
    }

    void arrowButtonsStepOnReleaseAndRepeat()
    {
        SpinField* field = form->SpinEdit(1);
        QVERIFY(field->UpButton()->autoRepeat());
        QCOMPARE(field->UpButton()->autoRepeatDelay(), 400);
        QCOMPARE(field->UpButton()->autoRepeatInterval(), 100);
        QCOMPARE(field->UpButton()->focusPolicy(), Qt::NoFocus);
        // The step belongs to the click, which is complete only on release, so the text is checked
        // between press and release.
        QTest::mousePress(field->UpButton(), Qt::LeftButton);
        QCOMPARE(Level(), QStringLiteral("1"));  // nothing on the press
        QTest::mouseRelease(field->UpButton(), Qt::LeftButton);
        QCOMPARE(Level(), QStringLiteral("2"));
        QTest::mouseClick(field->DownButton(), Qt::LeftButton);
        // The first click goes from 2 to 1, and this one must stay at the lower bound.
        QTest::mouseClick(field->DownButton(), Qt::LeftButton);
        QCOMPARE(Level(), QStringLiteral("1"));
        // Held: a step after 400 ms, then one every 100 ms.
        QTest::mousePress(field->UpButton(), Qt::LeftButton);
        // From 1, the first repeat gives 2 at about 400 ms and the next gives 3 at about 500 ms.
        // Waiting for at least 3 proves the repeat and not just the delay; the two seconds leave
        // room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(Level().toInt() >= 3, 2000);
        QTest::mouseRelease(field->UpButton(), Qt::LeftButton);
    }

    void pasteIsUnfilteredButLimited()
    {
        struct Paste {
            QString clipboard, shown;
            int level;
        };
        // In order: the last paste is what the cut below leaves behind.
        const Paste pastes[] = {
            {QStringLiteral(" 5"), QStringLiteral(" 5"), 5},
            {QStringLiteral("$A7"), QStringLiteral("$A"), 10},
            {QStringLiteral("é5"), QStringLiteral("é5"), 1},
        };
        // Each text holds characters that typing would refuse, and a paste lets them in, cut to
        // two characters. "$A7" becomes "$A", which counts as 10, the value of hexadecimal A; "é5"
        // is no number and gives level 1.
        for (const Paste& p : pastes) {
            LevelEdit()->selectAll();
            QApplication::clipboard()->setText(p.clipboard);
            QTest::keyClick(LevelEdit(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(Level(), p.shown);
            QCOMPARE(form->Core().Heroes[1].Level, p.level);
        }

        // Cut empties the field: it reads as level 1.
        LevelEdit()->selectAll();
        // The clipboard then has to hold the text cut from the field, not merely what was last
        // pasted by accident of order, so the last paste is one whose text fits uncut.
        QTest::keyClick(LevelEdit(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Level(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("é5"));
    }

    void contextMenuPasteIsLimitedToo_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("level");
        QTest::newRow("three characters") << "$A7" << "$A" << 10;
        QTest::newRow("unfiltered") << " 5" << " 5" << 5;
    }
    void contextMenuPasteIsLimitedToo()
    {
        // The menu the user opens with the right button, and its Paste item
        // found by what it says, clicked as the user clicks it.
        QFETCH(QString, clipboard);
        QFETCH(QString, shown);
        QFETCH(int, level);
        LevelEdit()->selectAll();
        // Set before the menu is opened, since the Paste item is enabled only if there is text to
        // paste.
        QApplication::clipboard()->setText(clipboard);
        const QPoint at = LevelEdit()->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, LevelEdit()->mapToGlobal(at));
        QApplication::sendEvent(LevelEdit(), &request);
        QMenu* menu = nullptr;
        // Retried because the popup may come up a little after the event. Each try looks it up
        // again and stores it in menu.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QAction* paste = nullptr;
        // The item's text may carry a mnemonic ampersand and its shortcut behind the word, hence
        // the removal and the comparison of the beginning only. The removal works on a copy and
        // leaves the menu as it is.
        for (QAction* action : menu->actions())
            if (action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Paste"))) paste = action;
        QVERIFY(paste);
        QVERIFY(paste->isEnabled());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Shows that the click really landed on the item. Without it, a click beside the item
        // would look like a paste that failed.
        QSignalSpy chosen(paste, &QAction::triggered);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        QCOMPARE(chosen.count(), 1);
        // As Ctrl+V: the first two characters of three.
        QCOMPARE(Level(), shown);
        QCOMPARE(form->Core().Heroes[1].Level, level);
    }

    void undoRaisesTheChangeToo()
    {
        // Two edits, a deletion and a typed digit. One undo may take back one of them or both,
        // which is why the checks below accept either text.
        TypeKeys("\b6");
        QCOMPARE(form->Core().Heroes[1].Level, 6);
        QTest::keyClick(LevelEdit(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Level() != QStringLiteral("6"));
        // Back to an empty field or the "1", both read as level 1.
        QCOMPARE(form->Core().Heroes[1].Level, 1);
    }

    // --- hints

    void hintsShowTheirLinesAtOnceForTenSeconds()
    {
        QVERIFY(ApplicationStyle::Installed());
        // A delay of zero is what brings the hint up at once; the value comes from the
        // application's style.
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, nullptr, nullptr), 0);
        // The design's lines, a line break between two.
        for (const vellmar::test::DesignedHint& d : vellmar::test::kAttributeHintsDesign) {
            auto* image = form->findChild<PictureBox*>(QString::fromLatin1(d.Control));
            QVERIFY2(image, d.Control);
            // The same lines in two forms: Hint keeps a carriage return between them, while the
            // tooltip needs a line feed for Qt to break the line.
            QCOMPARE(image->Hint(), QString::fromStdString(d.Text('\r')));
            QCOMPARE(image->toolTip(), QString::fromStdString(d.Text('\n')));
        }
        QCOMPARE(form->Image(1)->toolTip(),
                 QStringLiteral("Attack Type: Hero\nRange: 600\nHero attacks do reduced damage to Fortified armor"));
        QCOMPARE(form->Image(2)->toolTip(), QString::fromStdString(vellmar::test::ArmorHintDesign("17", '\n')));
        // In milliseconds, so ten seconds.
        for (PictureBox* image : form->Images) QCOMPARE(image->toolTipDuration(), 10000);
        // No other control has a hint.
        for (QWidget* w : form->findChildren<QWidget*>())
            if (!qobject_cast<PictureBox*>(w)) QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));
    }

    // --- icons and menu

    void iconsOpenArmorHtmlOncePerClick()
    {
        const DocumentFolders folders(true, false);
        QTest::mouseClick(form->Image(1), Qt::LeftButton);
        QTest::mouseClick(form->Image(2), Qt::LeftButton);
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {},
                           form->Image(2)->mapTo(form.get(), QPoint(5, 5)));
        QTest::mouseClick(form->Image(5), Qt::LeftButton);
        // Four gestures, three calls. Image1 and Image2 account for one each, so the double click
        // and the click on Image5 may add only one between them.
        QCOMPARE(shell->calls.size(), 3);
        const QUrl want = QUrl::fromLocalFile(folders.Document(folders.current));
        for (const QUrl& url : shell->calls) QCOMPARE(url, want);
    }

    void documentIsLookedForInTheCurrentDirectoryThenTheDataFolder_data()
    {
        QTest::addColumn<bool>("inCurrent");
        QTest::addColumn<bool>("inData");
        QTest::addColumn<bool>("opensCurrent");
        // The last value tells which of the two folders the opened address must point into.
        QTest::newRow("current directory only") << true << false << true;
        QTest::newRow("both, the current directory first") << true << true << true;
        QTest::newRow("data folder only") << false << true << false;
    }
    void documentIsLookedForInTheCurrentDirectoryThenTheDataFolder()
    {
        QFETCH(bool, inCurrent);
        QFETCH(bool, inData);
        QFETCH(bool, opensCurrent);
        const DocumentFolders folders(inCurrent, inData);
        QTest::mouseClick(form->Image(1), Qt::LeftButton);
        QCOMPARE(shell->calls.size(), 1);
        QCOMPARE(shell->calls[0].toLocalFile(), folders.Document(opensCurrent ? folders.current : folders.data));
    }

    void missingDocumentOpensNothingAndSaysWhereItLooked()
    {
        const DocumentFolders folders(false, false);
        // Hero 3 at level 5 is not the starting state, so a handler that reset the window would be
        // caught by the comparisons after the click.
        ClickClient(ButtonCentre(3));
        LevelEdit()->selectAll();
        TypeKeys("5");
        const QImage before = form->grab().toImage();
        const auto shownBefore = VisibleWindows();
        // The pattern matches any warning that has text, so from here on a warning fails the case
        // unless it was announced with ignoreMessage.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        // Exactly this message, which Qt writes to standard error as one line.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("%1: armor.html not found in '%2' or '%3'")
                                            .arg(QCoreApplication::applicationName(),
                                                 QDir::toNativeSeparators(folders.current.path()),
                                                 QDir::toNativeSeparators(folders.data.path()))));
        QTest::mouseClick(form->Image(2), Qt::LeftButton);
        QVERIFY(shell->calls.isEmpty());
        // The window list shows that no message box came up, and the grab that not a pixel of the
        // main window changed.
        QCOMPARE(VisibleWindows(), shownBefore);
        QCOMPARE(form->grab().toImage(), before);
        QCOMPARE(form->Core().CurrentHero, 3);
        QCOMPARE(Level(), QStringLiteral("5"));
    }

    void aFolderThatCannotBeKnownIsNotSearchedAndTheLineSaysSo()
    {
        const DocumentFolders folders(true, false);
        // An empty Folder stands for one that cannot be known. The earlier data folder is already
        // kept in folders, whose destructor puts it back, so the returned value is not needed.
        SetDataFolder(Folder{});
        QTest::mouseClick(form->Image(1), Qt::LeftButton);
        QCOMPARE(shell->calls.size(), 1);
        QCOMPARE(shell->calls[0].toLocalFile(), folders.Document(folders.current));
        // The first click showed that the current directory is still searched. With the document
        // gone, the second click finds nothing, and the count of calls has to stay at one.
        QFile::remove(folders.Document(folders.current));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("%1: armor.html not found in '%2'; the program's folder "
                                                       "cannot be known, so it was not searched")
                                            .arg(QCoreApplication::applicationName(),
                                                 QDir::toNativeSeparators(folders.current.path()))));
        QTest::mouseClick(form->Image(1), Qt::LeftButton);
        QCOMPARE(shell->calls.size(), 1);
    }

    void exitCloses()
    {
        form->Exit1->trigger();
        // The window is closed but not destroyed; cleanup still owns it and frees it.
        QVERIFY(!form->isVisible());
    }
};

// Creates the QApplication before the test object, as the widgets need one. The include below it
// brings in the code moc generates for the Q_OBJECT class, which is needed here because the class
// is defined in a source file and not in a header.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
