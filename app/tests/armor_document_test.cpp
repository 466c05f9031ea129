// The document the attack and armor icons open: beside the built program,
// well-formed, self-contained, and saying what the icons promise.
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

class ArmorDocumentTest : public QObject {
    Q_OBJECT

private:
    // Filled once by initTestCase and only read afterwards, so every test sees the same raw bytes.
    QByteArray page;

private slots:
    void initTestCase()
    {
        QFile file(QStringLiteral(VELLMAR_ARMOR_HTML));
        // A failure here makes Qt Test skip the test functions, so none of them judges an empty
        // page.
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName() + " is missing"));
        page = file.readAll();
    }

    void isWellFormed()
    {
        QXmlStreamReader xml(page);
        int elements = 0;
        // The reader also reports its end after a parse error, so broken markup leaves the loop
        // and is caught by hasError below.
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement) ++elements;
        }
        QVERIFY2(!xml.hasError(), qPrintable(QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString())));
        // A tiny page could be well-formed too; at least 51 start tags are required.
        QVERIFY(elements > 50);
    }

    void isSelfContained()
    {
        const QString text = QString::fromUtf8(page);
        QVERIFY(!text.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
        QVERIFY(!text.contains(QStringLiteral("<link"), Qt::CaseInsensitive));
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("src\\s*=\\s*\"(https?:)?//"))));
        // The XHTML namespace is the only address on the page.
        const auto addresses = text.count(QRegularExpression(QStringLiteral("https?://")));
        // Repeating the namespace raises both counts alike, while an ordinary web link raises only
        // the first and fails the comparison.
        QCOMPARE(addresses, text.count(QStringLiteral("http://www.w3.org/1999/xhtml")));
    }

    void coversWhatTheIconsPromise_data()
    {
        QTest::addColumn<QString>("needle");
        // Each string is both the row's name and the needle, so a failure names the missing text.
        // The search is case-sensitive and takes the spelling exactly as given here.
        for (const char* s : {"Fortified", "Unarmored", "Pierce", "Siege", "Magic", "Chaos", "Spells",
                              "0.06", "Strength", "Agility", "Intelligence",
                              "Damage reducation", "Range: 600", "Range: Meele"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void coversWhatTheIconsPromise()
    {
        QFETCH(QString, needle);
        QVERIFY(QString::fromUtf8(page).contains(needle));
    }
};

QTEST_GUILESS_MAIN(ArmorDocumentTest)
#include "armor_document_test.moc"
