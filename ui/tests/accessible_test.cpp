// What a screen reader gets from the windows, read through Qt's
// accessibility interfaces as the desktop bridge reads them.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
// Only to switch accessibility on, as a running screen reader does through
// the desktop bridge; the offscreen platform has no bridge.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "core/tests/design_texts.h"
#include "core/tests/golden_sheet.h"
#include "ui/forms/design.h"
#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/platform/documents.h"
#include "ui/platform/shell.h"
#include "ui/tests/shell_recorder.h"
#include "ui/tests/shown_window.h"

using namespace vellmar;
using namespace vellmar::ui;

namespace {

// One event as the bridge would have passed it on, with what the control
// said of itself at that moment.
struct Heard {
    QAccessible::Event type;
    QObject* control;
    QString name;      // NameChanged: the name then
    QString removed;   // TextUpdated
    QString inserted;  // TextUpdated
    QString textThen;  // TextUpdated: the whole text then
    int value = 0;     // ValueChanged
    int start = -1, end = -1;  // TextSelectionChanged
};
QList<Heard>* heard = nullptr;

// Figures of the reviewed sheet, as the window writes them.
QString Sheet(int hero, int level, const char* column)
{
    return QString::fromStdString(vellmar::test::Golden(hero, level).Text(column));
}
QString Damage(int hero, int level)
{
    return Sheet(hero, level, "damage_min") + QStringLiteral(" - ") + Sheet(hero, level, "damage_max");
}
// Level, strength, agility, intelligence: the four spin fields.
QList<int> Spins(int hero, int level)
{
    const vellmar::test::GoldenRow row = vellmar::test::Golden(hero, level);
    return {level, row.Number("strength"), row.Number("agility"), row.Number("intelligence")};
}

void Listen(QAccessibleEvent* event)
{
    if (!heard) return;
    // Qt passes on only events of objects with a valid interface, as the
    // desktop bridges do.
    QAccessibleInterface* iface = event->accessibleInterface();
    Heard h{event->type(), event->object(), {}, {}, {}, {}, 0, -1, -1};
    switch (event->type()) {
    case QAccessible::NameChanged:
        if (iface) h.name = iface->text(QAccessible::Name);
        break;
    case QAccessible::DescriptionChanged:
        if (iface) h.name = iface->text(QAccessible::Description);
        break;
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
        if (iface) h.name = iface->text(QAccessible::Name);
        break;
    case QAccessible::TextSelectionChanged: {
        auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        h.start = selection->selectionStart();
        h.end = selection->selectionEnd();
        break;
    }
    case QAccessible::TextUpdated: {
        auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        h.removed = update->textRemoved();
        h.inserted = update->textInserted();
        if (iface && iface->textInterface()) h.textThen = iface->textInterface()->text(0, -1);
        break;
    }
    case QAccessible::ValueChanged:
        h.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toInt();
        break;
    default: break;
    }
    heard->append(h);
}

QAccessibleInterface* Of(QObject* o)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    if (!iface) qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return iface;
}

QString NameOf(QObject* o) { return Of(o)->text(QAccessible::Name); }

// The objects `o` is related to in the sense of `relation`.
QList<QObject*> Related(QObject* o, QAccessible::Relation relation)
{
    QList<QObject*> objects;
    for (const auto& [iface, r] : Of(o)->relations(relation)) objects.append(iface->object());
    return objects;
}

QString TextOf(QObject* o)
{
    QAccessibleTextInterface* text = Of(o)->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

}  // namespace

class AccessibleTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    std::unique_ptr<ui::test::ShellRecorder> shell;
    QList<Heard> events;

    QWidget* Control(const char* name)
    {
        auto* w = form->findChild<QWidget*>(QString::fromLatin1(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QLineEdit* LevelEdit() { return form->SpinEdit(1)->Edit(); }
    void TypeLevel(const QString& level)
    {
        LevelEdit()->selectAll();
        QTest::keyClicks(LevelEdit(), level);
    }
    // The last event of this kind from this control.
    const Heard* Last(QAccessible::Event type, QObject* control) const
    {
        for (auto it = events.crbegin(); it != events.crend(); ++it)
            if (it->type == type && it->control == control) return &*it;
        return nullptr;
    }
    qsizetype Count(QAccessible::Event type, QObject* control) const
    {
        return std::count_if(events.cbegin(), events.cend(),
                             [&](const Heard& h) { return h.type == type && h.control == control; });
    }

private slots:
    void initTestCase()
    {
        // The handler takes the events the desktop bridge would send on.
        QAccessible::installUpdateHandler(Listen);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        InstallApplicationStyle();
    }
    void init()
    {
        shell = std::make_unique<ui::test::ShellRecorder>();
        form = std::make_unique<TForm1>();
        QVERIFY(ui::test::ShowActive(*form));
        events.clear();
        heard = &events;
    }
    void cleanup()
    {
        heard = nullptr;
        form.reset();
        shell.reset();
    }

    // --- the main window as hero 1 shows it at level 1

    void controls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");  // of the text interface; empty: none asked
        QTest::addColumn<QString>("label");  // the caption it is labelled by; empty: none
        using A = QAccessible;
        QTest::newRow("hero's group") << "GroupBox1" << int(A::Grouping) << Sheet(1, 1, "name") << "" << "";
        QTest::newRow("statistics") << "GroupBox2" << int(A::Grouping) << "Statistics" << "" << "";
        QTest::newRow("race") << "Label5" << int(A::StaticText) << Sheet(1, 1, "race") << "" << "Label1";
        QTest::newRow("damage") << "Label6" << int(A::StaticText) << Damage(1, 1) << "" << "Label3";
        QTest::newRow("armor") << "Label7" << int(A::StaticText) << Sheet(1, 1, "armor") << "" << "Label4";
        // Named after its caption, not labelled by it (see below).
        QTest::newRow("level") << "SpinEdit1" << int(A::SpinBox) << "Level" << "1" << "";
        QTest::newRow("strength") << "SpinEdit2" << int(A::SpinBox) << "Strength" << Sheet(1, 1, "strength") << "Label9";
        QTest::newRow("agility") << "SpinEdit3" << int(A::SpinBox) << "Agility" << Sheet(1, 1, "agility") << "Label10";
        QTest::newRow("intelligence") << "SpinEdit4" << int(A::SpinBox) << "Intelligence" << Sheet(1, 1, "intelligence")
                                      << "Label11";
        QTest::newRow("health") << "Edit1" << int(A::EditableText) << "Health" << Sheet(1, 1, "health") << "Label12";
        QTest::newRow("mana") << "Edit2" << int(A::EditableText) << "Mana" << Sheet(1, 1, "mana") << "Label13";
    }
    void controls()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, label);
        QWidget* w = Control(qPrintable(control));
        QCOMPARE(int(Of(w)->role()), role);
        QCOMPARE(NameOf(w), name);
        if (!text.isEmpty()) {
            QCOMPARE(TextOf(w), text);
            QCOMPARE(Of(w)->text(QAccessible::Value), text);
        }
        if (label.isEmpty()) {
            // At most its group, as Qt labels a captioned group's controls.
            QList<QObject*> group;
            if (qobject_cast<QGroupBox*>(w->parentWidget())) group.append(w->parentWidget());
            QCOMPARE(Related(w, QAccessible::Label), group);
        } else {
            // Labelled by its caption, and (as Qt labels a group box's
            // controls) by its group.
            QWidget* caption = Control(qPrintable(label));
            QCOMPARE(Related(w, QAccessible::Label), (QList<QObject*>{caption, w->parentWidget()}));
            // A field and its caption share the name, without the colon
            // the caption ends with on screen.
            if (role != int(QAccessible::StaticText)) QCOMPARE(NameOf(caption), name);
            QCOMPARE(Related(caption, QAccessible::Labelled), QList<QObject*>{w});
        }
        QVERIFY(Of(w)->parent());
        QVERIFY(Of(w)->parent()->indexOfChild(Of(w)) >= 0);
    }

    void displayFieldsAreReadOnlyAndDisabledLevelFieldEditable()
    {
        for (const char* name : {"Edit1", "Edit2", "SpinEdit2", "SpinEdit3", "SpinEdit4"}) {
            const QAccessible::State s = Of(Control(name))->state();
            QVERIFY2(s.readOnly && s.disabled && !s.editable && !s.focusable, name);
            QCOMPARE(Of(Control(name))->childCount(), 0);
        }
        QAccessibleInterface* level = Of(form->SpinEdit(1));
        QVERIFY(level->state().editable && !level->state().readOnly && !level->state().disabled);
        // One object with the focus: its editor is no child of its own and
        // never claims the focus.
        QCOMPARE(level->childCount(), 0);
        QVERIFY(level->state().focused);
        QVERIFY(!Of(LevelEdit())->state().focused);
        QCOMPARE(Of(form.get())->focusChild()->object(), form->SpinEdit(1));
    }

    void spinValues_data()
    {
        QTest::addColumn<int>("hero");
        QTest::addColumn<QString>("level");
        // level, strength, agility, intelligence
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("Archmage at 1") << 1 << "" << Spins(1, 1);
        QTest::newRow("Archmage at 10") << 1 << "10" << Spins(1, 10);
        QTest::newRow("Blade Master at 1") << 6 << "" << Spins(6, 1);
        // Agility 15.5: the box shows its whole part.
        QTest::newRow("Mountin King at 4") << 2 << "4" << Spins(2, 4);
    }
    void spinValues()
    {
        QFETCH(int, hero);
        QFETCH(QString, level);
        QFETCH(QList<int>, values);
        form->SpeedButton(hero)->click();
        if (!level.isEmpty()) TypeLevel(level);
        for (int n = 1; n <= 4; ++n) {
            QAccessibleValueInterface* v = Of(form->SpinEdit(n))->valueInterface();
            QVERIFY(v);
            const int expected = values[n - 1];
            QCOMPARE(v->currentValue().toInt(), expected);
            QCOMPARE(TextOf(form->SpinEdit(n)), QString::number(expected));
            // The attribute boxes' minimum follows the figure.
            QCOMPARE(v->minimumValue().toInt(), n == 1 ? 1 : expected);
            QCOMPARE(v->maximumValue().toInt(), n == 1 ? 10 : 99);
        }
    }

    void levelTakesAValueLikeTheArrows()
    {
        Of(form->SpinEdit(1))->valueInterface()->setCurrentValue(7);
        QCOMPARE(LevelEdit()->text(), QStringLiteral("7"));
        QCOMPARE(form->Core().Heroes[1].Level, 7);
        QCOMPARE(TextOf(form->Edit1), form->Edit1->text());
        // The display fields take none.
        const QString strength = form->SpinEdit(2)->text();
        Of(form->SpinEdit(2))->valueInterface()->setCurrentValue(50);
        QCOMPARE(form->SpinEdit(2)->text(), strength);
    }

    // A reader says a focused field's label, its role and its name ("Where
    // am I"): the level field is named "Level" and labelled by nothing
    // else, so "Level" is heard once.
    void levelFieldIsNamedNotLabelledByItsCaption()
    {
        QCOMPARE(NameOf(form->SpinEdit(1)), QStringLiteral("Level"));
        QCOMPARE(NameOf(form->Label(2)), QStringLiteral("Level"));
        QVERIFY(!Related(form->SpinEdit(1), QAccessible::Label).contains(form->Label(2)));
        QVERIFY(Related(form->Label(2), QAccessible::Labelled).isEmpty());
    }

    // The value is the level in use, the text stays as typed.
    void levelValueIsTheLevelInUse_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("15, above the range") << "15" << 10;
        QTest::newRow("0, below it") << "0" << 1;
        QTest::newRow("-3") << "-3" << 1;
        QTest::newRow("a lone sign") << "-" << 1;
    }
    void levelValueIsTheLevelInUse()
    {
        QFETCH(QString, typed);
        QFETCH(int, value);
        TypeLevel(typed);
        QCOMPARE(TextOf(form->SpinEdit(1)), typed);
        QAccessibleValueInterface* v = Of(form->SpinEdit(1))->valueInterface();
        QCOMPARE(v->currentValue().toInt(), value);
        QVERIFY(v->minimumValue().toInt() <= value && value <= v->maximumValue().toInt());
        // The figures are that level's.
        QCOMPARE(form->Core().Heroes[1].Level, value);
        const Heard* told = Last(QAccessible::ValueChanged, form->SpinEdit(1));
        QVERIFY(told);
        QCOMPARE(told->value, value);
    }

    // Ctrl+A in the level field: the selection is the focused field's, and
    // nothing the editor says of itself reaches the desktop.
    void selectAllIsTheLevelFieldsSelection()
    {
        TypeLevel(QStringLiteral("7"));
        events.clear();
        QSignalSpy editorSelection(LevelEdit(), &QLineEdit::selectionChanged);
        QTest::keyClick(form->SpinEdit(1), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(LevelEdit()->selectedText(), QStringLiteral("7"));
        const Heard* selected = Last(QAccessible::TextSelectionChanged, form->SpinEdit(1));
        QVERIFY(selected);
        QCOMPARE(selected->start, 0);
        QCOMPARE(selected->end, 1);
        int start = -1, end = -1;
        QAccessibleTextInterface* text = Of(form->SpinEdit(1))->textInterface();
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 1));
        // Typed over, the selection goes: told as well.
        QTest::keyClicks(form->SpinEdit(1), QStringLiteral("3"));
        QCOMPARE(Last(QAccessible::TextSelectionChanged, form->SpinEdit(1))->start, -1);
        // Qt's line editor told of its own selection, its text and caret
        // twice; none of it was passed on.
        QCOMPARE(editorSelection.size(), 2);
        for (const Heard& h : events) QVERIFY2(h.control != LevelEdit(), qPrintable(QString::number(h.type)));
    }

    // --- a hero chosen, told by a notification while the focus stays

    void choosingAHeroSaysItsName_data()
    {
        QTest::addColumn<QString>("level");  // typed first; empty: none
        QTest::addColumn<QList<int>>("heroes");  // clicked in turn
        QTest::addColumn<bool>("byMouse");  // else by the button's action
        QTest::addColumn<QStringList>("said");  // the notice's messages, in order
        QTest::newRow("at level 1, by the action") << "" << QList<int>{6} << false << QStringList{Sheet(6, 1, "name")};
        QTest::newRow("at level 1, by the mouse") << "" << QList<int>{9} << true << QStringList{Sheet(9, 1, "name")};
        QTest::newRow("at level 7, by the mouse") << "7" << QList<int>{6} << true << QStringList{Sheet(6, 1, "name")};
        // The hero on show: the level (if any) is what changes, not the hero.
        QTest::newRow("the hero on show, at level 7") << "7" << QList<int>{1} << true << QStringList{};
        QTest::newRow("the hero on show, at level 1") << "" << QList<int>{1} << false << QStringList{};
        QTest::newRow("a double click") << "" << QList<int>{6, 6} << true << QStringList{Sheet(6, 1, "name")};
        QTest::newRow("one hero, then another") << "" << QList<int>{6, 9} << false
                                                << QStringList{Sheet(6, 1, "name"), Sheet(9, 1, "name")};
    }
    void choosingAHeroSaysItsName()
    {
        QFETCH(QString, level);
        QFETCH(QList<int>, heroes);
        QFETCH(bool, byMouse);
        QFETCH(QStringList, said);
        if (!level.isEmpty()) TypeLevel(level);
        events.clear();
        for (int hero : heroes) {
            if (byMouse) {
                const QPoint centre = form->SpeedButton(hero)->geometry().center();
                QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->client->mapTo(form.get(), centre));
            } else {
                Of(form->SpeedButton(hero))->actionInterface()->doAction(QStringLiteral("click"));
            }
        }
        QAccessibleInterface* notice = Of(form->HeroNotice);
        QCOMPARE(notice->role(), QAccessible::Notification);
        // Each message is named before it shows, so that a reader reads the
        // new name as it presents the notification.
        QStringList shown;
        QString named;
        for (const Heard& h : events) {
            if (h.control != form->HeroNotice) continue;
            if (h.type == QAccessible::NameChanged) named = h.name;
            if (h.type == QAccessible::ObjectShow) {
                QCOMPARE(h.name, named);
                shown << h.name;
            }
        }
        QCOMPARE(shown, said);
        if (!said.isEmpty()) {
            QVERIFY(!notice->state().invisible);
            QCOMPARE(notice->text(QAccessible::Name), said.last());
        }
        // It takes neither the focus nor room on screen.
        QCOMPARE(QApplication::focusWidget(), form->SpinEdit(1));
        QVERIFY(!notice->state().focusable);
        QVERIFY(notice->rect().isEmpty());
        QCOMPARE(form->HeroNotice->childAt(0, 0), nullptr);
    }

    // --- hero buttons and pictures

    void heroButtonsAreRadioButtonsCheckedWhileDown()
    {
        for (int n = 1; n <= kHeroCount; ++n) {
            QAccessibleInterface* b = Of(form->SpeedButton(n));
            QCOMPARE(b->role(), QAccessible::RadioButton);
            QCOMPARE(b->text(QAccessible::Name), Sheet(n, 1, "name"));
            QVERIFY(b->state().checkable);
            QCOMPARE(bool(b->state().checked), n == 1);
            QVERIFY(!b->state().focusable);
            QVERIFY(b->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                        .isEmpty());
        }
    }

    void heroActionsRunTheHandler_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("press") << QAccessibleActionInterface::pressAction();
        QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
        // What Orca's click command asks for when it cannot click the point.
        QTest::newRow("click") << QStringLiteral("click");
    }
    void heroActionsRunTheHandler()
    {
        QFETCH(QString, action);
        QAccessibleActionInterface* actions = Of(form->SpeedButton(6))->actionInterface();
        QVERIFY(actions->actionNames().contains(action));
        actions->doAction(action);
        QVERIFY(form->SpeedButton(6)->isChecked());
        QVERIFY(!form->SpeedButton(1)->isChecked());
        QCOMPARE(NameOf(form->GroupBox1), QStringLiteral("Blade Master"));
        QCOMPARE(NameOf(form->Label(5)), QStringLiteral("Orcs"));
        QCOMPARE(TextOf(form->Edit1), QStringLiteral("550"));
        // The already checked hero runs its handler again: the level goes back to 1.
        TypeLevel(QStringLiteral("5"));
        actions->doAction(action);
        QCOMPARE(LevelEdit()->text(), QStringLiteral("1"));
        QVERIFY(form->SpeedButton(6)->isChecked());
        // The keyboard focus stays in the level field.
        QCOMPARE(QApplication::focusWidget(), form->SpinEdit(1));
    }

    void theQuestionMarkMenuIsCalledHelp()
    {
        QAccessibleInterface* bar = Of(form->menuBar());
        QCOMPARE(bar->childCount(), 2);
        QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("File"));
        QAccessibleInterface* help = bar->child(1);
        QCOMPARE(help->role(), QAccessible::MenuItem);
        QCOMPARE(help->text(QAccessible::Name), QStringLiteral("Help"));
        QCOMPARE(form->N1->title(), QStringLiteral("?"));  // as shown
        QCOMPARE(help->child(0)->object(), form->N1);
        QCOMPARE(help->parent()->object(), form->menuBar());
        QCOMPARE(help->rect().size(), form->menuBar()->actionGeometry(form->N1->menuAction()).size());
    }

    void picturesDescribeTheirHints()
    {
        // The icons open the page only where there is one to open.
        QTemporaryDir data;
        QVERIFY(data.isValid());
        QFile page(data.filePath(QStringLiteral("armor.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        const QString dataBefore = SetDataFolder(data.path());
        const auto restore = qScopeGuard([&] { SetDataFolder(dataBefore); });
        // Each icon's hint for hero 1, in lines as the design words them.
        const auto designed = [](int n) {
            using namespace vellmar::test;
            if (n == TForm1::kAttackImage) return AttackHintDesign(Sheet(1, 1, "attack_range").toStdString(), '\n');
            if (n == TForm1::kArmorImage) return ArmorHintDesign(Sheet(1, 1, "damage_reduction").toStdString(), '\n');
            return kAttributeHintsDesign[n - TForm1::kStrengthImage].Text('\n');
        };
        for (int n = 1; n <= 5; ++n) {
            PictureBox* image = form->Image(n);
            // Names are read by a voice, which would say "colon".
            QVERIFY2(!image->accessibleName().contains(QLatin1Char(':')), qPrintable(image->accessibleName()));
            if (n >= TForm1::kStrengthImage) {
                // The primary attribute's icons are read through their stack.
                QVERIFY(!Of(image)->isValid());
                if (!image->isVisible()) continue;
            }
            QAccessibleInterface* i = n >= TForm1::kStrengthImage ? Of(form->PrimaryIcon) : Of(image);
            QCOMPARE(i->role(), QAccessible::Graphic);
            QCOMPARE(i->text(QAccessible::Name), image->accessibleName());
            const QString lines = QString::fromStdString(designed(n));
            QCOMPARE(i->text(QAccessible::Description), lines);
            QCOMPARE(i->imageInterface()->imageDescription(), lines);
            QCOMPARE(i->imageInterface()->imageSize(), image->Picture().Size());
            const bool opens = n <= 2;
            QAccessibleActionInterface* actions = i->actionInterface();
            QCOMPARE(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()), opens);
            if (actions) actions->doAction(QAccessibleActionInterface::pressAction());
        }
        // Only the attack-type and armor-type icons open the armor page.
        QCOMPARE(shell->calls.size(), 2);
        QCOMPARE(Of(form->Image(1))->text(QAccessible::Name), QStringLiteral("Attack type, hero"));
        QCOMPARE(Of(form->Image(2))->text(QAccessible::Name), QStringLiteral("Armor type, hero"));
        for (const QUrl& url : shell->calls) QCOMPARE(url, LocalDocument(QStringLiteral("armor.html")));
    }

    // The three stacked icons are one picture to a reader, always there,
    // following the primary attribute; the window draws them as before.
    void primaryAttributeIsOnePicture_data()
    {
        QTest::addColumn<int>("hero");
        QTest::addColumn<int>("image");  // the one on show
        QTest::newRow("Archmage, intelligence") << 1 << int(TForm1::kIntelligenceImage);
        QTest::newRow("Blade Master, agility") << 6 << int(TForm1::kAgilityImage);
        QTest::newRow("Death Knight, strength") << 9 << int(TForm1::kStrengthImage);
    }
    void primaryAttributeIsOnePicture()
    {
        QFETCH(int, hero);
        QFETCH(int, image);
        form->SpeedButton(hero)->click();
        for (int n = TForm1::kStrengthImage; n <= TForm1::kIntelligenceImage; ++n)
            QCOMPARE(form->Image(n)->isVisible(), n == image);
        QAccessibleInterface* group = Of(form->GroupBox1);
        QAccessibleInterface* stack = Of(form->PrimaryIcon);
        QList<QAccessibleInterface*> pictures;
        for (int i = 0; i < group->childCount(); ++i) {
            QAccessibleInterface* child = group->child(i);
            QVERIFY(child && child->isValid());
            QCOMPARE(group->indexOfChild(child), i);
            QCOMPARE(child->parent()->object(), form->GroupBox1);
            if (child->role() == QAccessible::Graphic) pictures << child;
        }
        QCOMPARE(pictures, (QList<QAccessibleInterface*>{Of(form->Image(1)), Of(form->Image(2)), stack}));
        const QString name = QStringLiteral("Primary attribute, ") + Sheet(hero, 1, "primary");
        QCOMPARE(stack->text(QAccessible::Name), name);
        QCOMPARE(form->Image(image)->accessibleName(), name);
        const QString hint =
            QString::fromStdString(vellmar::test::kAttributeHintsDesign[image - TForm1::kStrengthImage].Text('\n'));
        QCOMPARE(stack->text(QAccessible::Description), hint);
        QCOMPARE(stack->imageInterface()->imageSize(), form->Image(image)->Picture().Size());
        QVERIFY(!stack->state().invisible);
        const QRect shownAt(form->Image(image)->mapToGlobal(QPoint(0, 0)), form->Image(image)->size());
        QCOMPARE(stack->rect(), shownAt);
        QCOMPARE(group->childAt(shownAt.center().x(), shownAt.center().y()), stack);
        // Its name is also its text, for a reviewing reader to read afresh.
        QCOMPARE(TextOf(form->PrimaryIcon).trimmed(), name);
    }

    void primaryAttributeChangeIsTold()
    {
        form->SpeedButton(9)->click();
        const Heard* name = Last(QAccessible::NameChanged, form->PrimaryIcon);
        QVERIFY(name);
        QCOMPARE(name->name, QStringLiteral("Primary attribute, strength"));
        QVERIFY(Last(QAccessible::DescriptionChanged, form->PrimaryIcon));
        // The stacked icons' own showing and hiding goes nowhere.
        for (const Heard& h : events) QVERIFY(!form->PrimaryIcon->Holds(h.control));
        // Nothing is told while the attribute stays.
        events.clear();
        form->SpeedButton(10)->click();  // Dread Lord, strength too
        QVERIFY(!Last(QAccessible::NameChanged, form->PrimaryIcon));
    }

    // The hero's name, race, damage and armor are read as text, each
    // character where it is drawn; a text that changes length with the hero
    // is padded with blanks to the longest it can be, which take no room.
    void shownTexts_data()
    {
        QTest::addColumn<int>("hero");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("columns");  // the text's length, blanks included
        const int longestName = 21;  // "Priestess of the Moon"
        const int longestRace = 11;  // "Night Elves"
        const int longestPrimary = 31;  // "Primary attribute, intelligence"
        for (int hero : {1, 9, 13}) {
            const QByteArray of = Sheet(hero, 1, "name").toUtf8() + ": ";
            QTest::newRow(of + "name") << hero << "GroupBox1" << Sheet(hero, 1, "name") << longestName;
            QTest::newRow(of + "race") << hero << "Label5" << Sheet(hero, 1, "race") << longestRace;
            QTest::newRow(of + "damage") << hero << "Label6" << Damage(hero, 1) << int(Damage(hero, 1).size());
            QTest::newRow(of + "armor") << hero << "Label7" << Sheet(hero, 1, "armor") << 1;
            QTest::newRow(of + "primary") << hero << "PrimaryIcon"
                                          << QStringLiteral("Primary attribute, ") + Sheet(hero, 1, "primary")
                                          << longestPrimary;
        }
        QTest::newRow("statistics") << 1 << "GroupBox2" << "Statistics" << 10;
    }
    void shownTexts()
    {
        QFETCH(int, hero);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QFETCH(int, columns);
        form->SpeedButton(hero)->click();
        QObject* o = form->findChild<QObject*>(control);
        QVERIFY(o);
        QAccessibleTextInterface* text = Of(o)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), columns);
        QCOMPARE(TextOf(o), shown + QString(columns - shown.size(), QLatin1Char(' ')));
        QCOMPARE(text->text(0, int(shown.size())), shown);
        QCOMPARE(NameOf(o), shown);
        // Each shown character within the object's place, left to right;
        // the blanks nowhere.
        const QRect place = Of(o)->rect();
        int right = place.left();
        for (int i = 0; i < shown.size(); ++i) {
            const QRect r = text->characterRect(i);
            QVERIFY2(place.contains(r.center()), qPrintable(QString::number(i)));
            QVERIFY(r.left() >= right || control == QLatin1String("PrimaryIcon"));
            right = r.right();
        }
        for (int i = int(shown.size()); i < columns; ++i) QVERIFY(text->characterRect(i).isNull());
    }

    // --- what a screen reader hears of changes

    void changesAreAnnounced_data()
    {
        QTest::addColumn<QString>("before");  // level typed before listening; empty: none
        QTest::addColumn<int>("hero");      // clicked first; 0: none
        QTest::addColumn<QString>("level");  // typed then; empty: none
        QTest::addColumn<QString>("caption");  // the new name; empty: unchanged, no event
        QTest::addColumn<QList<int>>("values");  // level, strength, agility, intelligence; 0: no event
        QTest::addColumn<QStringList>("texts");  // health, mana as heard last
        QTest::addColumn<QStringList>("labels");  // race, damage, armor; empty: no event
        // The level stays 1 when a hero is clicked at level 1: no value event.
        QList<int> bladeMaster = Spins(6, 1);
        bladeMaster[0] = 0;
        QTest::newRow("Blade Master clicked") << "" << 6 << "" << Sheet(6, 1, "name") << bladeMaster
                                              << QStringList{Sheet(6, 1, "health"), Sheet(6, 1, "mana")}
                                              << QStringList{Sheet(6, 1, "race"), Damage(6, 1), Sheet(6, 1, "armor")};
        QTest::newRow("Archmage to level 10") << "" << 0 << "10" << "" << Spins(1, 10)
                                              << QStringList{Sheet(1, 10, "health"), Sheet(1, 10, "mana")}
                                              << QStringList{"", Damage(1, 10), Sheet(1, 10, "armor")};
        QTest::newRow("Archmage's button at level 10")
            << "10" << 1 << "" << "" << Spins(1, 1) << QStringList{Sheet(1, 1, "health"), Sheet(1, 1, "mana")}
            << QStringList{"", Damage(1, 1), Sheet(1, 1, "armor")};
    }
    void changesAreAnnounced()
    {
        QFETCH(QString, before);
        QFETCH(int, hero);
        QFETCH(QString, level);
        QFETCH(QString, caption);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, labels);
        if (!before.isEmpty()) {
            TypeLevel(before);
            events.clear();
        }
        if (hero) Of(form->SpeedButton(hero))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        if (!level.isEmpty()) TypeLevel(level);

        if (caption.isEmpty()) {
            QCOMPARE(Count(QAccessible::NameChanged, form->GroupBox1), 0);
        } else {
            QCOMPARE(Count(QAccessible::NameChanged, form->GroupBox1), 1);
            QCOMPARE(Last(QAccessible::NameChanged, form->GroupBox1)->name, caption);
        }
        for (int n = 1; n <= 4; ++n) {
            SpinField* field = form->SpinEdit(n);
            const Heard* value = Last(QAccessible::ValueChanged, field);
            const Heard* text = Last(QAccessible::TextUpdated, field);
            const int expected = values[n - 1];
            if (!expected) {
                QVERIFY2(!value && !text, qPrintable(field->objectName()));
                continue;
            }
            QVERIFY2(value && text, qPrintable(field->objectName()));
            QCOMPARE(value->value, expected);
            QCOMPARE(text->inserted, QString::number(expected));
            QCOMPARE(text->textThen, text->inserted);
        }
        DisplayField* fields[] = {form->Edit1, form->Edit2};
        for (std::size_t i = 0; i < 2; ++i) {
            const Heard* text = Last(QAccessible::TextUpdated, fields[i]);
            if (texts[int(i)].isEmpty()) {
                QVERIFY(!text);
                continue;
            }
            QVERIFY(text);
            QCOMPARE(text->inserted, texts[int(i)]);
            QCOMPARE(text->textThen, texts[int(i)]);
            QCOMPARE(TextOf(fields[i]), texts[int(i)]);
        }
        // The value labels' own change events.
        for (int i = 0; i < 3; ++i) {
            const Heard* name = Last(QAccessible::NameChanged, form->Label(5 + i));
            if (labels[i].isEmpty()) {
                QVERIFY(!name);
                continue;
            }
            QVERIFY(name);
            QCOMPARE(name->name, labels[i]);
        }
    }

    void firstFigureChangeHeardFromTheShownOne()
    {
        form->SpeedButton(6)->click();
        const Heard* health = Last(QAccessible::TextUpdated, form->Edit1);
        QVERIFY(health);
        QCOMPARE(health->removed, Sheet(1, 1, "health"));
        const Heard* strength = Last(QAccessible::TextUpdated, form->SpinEdit(2));
        QVERIFY(strength);
        QCOMPARE(strength->removed, Sheet(1, 1, "strength"));
    }

    // --- the About window

    void aboutWindowLinksAndDefaultButton()
    {
        TForm2 about(form.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(Of(about.GroupBox1)->role(), QAccessible::Grouping);
        QCOMPARE(NameOf(about.GroupBox1), QString());
        for (int n = 1; n <= 6; ++n) {
            QAccessibleInterface* label = Of(about.Label(n));
            const bool link = n == 2 || n == 4;
            QCOMPARE(label->role(), link ? QAccessible::Link : QAccessible::StaticText);
            QCOMPARE(label->text(QAccessible::Name), about.Label(n)->text());
            QCOMPARE(bool(label->state().linked), link);
            if (link) {
                QVERIFY(label->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
                label->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
        }
        QCOMPARE(shell->calls, (QList<QUrl>{TForm2::WebSite(), TForm2::MailLink()}));
        QVERIFY(about.isVisible());

        QAccessibleInterface* ok = Of(about.BitBtn1);
        QCOMPARE(ok->role(), QAccessible::Button);
        QCOMPARE(ok->text(QAccessible::Name), QStringLiteral("OK"));
        QVERIFY(ok->state().defaultButton);
    }
};

QTEST_MAIN(AccessibleTest)
#include "accessible_test.moc"
