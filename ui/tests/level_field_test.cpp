// Every way into the level field, through the window as the user reaches it:
// each change the field makes is the one its model answers for the same
// input; refused input beeps and changes nothing; the change event runs once
// per change of the text; the focus stays in the field; and what a screen
// reader reads of the text, the caret and the selection is the model's.
//
// Middle-click pastes X11's selection, which the offscreen platform does not
// have: those rows run where the platform has one, as this test does on its
// own X server (level_field_test_x11 in CTest).
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <random>

#include "core/spin_edit.h"
#include "ui/forms/design.h"
#include "ui/forms/form1.h"
#include "ui/tests/shell_recorder.h"
#include "ui/tests/shown_window.h"

using namespace vellmar;
using namespace vellmar::ui;

namespace {

// How the input reaches the field.
enum class Path {
    Key,           // the input's key, no modifier
    AltKey,        // the key with Alt
    MetaKey,       // with Meta
    AltGrKey,      // with Ctrl and Alt, as Windows reports AltGr
    Commit,        // an input method commits the input, as a dead key or compose key does
    Composed,      // an input method shows a pre-edit "^" first, then commits the input
    CtrlV,         // the input on the clipboard, then Ctrl+V
    ShiftInsert,   // the same with Shift+Insert
    ContextMenu,   // the same with the context menu's Paste, clicked
    MiddleClick,   // the input as X11's selection, then a middle click at the end of the text
    DropAtEnd,     // the input dropped behind the text
    DropAtStart,   // the input dropped in front of the text
    Reader,        // a screen reader inserts the input behind the text
    UndoAfterCommit,  // the input committed by an input method, then Ctrl+Z
    UndoAfterKey,     // the input's key, then Ctrl+Z
};

Qt::Key KeyOf(QChar c)
{
    if (c.isDigit()) return Qt::Key(Qt::Key_0 + c.digitValue());
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) return Qt::Key(Qt::Key_A + (c.unicode() - 'a'));
    switch (c.unicode()) {
    case '.': return Qt::Key_Period;
    case ',': return Qt::Key_Comma;
    case '+': return Qt::Key_Plus;
    case '-': return Qt::Key_Minus;
    case ' ': return Qt::Key_Space;
    case '^': return Qt::Key_AsciiCircum;
    case '$': return Qt::Key_Dollar;
    case '\r': return Qt::Key_Return;
    case 0x7f: return Qt::Key_Delete;  // its text on X11 and Windows
    case 0xe9: return Qt::Key_Eacute;
    default: return Qt::Key_unknown;
    }
}

// A position within the text in characters, as the model counts.
std::size_t Chars(const QString& text, int utf16) { return QStringView(text).left(utf16).toUcs4().size(); }

}  // namespace

class LevelFieldTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    std::unique_ptr<test::ShellRecorder> shell;

    SpinField* Field() { return form->SpinEdit(1); }
    QLineEdit* Edit() { return Field()->Edit(); }
    SpinEditModel& Model() { return Field()->Model(); }

    void NewWindow()
    {
        form.reset();
        form = std::make_unique<TForm1>();
        QVERIFY(test::ShowActive(*form));
    }

    // A key as the keyboard sends it: to the control holding the focus.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::sendKeyEvent(QTest::Click, focus, key, text, modifiers);
    }
    static void Type(const QString& keys)
    {
        for (QChar c : keys) Press(KeyOf(c), Qt::NoModifier, QString(c));
    }
    // An input method's events go to the focus object, as Qt's own input
    // contexts send them (the compose key's and the dead keys' among them).
    static void Commit(const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(QGuiApplication::focusObject(), &event);
    }
    static void Preedit(const QString& text)
    {
        QInputMethodEvent event(text, {{QInputMethodEvent::Cursor, int(text.size()), 1, {}}});
        QApplication::sendEvent(QGuiApplication::focusObject(), &event);
    }
    void Drop(const QString& text, bool atEnd)
    {
        QMimeData mime;
        mime.setText(text);
        const QPoint at(atEnd ? Edit()->width() - 2 : 1, Edit()->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(Edit(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(Edit(), &drop);
    }
    // The menu the right button opens, and its item clicked as the user
    // clicks it; the item is known by what it says.
    void ClickInContextMenu(const QString& item)
    {
        const QPoint at = Edit()->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, Edit()->mapToGlobal(at));
        QApplication::sendEvent(Edit(), &request);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0) == item) chosen = action;
        QVERIFY2(chosen, qPrintable(item));
        QVERIFY(chosen->isEnabled());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    // The field's start: its "1" selected and the text typed over it, so
    // that undo has the typing to take back; an empty start is the "1"
    // deleted.
    void Start(const QString& text)
    {
        if (text == QStringLiteral("1")) return;
        Edit()->selectAll();
        if (text.isEmpty())
            Press(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        else
            Type(text);
        QCOMPARE(Edit()->text(), text);
    }

    // What the window shows of the field agrees with the model: the
    // editor's text, caret and selection, and what a screen reader reads.
    void CheckMirrored()
    {
        const QString text = QString::fromStdU32String(Model().Text());
        QCOMPARE(Edit()->text(), text);
        QCOMPARE(Field()->text(), text);
        QVERIFY(Model().Text().size() <= 2);
        QCOMPARE(Chars(text, Edit()->cursorPosition()), Model().Caret());
        const int start = Edit()->hasSelectedText() ? Edit()->selectionStart() : Edit()->cursorPosition();
        const int end = Edit()->hasSelectedText() ? Edit()->selectionEnd() : Edit()->cursorPosition();
        QCOMPARE(Chars(text, start), Model().SelectionStart());
        QCOMPARE(Chars(text, end), Model().SelectionEnd());

        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(Field());
        QVERIFY(reader && reader->textInterface());
        QAccessibleTextInterface* t = reader->textInterface();
        QCOMPARE(t->text(0, -1), text);
        QCOMPARE(Chars(text, t->cursorPosition()), Model().Caret());
        int from = 0, to = 0;
        t->selection(0, &from, &to);
        QCOMPARE(t->selectionCount(), Model().SelectionStart() == Model().SelectionEnd() ? 0 : 1);
        if (t->selectionCount()) {
            QCOMPARE(Chars(text, from), Model().SelectionStart());
            QCOMPARE(Chars(text, to), Model().SelectionEnd());
        }
        // The hero stands at the level the field reads, or the nearer bound.
        QCOMPARE(form->Core().Heroes[1].Level, std::clamp(Model().Value(), 1, 10));
    }

private slots:
    void initTestCase()
    {
        // The decimal separator the field accepts follows the locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        InstallApplicationStyle();
        // The X server of level_field_test_x11 has a selection; a run there
        // that found none would leave out what it is for.
        if (qEnvironmentVariableIsSet("VELLMAR_EXPECT_SELECTION"))
            QVERIFY(QGuiApplication::clipboard()->supportsSelection());
    }

    void init()
    {
        shell = std::make_unique<test::ShellRecorder>();
        NewWindow();
    }
    void cleanup()
    {
        form.reset();
        shell.reset();
    }

    void everyPathIsTheModelsAnswer_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("selectAll");  // the whole start selected, else the caret at its end
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");  // the text after, worked out by hand
        QTest::addColumn<int>("beeps");
        const auto row = [](const char* name, const char* start, bool all, Path path, const QString& input,
                            const QString& shown, int beeps) {
            QTest::newRow(name) << QString::fromUtf8(start) << all << int(path) << input << shown << beeps;
        };
        const QString e = QStringLiteral("\u00e9");
        row("typed digit", "1", false, Path::Key, "0", "10", 0);
        row("typed digit over the selection", "1", true, Path::Key, "7", "7", 0);
        row("typed third character", "10", false, Path::Key, "5", "10", 1);
        row("refused letter", "1", false, Path::Key, "a", "1", 1);
        row("refused blank", "1", false, Path::Key, " ", "1", 1);
        row("Enter", "1", false, Path::Key, "\r", "1", 1);
        row("Delete over the selection", "1", true, Path::Key, "\x7f", "", 0);
        row("decimal separator, read as no number", "5", false, Path::Key, ".", "5.", 0);
        row("Alt+letter", "3", false, Path::AltKey, "f", "3", 1);
        row("Alt+digit", "3", false, Path::AltKey, "5", "3", 1);
        row("Meta+letter", "3", false, Path::MetaKey, "f", "3", 1);
        row("AltGr+digit types", "3", false, Path::AltGrKey, "5", "35", 0);
        row("AltGr+letter", "3", false, Path::AltGrKey, "q", "3", 1);
        row("dead key + space", "9", false, Path::Commit, "^", "9", 1);
        row("dead key + letter", "7", false, Path::Commit, e, "7", 1);
        row("composed letter over the selection", "5", true, Path::Composed, e, "5", 1);
        row("composed digit over the selection", "5", true, Path::Composed, "7", "7", 0);
        row("committed string with a letter", "", false, Path::Commit, "a1", "", 1);
        row("committed digits", "", false, Path::Commit, "12", "12", 0);
        row("committed digits over the selection", "5", true, Path::Commit, "12", "12", 0);
        row("committed digits that do not fit", "5", false, Path::Commit, "12", "5", 1);
        row("Ctrl+V of 123", "", false, Path::CtrlV, "123", "12", 0);
        row("Ctrl+V of a1", "", false, Path::CtrlV, "a1", "a1", 0);
        row("Ctrl+V of 123 behind a 1", "1", false, Path::CtrlV, "123", "11", 0);
        row("Ctrl+V into a full field", "10", false, Path::CtrlV, "5", "10", 1);
        row("Shift+Insert of 123", "", false, Path::ShiftInsert, "123", "12", 0);
        row("Shift+Insert of a1", "", false, Path::ShiftInsert, "a1", "a1", 0);
        row("context menu Paste of 123", "", false, Path::ContextMenu, "123", "12", 0);
        row("context menu Paste of a1", "", false, Path::ContextMenu, "a1", "a1", 0);
        if (QGuiApplication::clipboard()->supportsSelection()) {
            row("middle click of 123", "", false, Path::MiddleClick, "123", "12", 0);
            row("middle click of a1", "", false, Path::MiddleClick, "a1", "a1", 0);
            row("middle click of 123 behind a 1", "1", false, Path::MiddleClick, "123", "11", 0);
        }
        row("drop of 12", "", false, Path::DropAtEnd, "12", "12", 0);
        row("drop of 12 behind a 5", "5", false, Path::DropAtEnd, "12", "51", 0);
        row("drop of 12 in front of a 5", "5", false, Path::DropAtStart, "12", "15", 0);
        row("drop into a full field", "10", false, Path::DropAtEnd, "a", "10", 1);
        row("screen reader inserts a digit", "1", false, Path::Reader, "0", "10", 0);
        row("screen reader inserts a letter", "1", false, Path::Reader, "a", "1", 1);
        // The refused edit leaves no trace: undo takes back the typing before it.
        row("undo after a refused commit", "5", false, Path::UndoAfterCommit, e, "1", 1);
        row("undo after a key refused by the limit", "56", false, Path::UndoAfterKey, "7", "1", 1);
    }
    void everyPathIsTheModelsAnswer()
    {
        QFETCH(QString, start);
        QFETCH(bool, selectAll);
        QFETCH(int, path);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        Start(start);
        if (selectAll) Edit()->selectAll();

        // The model's own answer for the same input, from the same start.
        SpinEditModel twin(1, 10, 1);
        twin.SetDecimalSeparator(U'.');
        twin.Edit(start.toStdU32String());
        twin.Select(Model().Anchor(), Model().Caret());
        const std::u32string typed = input.toStdU32String();
        const auto over = [&](const EditSource& source, std::u32string_view put) {
            return twin.Judge(source, twin.OverSelection(put), twin.SelectionStart() + put.size());
        };
        EditVerdict answer{false, true, twin.Text(), twin.Caret()};
        const auto key = [&](bool control, bool alt) {
            // Delete, over a selection, takes it away; any other key types.
            const bool remove = typed == U"\x7f";
            if (twin.Key(typed, control, alt) == KeyVerdict::Editor)
                answer = over({EditSource::Kind::Key, typed}, remove ? U"" : typed);
        };

        QSignalSpy changes(Field(), &SpinField::changed);
        QSignalSpy refusals(Field(), &SpinField::refused);
        const Qt::Key k = input.isEmpty() ? Qt::Key_unknown : KeyOf(input.front());
        switch (Path(path)) {
        case Path::Key:
            key(false, false);
            Press(k, Qt::NoModifier, input);
            break;
        case Path::AltKey:
            key(false, true);
            Press(k, Qt::AltModifier, input);
            break;
        case Path::MetaKey:
            key(false, true);
            Press(k, Qt::MetaModifier, input);
            break;
        case Path::AltGrKey:
            key(true, true);
            Press(k, Qt::ControlModifier | Qt::AltModifier, input);
            break;
        case Path::Commit:
            answer = over({EditSource::Kind::Commit, typed}, typed);
            Commit(input);
            break;
        case Path::Composed: {
            // While composing, the selection stays and the text does not change.
            const EditVerdict composing = twin.Judge({EditSource::Kind::Preedit, {}}, twin.OverSelection(U""),
                                                     twin.SelectionStart());
            QVERIFY(!composing.accepted && !composing.beep);
            Preedit(QStringLiteral("^"));
            QCOMPARE(Edit()->text(), start);
            QCOMPARE(Edit()->selectedText(), start);
            QCOMPARE(changes.count(), 0);
            QCOMPARE(refusals.count(), 0);
            answer = over({EditSource::Kind::Commit, typed}, typed);
            Commit(input);
            break;
        }
        case Path::CtrlV:
            answer = over({EditSource::Kind::Key, U"\x16"}, typed);
            QApplication::clipboard()->setText(input);
            Press(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            break;
        case Path::ShiftInsert:
            answer = over({EditSource::Kind::Key, U""}, typed);
            QApplication::clipboard()->setText(input);
            Press(Qt::Key_Insert, Qt::ShiftModifier, {});
            break;
        case Path::ContextMenu:
            answer = over({}, typed);
            QApplication::clipboard()->setText(input);
            ClickInContextMenu(QStringLiteral("Paste"));
            break;
        case Path::MiddleClick: {
            // The press puts the caret where the click is; the paste goes there.
            twin.Select(twin.Text().size(), twin.Text().size());
            answer = over({}, typed);
            QApplication::clipboard()->setText(input, QClipboard::Selection);
            QTest::mouseClick(Edit(), Qt::MiddleButton, {}, QPoint(Edit()->width() - 2, Edit()->height() / 2));
            break;
        }
        case Path::DropAtEnd:
        case Path::DropAtStart: {
            const bool atEnd = Path(path) == Path::DropAtEnd;
            const std::size_t at = atEnd ? twin.Text().size() : 0;
            twin.Select(at, at);
            answer = over({}, typed);
            Drop(input, atEnd);
            break;
        }
        case Path::Reader: {
            answer = over({EditSource::Kind::Commit, typed}, typed);
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(Field());
            QVERIFY(reader && reader->editableTextInterface());
            reader->editableTextInterface()->insertText(int(start.size()), input);
            break;
        }
        case Path::UndoAfterCommit:
        case Path::UndoAfterKey: {
            const bool commit = Path(path) == Path::UndoAfterCommit;
            if (commit) {
                QVERIFY(!over({EditSource::Kind::Commit, typed}, typed).accepted);
                Commit(input);
            } else {
                QVERIFY(!over({EditSource::Kind::Key, typed}, typed).accepted);
                Press(k, Qt::NoModifier, input);
            }
            QCOMPARE(Edit()->text(), start);
            answer = twin.Judge({EditSource::Kind::Key, U"\x1a"}, shown.toStdU32String(), shown.size());
            Press(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
            break;
        }
        }

        QCOMPARE(QString::fromStdU32String(answer.accepted ? answer.text : twin.Text()), shown);
        QCOMPARE(Edit()->text(), shown);
        QCOMPARE(refusals.count(), beeps);
        if (answer.accepted) QCOMPARE(Model().Caret(), answer.caret);
        QCOMPARE(changes.count(), shown == start ? 0 : 1);
        QCOMPARE(QApplication::focusWidget(), Field());
        CheckMirrored();
    }

    // Seeded random sequences of everything a user can do to the field,
    // through the window. After each event: the field shows the model's
    // text, of at most two characters, with the model's caret and selection;
    // no character the typing filter refuses came in by typing; the change
    // event ran once if the text changed and not at all otherwise; and the
    // focus stayed in the field.
    void randomSequencesKeepTheModelsRules()
    {
        const bool selection = QGuiApplication::clipboard()->supportsSelection();
        const QString alphabet = QStringLiteral("0123456789+-.,a x$^\u00e9\r");
        const auto filtered = [](QChar c) {
            return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.');
        };
        for (unsigned seed = 1; seed <= 20; ++seed) {
            NewWindow();
            std::mt19937 random(seed);
            const auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
            const auto some = [&](int most) {
                QString s;
                for (int n = pick(most + 1); n > 0; --n) s += alphabet[pick(int(alphabet.size()))];
                return s;
            };
            for (int step = 0; step < 200; ++step) {
                const QString before = Edit()->text();
                QSignalSpy changes(Field(), &SpinField::changed);
                QString typed;  // characters entered by typing in this event
                QString what;
                switch (pick(16)) {
                case 0:
                case 1: {
                    const QChar c = alphabet[pick(int(alphabet.size()))];
                    const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                          Qt::AltModifier, Qt::MetaModifier,
                                                          Qt::ControlModifier | Qt::AltModifier};
                    const Qt::KeyboardModifiers m = mods[pick(6)];
                    what = QStringLiteral("key ") + c + QString::number(int(m));
                    if (!(m & (Qt::AltModifier | Qt::MetaModifier)) || (m & Qt::ControlModifier)) typed = c;
                    Press(KeyOf(c), m, QString(c));
                    break;
                }
                case 2: {
                    struct Command {
                        Qt::Key key;
                        Qt::KeyboardModifiers mods;
                        const char* text;
                    };
                    static const Command commands[] = {
                        {Qt::Key_Backspace, Qt::NoModifier, "\b"}, {Qt::Key_Delete, Qt::NoModifier, "\x7f"},
                        {Qt::Key_Left, Qt::NoModifier, ""},        {Qt::Key_Right, Qt::NoModifier, ""},
                        {Qt::Key_Home, Qt::NoModifier, ""},        {Qt::Key_End, Qt::NoModifier, ""},
                        {Qt::Key_Left, Qt::ShiftModifier, ""},     {Qt::Key_Right, Qt::ShiftModifier, ""},
                        {Qt::Key_A, Qt::ControlModifier, "\x01"},  {Qt::Key_Z, Qt::ControlModifier, "\x1a"},
                        {Qt::Key_Y, Qt::ControlModifier, "\x19"},  {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a"},
                        {Qt::Key_X, Qt::ControlModifier, "\x18"},  {Qt::Key_C, Qt::ControlModifier, "\x03"},
                        {Qt::Key_V, Qt::ControlModifier, "\x16"},  {Qt::Key_Insert, Qt::ShiftModifier, ""},
                        {Qt::Key_Backspace, Qt::ControlModifier, "\b"}, {Qt::Key_Delete, Qt::ControlModifier, ""},
                        {Qt::Key_K, Qt::ControlModifier, "\x0b"},  {Qt::Key_Up, Qt::NoModifier, ""},
                        {Qt::Key_Down, Qt::NoModifier, ""},
                    };
                    const Command& c = commands[pick(int(std::size(commands)))];
                    what = QStringLiteral("command ") + QString::number(c.key, 16);
                    Press(c.key, c.mods, QString::fromLatin1(c.text));
                    break;
                }
                case 3:
                    what = QStringLiteral("clipboard");
                    QApplication::clipboard()->setText(some(4));
                    break;
                case 4: {
                    typed = some(3);
                    what = QStringLiteral("commit ") + typed;
                    Commit(typed);
                    break;
                }
                case 5: {
                    what = QStringLiteral("composition");
                    Preedit(QStringLiteral("^"));
                    QCOMPARE(Edit()->text(), before);
                    typed = pick(2) ? some(2) : QString();
                    Commit(typed);  // an empty commit ends the composition with nothing
                    break;
                }
                case 6:
                    what = QStringLiteral("drop");
                    Drop(some(3), pick(2));
                    break;
                case 7:
                    what = QStringLiteral("click");
                    QTest::mouseClick(Edit(), Qt::LeftButton, {}, QPoint(1 + pick(Edit()->width() - 2), Edit()->height() / 2));
                    break;
                case 8:
                    what = QStringLiteral("double click");
                    QTest::mouseDClick(Edit(), Qt::LeftButton, {}, QPoint(1 + pick(Edit()->width() - 2), Edit()->height() / 2));
                    break;
                case 9:
                    if (!selection) continue;
                    what = QStringLiteral("middle click");
                    QApplication::clipboard()->setText(some(3), QClipboard::Selection);
                    QTest::mouseClick(Edit(), Qt::MiddleButton, {}, QPoint(1 + pick(Edit()->width() - 2), Edit()->height() / 2));
                    break;
                case 10: {
                    // Each of the context menu's items as the menu runs it.
                    what = QStringLiteral("menu");
                    std::unique_ptr<QMenu> menu(Edit()->createStandardContextMenu());
                    QList<QAction*> items;
                    for (QAction* a : menu->actions())
                        if (!a->isSeparator() && a->isEnabled() && !a->menu()) items.append(a);
                    if (!items.isEmpty()) items[pick(int(items.size()))]->trigger();
                    break;
                }
                case 11:
                    what = QStringLiteral("up button");
                    QTest::mouseClick(Field()->UpButton(), Qt::LeftButton);
                    break;
                case 12:
                    what = QStringLiteral("down button");
                    QTest::mouseClick(Field()->DownButton(), Qt::LeftButton);
                    break;
                case 13:
                    what = QStringLiteral("screen reader typing");
                    Field()->Type(some(2));
                    break;
                default: {
                    const int start = pick(int(before.size()) + 1);
                    what = QStringLiteral("select");
                    Edit()->setSelection(start, pick(int(before.size()) + 1) - start);
                    break;
                }
                }
                const QString after = Edit()->text();
                const QByteArray where = "seed " + QByteArray::number(seed) + ", step " + QByteArray::number(step) +
                                         ", " + what.toUtf8() + ": \"" + before.toUtf8() + "\" -> \"" +
                                         after.toUtf8() + "\"";
                QVERIFY2(after.toStdU32String().size() <= 2, where);
                QVERIFY2(changes.count() == (after == before ? 0 : 1), where);
                QVERIFY2(QApplication::focusWidget() == Field(), where);
                // What typing brought in passes the filter.
                if (!typed.isEmpty() && after != before) {
                    QString added = after;
                    for (QChar c : before) {
                        const qsizetype at = added.indexOf(c);
                        if (at >= 0) added.remove(at, 1);
                    }
                    for (QChar c : added) QVERIFY2(typed.contains(c) ? filtered(c) : true, where);
                }
                CheckMirrored();
                if (QTest::currentTestFailed()) {
                    qWarning("%s", where.constData());
                    return;
                }
            }
        }
    }
};

QTEST_MAIN(LevelFieldTest)
#include "level_field_test.moc"
