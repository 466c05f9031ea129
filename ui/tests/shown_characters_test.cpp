// The web build draws with fonts cut down to the characters listed in
// web/font-characters.txt; a character missing there would come out as an
// empty box in the browser. Every text the windows can show is gathered here,
// for every hero at every level, and checked against that list.
#include <set>

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "core/display.h"
#include "ui/forms/design.h"
#include "ui/forms/form1.h"
#include "ui/forms/form2.h"
#include "ui/widgets/display_field.h"
#include "ui/widgets/spin_field.h"

using namespace vellmar;
using namespace vellmar::ui;

namespace {

const QString kList = QStringLiteral(":/web/font-characters.txt");

// The code points of the list: lines "U+XXXX" or "U+XXXX-YYYY" and a note,
// '#' lines are comments (web/subset-fonts.py reads it the same way).
std::set<char32_t> ListedCharacters(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("cannot read %s", qPrintable(path));
    std::set<char32_t> points;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QString field = line.section(QLatin1Char(' '), 0, 0);
        if (!field.startsWith(QLatin1String("U+"))) qFatal("not a code point or range: %s", qPrintable(field));
        const QString first = field.mid(2).section(QLatin1Char('-'), 0, 0);
        const QString last = field.mid(2).section(QLatin1Char('-'), 1, 1);
        const char32_t low = first.toUInt(nullptr, 16);
        const char32_t high = last.isEmpty() ? low : last.toUInt(nullptr, 16);
        for (char32_t p = low; p <= high; ++p) points.insert(p);
    }
    return points;
}

// What a widget shows as text: its label, title, field text, hint, menus.
QStringList ShownTexts(const QWidget& root)
{
    QStringList texts;
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(const_cast<QWidget*>(&root));
    for (const QWidget* w : widgets) {
        texts << w->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
        if (const auto* box = qobject_cast<const QGroupBox*>(w)) texts << box->title();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
        if (const auto* field = qobject_cast<const DisplayField*>(w)) texts << field->text();
        if (const auto* spin = qobject_cast<const SpinField*>(w)) texts << spin->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(w)) texts << edit->text();
        if (const auto* menu = qobject_cast<const QMenu*>(w)) {
            texts << menu->title();
            for (const QAction* action : menu->actions()) texts << action->text();
        }
        if (const auto* bar = qobject_cast<const QMenuBar*>(w))
            for (const QAction* action : bar->actions()) texts << action->text();
    }
    return texts;
}

}  // namespace

class ShownCharactersTest : public QObject {
    Q_OBJECT

private:
    std::set<char32_t> listed;
    std::set<char32_t> seen;
    int texts = 0;

    void Check(const QStringList& shown, const QString& where)
    {
        for (const QString& text : shown) {
            ++texts;
            for (const char32_t c : text.toUcs4()) {
                // Line breaks and the tab before a shortcut are not drawn.
                if (c < 0x20) continue;
                seen.insert(c);
                QVERIFY2(listed.count(c), qPrintable(QStringLiteral("%1: U+%2 '%3' in \"%4\" is not in %5")
                                                         .arg(where)
                                                         .arg(uint(c), 4, 16, QLatin1Char('0'))
                                                         .arg(QString::fromUcs4(&c, 1), text,
                                                              kList)));
            }
        }
    }

private slots:
    void initTestCase()
    {
        listed = ListedCharacters(kList);
        QVERIFY(listed.count(U'A') && listed.count(U'Я'));
        InstallApplicationStyle();
    }

    void everyHeroAtEveryLevel()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SpinField* level = form.SpinEdit(TForm1::kLevelSpinEdit);
        const SpinEditDesign& range = kSpinEditDesign[TForm1::kLevelSpinEdit];
        for (int hero = 1; hero <= kHeroCount; ++hero) {
            form.SpeedButton(hero)->click();
            QCOMPARE(level->text(), QString::number(range.MinValue));
            for (int value = range.MinValue;; ++value) {
                Check(ShownTexts(form), QStringLiteral("hero %1, level %2").arg(hero).arg(value));
                if (value == range.MaxValue) break;
                QTest::keyClick(level->Edit(), Qt::Key_Up);
                QCOMPARE(level->text(), QString::number(value + 1));
            }
        }
        // The level field's own menu, Qt's texts.
        QScopedPointer<QMenu> menu(level->Edit()->createStandardContextMenu());
        Check(ShownTexts(*menu), QStringLiteral("the level field's menu"));
    }

    void aboutWindow()
    {
        TForm1 form;
        TForm2 about(&form);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        Check(ShownTexts(about), QStringLiteral("the About window"));
        // Its Cyrillic was among them.
        QVERIFY(seen.count(U'А'));
    }

    void cleanupTestCase() { qInfo("%d texts, %d characters", texts, int(seen.size())); }
};

QTEST_MAIN(ShownCharactersTest)
#include "shown_characters_test.moc"
