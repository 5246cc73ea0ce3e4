// SPDX-License-Identifier: BSD-3-Clause
#include "items/graphics/pixmapitem.h"
#include "tests/apps/batchlabels.h"
#include "tests/apps/programfolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace BatchLabels;

namespace {

const QStringList batchOfPrices { u"batch"_s, u"a.vxl"_s, u"-o"_s, u"out/{sku}.{ink}.png"_s };

} // namespace

/// Labels for the rows of a table.
class tst_VxLabelBatch : public QObject, private ProgramFolder
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void platesAreThoseOfTheLabelTyped();
    void manifestsTellWhatWasPrinted();
    void rowsMayBeAnything_data();
    void rowsMayBeAnything();
    void rowsMayComeByStandardInput();
    void rowsMayComeFromADatabase();
    void databasesAreKnownByTheirFiles();
    void dataAreExplained_data();
    void dataAreExplained();
    void databasesOfLabelsAreAskedOnRequest();
    void argumentsChooseRows_data();
    void argumentsChooseRows();
    void argumentsChangePlates_data();
    void argumentsChangePlates();
    void datesAreThoseOfTheArgument();
    void countersCountLabels();
    void copiesWithoutNamesAreToldByTheManifest();
    void rowsNamePicturesInFolders();
    void theSameTwiceGivesTheSameBytes();
    void progressIsTold();
    void runsWithoutAScreen();

private:
    /// The same prices.
    void makeDatabase() const;
};

void tst_VxLabelBatch::init()
{
    renew();
    write(u"a.vxl"_s, priceLabel());
    write(u"prices.csv"_s, prices);
}

void tst_VxLabelBatch::makeDatabase() const
{
    const ProgramResult made = runCommand(u"sqlite3"_s,
        { u"shop.db"_s,
            u"CREATE TABLE prices (sku TEXT, name TEXT, price REAL);"
            "INSERT INTO prices VALUES ('A1', 'Apple', 1.5), ('B2', 'Banana', 22), ('C3', 'Cherry', 0.125)"_s });
    QCOMPARE(made.err, QByteArray());
    QCOMPARE(made.code, 0);
}

void tst_VxLabelBatch::platesAreThoseOfTheLabelTyped()
{
    expect(batchOfPrices, 0);
    QCOMPARE(files(u"out"_s),
        QStringList({ u"A1.black.png"_s, u"A1.red.png"_s, u"B2.black.png"_s, u"B2.red.png"_s,
            u"C3.black.png"_s, u"C3.red.png"_s, u"manifest.jsonl"_s }));
    // Half a cent goes up.
    const QList<QStringList> rows { { u"A1"_s, u"Apple"_s, u"1.50 EUR"_s },
        { u"B2"_s, u"Banana"_s, u"22.00 EUR"_s }, { u"C3"_s, u"Cherry"_s, u"0.13 EUR"_s } };
    for (const QStringList &row : rows) {
        write(u"typed.vxl"_s,
            toJson(labelWith({ text(10, 10, row[1]), text(10, 35, row[2]), code(60, row[0]) })));
        expect({ u"separate"_s, u"typed.vxl"_s, u"-o"_s, u"typed"_s, u"--force"_s }, 0);
        for (const QString &ink : { u"black"_s, u"red"_s }) {
            const QByteArray typed = read(u"typed/typed.%1.png"_s.arg(ink));
            QVERIFY(!typed.isEmpty());
            QCOMPARE(read(u"out/%1.%2.png"_s.arg(row[0], ink)), typed);
        }
    }
}

void tst_VxLabelBatch::manifestsTellWhatWasPrinted()
{
    expect(batchOfPrices, 0);
    const QList<QJsonObject> lines = objectsOf(read(u"out/manifest.jsonl"_s));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[4][u"rows"_s].toInt(), 3);
    QCOMPARE(lines[0][u"label"_s].toString().toLatin1(),
        QCryptographicHash::hash(priceLabel(), QCryptographicHash::Sha256).toHex());
    QCOMPARE(lines[0][u"resolution"_s].toInt(), 100);
    const QJsonObject &second = lines[2];
    QCOMPARE(second[u"row"_s].toInt(), 2);
    QCOMPARE(second[u"key"_s].toString(), u"B2"_s);
    QCOMPARE(second[u"status"_s].toString(), u"printed"_s);
    QCOMPARE(second[u"copies"_s].toInt(), 1);
    const QJsonArray listed = second[u"files"_s].toArray();
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed[1][u"name"_s].toString(), u"B2.red.png"_s);
    QCOMPARE(listed[1][u"sha256"_s].toString().toLatin1(),
        QCryptographicHash::hash(read(u"out/B2.red.png"_s), QCryptographicHash::Sha256).toHex());
    const QJsonObject red = second[u"inks"_s].toArray()[1].toObject();
    QCOMPARE(red[u"name"_s].toString(), u"red"_s);
    QCOMPARE(red[u"dots"_s].toInt(), 800); // 200 x 4
    QCOMPARE(red[u"coverage"_s].toDouble(), 4.0); // of 200 x 100
}

void tst_VxLabelBatch::rowsMayBeAnything_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("arguments");
    const auto row
        = [](const char *name, const QString &file, const QByteArray &content,
              const QStringList &arguments = {}) { QTest::newRow(name) << file << content << arguments; };
    const QString table = u"sku,name,price\nÄ1,\"Öl, fein\",1.5\nB2,x,2\n"_s;
    const QByteArray utf8 = table.toUtf8();
    QString semicolons = table;
    semicolons.replace(u"Öl, fein"_s, u"Öl; fein"_s).replace(u"sku,name,price"_s, u"sku;name;price"_s);
    row("UTF-8", u"p.csv"_s, utf8);
    row("UTF-8 with a byte order mark", u"p.csv"_s, "\xEF\xBB\xBF" + utf8);
    row("UTF-16", u"p.csv"_s,
        QByteArray(QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)(table)));
    row("Windows-1252", u"p.csv"_s, table.toLatin1(), { u"--encoding"_s, u"windows-1252"_s });
    row("CRLF", u"p.csv"_s, QByteArray(utf8).replace("\n", "\r\n"));
    row("semicolons", u"p.csv"_s, "sku;name;price\nÄ1;\"Öl, fein\";1.5\nB2;x;2\n");
    row("tabulators", u"p.tsv"_s, "sku\tname\tprice\nÄ1\tÖl, fein\t1.5\nB2\tx\t2\n");
    row("named delimiter", u"p.txt"_s, "sku#name#price\nÄ1#Öl, fein#1.5\nB2#x#2\n",
        { u"--delimiter"_s, u"#"_s });
    row("tab by its name", u"p.csv"_s, "sku\tname\tprice\nÄ1\tÖl, fein\t1.5\nB2\tx\t2\n",
        { u"--delimiter"_s, u"tab"_s });
    row("JSON", u"p.json"_s,
        R"([{"sku":"Ä1","name":"Öl, fein","price":1.5},{"sku":"B2","name":"x","price":2}])");
    row("JSON Lines", u"p.jsonl"_s,
        "{\"sku\":\"Ä1\",\"name\":\"Öl, "
        "fein\",\"price\":1.5}\n{\"sku\":\"B2\",\"name\":\"x\",\"price\":2}\n");
    row("JSON by the format", u"p.dat"_s, R"([{"sku":"Ä1","name":"Öl, fein","price":1.5},{"sku":"B2"}])",
        { u"--data-format"_s, u"json"_s, u"--rows"_s, u"1"_s });
}

void tst_VxLabelBatch::rowsMayBeAnything()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, arguments);
    write(file, content);
    // Neither the file names nor the codes depend on letters that Code 128 lacks.
    write(u"b.vxl"_s,
        toJson(labelWith({ boundText(10, 10, 1, u"name"_s), text(10, 35, u"${sku} ${price:%.2f}"_s) })));
    expect(QStringList { u"batch"_s, u"b.vxl"_s, u"--data"_s, file, u"-o"_s, u"out/{sku}.{ink}.png"_s }
            + arguments,
        0);
    write(u"typed.vxl"_s, toJson(labelWith({ text(10, 10, u"Öl, fein"_s), text(10, 35, u"Ä1 1.50"_s) })));
    expect({ u"separate"_s, u"typed.vxl"_s, u"-o"_s, u"typed"_s }, 0);
    QCOMPARE(read(u"out/Ä1.black.png"_s), read(u"typed/typed.black.png"_s));
    QVERIFY(!read(u"out/Ä1.black.png"_s).isEmpty());
}

void tst_VxLabelBatch::rowsMayComeByStandardInput()
{
    const auto process = start(u"/bin/sh"_s,
        { u"-c"_s, u"cat prices.csv | \"$0\" batch a.vxl --data - -o 'out/{sku}.{ink}.png'"_s, program() });
    QVERIFY(process->waitForFinished(patience));
    QCOMPARE(process->readAllStandardError(), QByteArray());
    QCOMPARE(process->readAllStandardOutput(), QByteArray("3 rows printed\n"));
    QCOMPARE(process->exitCode(), 0);
    QCOMPARE(files(u"out"_s).size(), 7);
}

void tst_VxLabelBatch::databasesAreKnownByTheirFiles()
{
    makeDatabase();
    const QString name = u"100% wh?.db"_s; // not as in a URL
    QVERIFY(QFile::rename(path(u"shop.db"_s), path(name)));
    const QStringList batch { u"batch"_s, u"a.vxl"_s, u"-o"_s, u"out/{sku}.{ink}.png"_s, u"--data"_s };
    expect(batch + QStringList { path(name) }, 4,
        "vxlabel: " + path(name).toUtf8()
            + ": a database needs a query; give --query, for example 'SELECT * FROM labels'\n");
    expect(batch + QStringList { name, u"--query"_s, u"SELECT sku, name, price FROM prices"_s }, 0);
    QCOMPARE(files(u"out"_s).size(), 7);
    // What begins otherwise is read as its name tells.
    write(u"wh.db"_s, "SQLite format 2\n1\n");
    const ProgramResult text = run(batch + QStringList { u"wh.db"_s, u"--force"_s });
    QVERIFY2(text.err.contains("there is no column \"name\"; there are SQLite format 2\n"), text.err);
}

void tst_VxLabelBatch::dataAreExplained_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("err");
    const auto row = [](const char *name, const QStringList &arguments, int code, const QByteArray &err) {
        QTest::newRow(name) << arguments << code << err;
    };
    const QString query = u"--query"_s;
    row("two statements", { u"sqlite:shop.db"_s, query, u"SELECT 1; SELECT 2"_s }, 4,
        "shop.db: the query holds more than one statement; let it be one SELECT");
    row("mistaken statement", { u"sqlite:shop.db"_s, query, u"SELECT * FRM x"_s }, 4,
        "shop.db: near \"FRM\": syntax error");
    const QByteArray known
        = "give a file, or a database as sqlite:FILE, postgresql://USER@HOST/DATABASE or odbc:DSN=NAME";
    row("other database", { u"mysql://me:hush@host/shop"_s, query, u"SELECT 1"_s }, 4,
        "mysql:…: names no data that can be read; " + known);
    row("no database", { u"https://host/prices.csv"_s }, 4,
        "https:…: names no data that can be read; " + known);
    row("mistyped database", { u"postgre://host/shop"_s, query, u"SELECT 1"_s }, 4,
        "postgre:…: names no data that can be read; did you mean postgres:?");
    row("missing database", { u"wh.db"_s, query, u"SELECT 1"_s }, 4, "wh.db: does not exist");
    row("other delimiter", { u"semicolons.csv"_s, u"--delimiter"_s, u","_s }, 3,
        "a.vxl: /items/1: Label Text -1: there is no column \"name\"; all names of columns are in one, "
        "\"sku;name;price\": give --delimiter ';'");
    row("tabs", { u"tabs.csv"_s, u"--delimiter"_s, u","_s }, 3,
        "a.vxl: /items/1: Label Text -1: there is no column \"name\"; all names of columns are in one, "
        "\"sku\\x09name\\x09price\": give --delimiter tab");
    row("decimal comma", { u"commas.csv"_s }, 1,
        "commas.csv:2: /items/2: Label Text -1: \"12,5\" is no number for %.2f; write a decimal point, as in "
        "12.5");
}

void tst_VxLabelBatch::dataAreExplained()
{
    QFETCH(const QStringList, arguments);
    QFETCH(const int, code);
    QFETCH(const QByteArray, err);
    makeDatabase();
    write(u"semicolons.csv"_s, "sku;name;price\nA1;x;1\n");
    write(u"tabs.csv"_s, "sku\tname\tprice\nA1\tx\t1\n");
    write(u"commas.csv"_s, "sku;name;price\nA1;x;12,5\n");
    const QStringList batch { u"batch"_s, u"a.vxl"_s, u"-o"_s, u"out/{sku}.{ink}.png"_s, u"--data"_s };
    const ProgramResult result = run(batch + arguments);
    // A label whose columns are missing tells each of them.
    QCOMPARE(result.err.first(result.err.indexOf('\n') + 1), "vxlabel: " + err + '\n');
    QVERIFY(!result.err.contains("hush"));
    QCOMPARE(result.code, code);
}

void tst_VxLabelBatch::rowsMayComeFromADatabase()
{
    makeDatabase();
    const QString query = u"SELECT sku, name, price FROM prices ORDER BY sku DESC"_s;
    expect({ u"batch"_s, u"a.vxl"_s, u"--data"_s, u"sqlite:shop.db"_s, u"--query"_s, query, u"-o"_s,
               u"out/{row}-{sku}.{ink}.png"_s },
        0);
    expect(batchOfPrices + QStringList { u"--manifest"_s, u"table.jsonl"_s }, 0);
    QCOMPARE(read(u"out/1-C3.black.png"_s), read(u"out/C3.black.png"_s));
    QCOMPARE(read(u"out/3-A1.black.png"_s), read(u"out/A1.black.png"_s));
    QVERIFY(!read(u"out/3-A1.black.png"_s).isEmpty());
    expect({ u"batch"_s, u"a.vxl"_s, u"--data"_s, u"sqlite:shop.db"_s, u"-o"_s, u"two/{sku}.{ink}.png"_s }, 4,
        "vxlabel: a database needs a query; give --query, for example 'SELECT * FROM labels'\n");
    expect({ u"batch"_s, u"a.vxl"_s, u"--data"_s, u"prices.csv"_s, u"--query"_s, query, u"-o"_s,
               u"two/{sku}.{ink}.png"_s },
        4, "vxlabel: prices.csv: is no database, and takes no --query; for example sqlite:prices.db\n");
    const ProgramResult changing = run({ u"batch"_s, u"a.vxl"_s, u"--data"_s, u"sqlite:shop.db"_s,
        u"--query"_s, u"DELETE FROM prices"_s, u"-o"_s, u"two/{sku}.{ink}.png"_s });
    QCOMPARE(changing.code, 4);
    QVERIFY2(isOneLine(changing.err) && changing.err.contains("shop.db: the query does more than read"),
        changing.err);
    const ProgramResult secret
        = run({ u"batch"_s, u"a.vxl"_s, u"--data"_s, u"postgresql://me:hush@localhost/db"_s, u"--query"_s,
            u"TABLE x"_s, u"-o"_s, u"two/{sku}.{ink}.png"_s });
    QCOMPARE(secret.code, 4);
    QVERIFY2(isOneLine(secret.err) && !secret.err.contains("hush"), secret.err);
}

void tst_VxLabelBatch::databasesOfLabelsAreAskedOnRequest()
{
    makeDatabase();
    QJsonObject label = QJsonDocument::fromJson(priceLabel()).object();
    label[u"sources"_s] = QJsonArray { QJsonObject { { u"id"_s, 1 }, { u"kind"_s, u"sql"_s },
        { u"location"_s, u"sqlite:shop.db"_s }, { u"query"_s, u"SELECT * FROM prices"_s } } };
    write(u"a.vxl"_s, toJson(label));
    expect(batchOfPrices, 4,
        "vxlabel: a.vxl: /sources: names a database, which is asked only when you say so; give --data @1\n");
    expect(batchOfPrices + QStringList { u"--data"_s, u"@2"_s }, 4,
        "vxlabel: a.vxl: /sources: there is no source of rows @2; there are @1\n");
    expect(batchOfPrices + QStringList { u"--data"_s, u"@1"_s }, 0);
    QCOMPARE(files(u"out"_s).size(), 7);
}

void tst_VxLabelBatch::argumentsChooseRows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("names"); // of the red plates
    const auto row = [](const QStringList &arguments, const QStringList &names) {
        QTest::addRow("%s", qPrintable(arguments.join(u' '))) << arguments << names;
    };
    row({}, { u"01-1"_s, u"02-1"_s, u"03-1"_s, u"04-1"_s });
    row({ u"--rows"_s, u"2,4"_s }, { u"02-1"_s, u"04-1"_s });
    row({ u"--rows"_s, u"3-"_s }, { u"03-1"_s, u"04-1"_s });
    row({ u"--shard"_s, u"1/3"_s }, { u"01-1"_s, u"04-1"_s });
    row({ u"--shard"_s, u"0/3"_s }, { u"03-1"_s });
    row({ u"--copies-field"_s, u"qty"_s }, { u"01-1"_s, u"03-1"_s, u"03-2"_s, u"03-3"_s, u"04-1"_s });
    row({ u"--copies-field"_s, u"qty"_s, u"--rows"_s, u"3-4"_s },
        { u"03-1"_s, u"03-2"_s, u"03-3"_s, u"04-1"_s });
}

void tst_VxLabelBatch::argumentsChooseRows()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, names);
    write(u"b.vxl"_s, toJson(labelWith({ text(10, 10, u"${sku}"_s) })));
    write(u"rows.csv"_s, "sku,qty\nA,1\nB,0\nC,3\nD,1\n");
    expect(QStringList { u"batch"_s, u"b.vxl"_s, u"--data"_s, u"rows.csv"_s, u"-o"_s,
               u"out/{row:02}-{copy}.{ink}.png"_s }
            + arguments,
        0);
    QStringList found = files(u"out"_s).filter(u".red.png"_s);
    found.replaceInStrings(u".red.png"_s, QString());
    QCOMPARE(found, names);
}

void tst_VxLabelBatch::argumentsChangePlates_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("resolution") << QStringList { u"--dpi"_s, u"203"_s };
    QTest::newRow("negative") << QStringList { u"--negative"_s };
    QTest::newRow("overprint") << QStringList { u"--overprint"_s };
    QTest::newRow("dithering") << QStringList { u"--dither"_s, u"ordered"_s };
    QTest::newRow("bitmap") << QStringList { u"--format"_s, u"pbm"_s };
    QTest::newRow("layer") << QStringList { u"--layer"_s, u"print"_s };
}

/// As they change those of a label that is separated alone.
void tst_VxLabelBatch::argumentsChangePlates()
{
    QFETCH(QStringList, arguments);
    const auto layered = [](const QString &content) {
        QJsonObject label = labelWith({ text(10, 10, content) });
        label[u"items"_s] = QJsonArray { text(10, 50, u"elsewhere"_s),
            QJsonObject { { u"itemShape"_s, 0x10002 }, { u"itemId"_s, 1 }, { u"name"_s, u"print"_s },
                { u"children"_s, label[u"items"_s] } } };
        return toJson(label);
    };
    write(u"b.vxl"_s, layered(u"${name}"_s));
    write(u"typed.vxl"_s, layered(u"Apple"_s));
    const QString ending = arguments.contains(u"pbm"_s) ? u"pbm"_s : u"png"_s;
    expect(QStringList { u"batch"_s, u"b.vxl"_s, u"--data"_s, u"prices.csv"_s, u"--rows"_s, u"1"_s, u"-o"_s,
               u"out/{ink}."_s + ending }
            + arguments,
        0);
    expect(QStringList { u"separate"_s, u"typed.vxl"_s, u"-o"_s, u"typed"_s } + arguments, 0);
    for (const QString &ink : { u"black"_s, u"red"_s }) {
        const QByteArray typed = read(u"typed/typed.%1.%2"_s.arg(ink, ending));
        QVERIFY(!typed.isEmpty());
        QCOMPARE(read(u"out/%1.%2"_s.arg(ink, ending)), typed);
    }
}

void tst_VxLabelBatch::datesAreThoseOfTheArgument()
{
    const QJsonObject date { { u"id"_s, 3 }, { u"kind"_s, u"date"_s }, { u"form"_s, u"d.M.yyyy"_s },
        { u"days"_s, 2 } };
    write(u"b.vxl"_s,
        toJson(labelWith(
            { boundText(10, 10, 3, {}), text(10, 40, u"${sku} ${date} ${time:H:mm}"_s) }, { date })));
    expect({ u"batch"_s, u"b.vxl"_s, u"--data"_s, u"prices.csv"_s, u"--rows"_s, u"1"_s, u"-o"_s,
               u"out/{ink}.png"_s, u"--date"_s, u"2028-02-28T09:05"_s },
        0);
    write(u"typed.vxl"_s,
        toJson(labelWith(
            { text(10, 10, u"1.3.2028"_s), text(10, 40, u"A1 2028-02-28 9:05"_s) }))); // a leap year
    expect({ u"separate"_s, u"typed.vxl"_s, u"-o"_s, u"typed"_s }, 0);
    QCOMPARE(read(u"out/black.png"_s), read(u"typed/typed.black.png"_s));
    QCOMPARE(objectsOf(read(u"out/manifest.jsonl"_s))[0][u"begin"_s].toString(), u"2028-02-28T09:05:00"_s);
}

/// Whatever rows are printed, each keeps its numbers.
void tst_VxLabelBatch::countersCountLabels()
{
    write(u"b.vxl"_s, toJson(labelWith({ text(10, 10, u"${sku} ${#:%03d}"_s) })));
    write(u"rows.csv"_s, "sku,qty\nA,2\nB,x\nC,3\n");
    const QStringList arguments { u"batch"_s, u"b.vxl"_s, u"--data"_s, u"rows.csv"_s, u"--copies-field"_s,
        u"qty"_s, u"--rows"_s, u"3"_s, u"-o"_s, u"out/{copy}.{ink}.png"_s };
    expect(arguments, 0);
    // A: 1 and 2; B counts as one: 3; C: 4 to 6.
    for (int copy = 1; copy <= 3; ++copy) {
        write(u"typed.vxl"_s, toJson(labelWith({ text(10, 10, u"C 00%1"_s.arg(copy + 3)) })));
        expect({ u"separate"_s, u"typed.vxl"_s, u"-o"_s, u"typed"_s, u"--force"_s }, 0);
        QCOMPARE(read(u"out/%1.black.png"_s.arg(copy)), read(u"typed/typed.black.png"_s));
    }
    // Each copy is another label, and needs a name of its own.
    QStringList unnamed = arguments;
    unnamed.replace(unnamed.size() - 1, u"two/{row}.{ink}.png"_s);
    expect(unnamed, 1,
        "vxlabel: rows.csv:4: another label of this batch has the name \"two/3.black.png\"; add {row} or "
        "{copy} "
        "to the names\n");
    QCOMPARE(files(u"two"_s), QStringList { u"manifest.jsonl"_s });
}

void tst_VxLabelBatch::copiesWithoutNamesAreToldByTheManifest()
{
    write(u"b.vxl"_s, toJson(labelWith({ text(10, 10, u"${sku}"_s) })));
    write(u"rows.csv"_s, "sku,qty\nA,2\nB,0\n");
    const ProgramResult result = run({ u"batch"_s, u"b.vxl"_s, u"--data"_s, u"rows.csv"_s,
        u"--copies-field"_s, u"qty"_s, u"-o"_s, u"out/{row}.{ink}.png"_s });
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.out, QByteArray("2 rows printed\n"));
    QCOMPARE(files(u"out"_s), QStringList({ u"1.black.png"_s, u"1.red.png"_s, u"manifest.jsonl"_s }));
    const QList<QJsonObject> lines = objectsOf(read(u"out/manifest.jsonl"_s));
    QCOMPARE(lines[1][u"copies"_s].toInt(), 2);
    QCOMPARE(lines[2][u"copies"_s].toInt(), 0);
}

void tst_VxLabelBatch::rowsNamePicturesInFolders()
{
    QVERIFY(QDir(path()).mkpath(u"logos"_s));
    QImage black(4, 4, QImage::Format_RGB32);
    black.fill(Qt::black);
    QVERIFY(black.save(path(u"logos/black.png"_s)));
    PixMapItem sample;
    sample.pixmapImportActions(QPixmap(20, 10));
    sample.setPos(50, 50);
    sample.setItemDatasourceID(1);
    sample.setItemDatasourceField(u"logo"_s);
    write(u"b.vxl"_s, toJson(labelWith({ QJsonObject::fromVariantMap(sample.saveItemToJSON()) })));
    write(u"rows.csv"_s, "logo\nblack.png\nlogos/black.png\n/etc/passwd\n\"\"\n");
    const QStringList arguments { u"batch"_s, u"b.vxl"_s, u"--data"_s, u"rows.csv"_s, u"-o"_s,
        u"out/{row}.{ink}.png"_s };
    const ProgramResult result = run(arguments);
    QCOMPARE(result.code, 1);
    const QList<QByteArray> lines = result.err.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith("vxlabel: rows.csv:2: /items/1: ") && lines[0].contains("there is no file"),
        result.err);
    QVERIFY2(lines[1].startsWith("vxlabel: rows.csv:4: /items/1: ") && lines[1].contains("lies outside"),
        result.err);
    const QImage plate(path(u"out/2.black.png"_s));
    QCOMPARE(plate.pixelColor(55, 55), QColor(Qt::black));
    QCOMPARE(objectsOf(read(u"out/manifest.jsonl"_s))[2][u"inks"_s][0][u"dots"_s].toInt(), 200); // 20 x 10
    QCOMPARE(objectsOf(read(u"out/manifest.jsonl"_s))[4][u"inks"_s][0][u"dots"_s].toInt(), 0); // no picture

    expect(arguments + QStringList { u"--search"_s, u"logos"_s, u"--reprint"_s, u"--rows"_s, u"1"_s }, 0);
    write(u"rows.csv"_s, "logo\n" + path(u"logos/black.png"_s).toUtf8() + "\n");
    QVERIFY(QDir(path()).mkpath(u"elsewhere"_s));
    QVERIFY(QFile::rename(path(u"b.vxl"_s), path(u"elsewhere/b.vxl"_s)));
    QStringList moved = arguments;
    moved.replace(1, u"elsewhere/b.vxl"_s);
    QCOMPARE(run(moved + QStringList { u"--force"_s }).code, 1);
    expect(moved + QStringList { u"--force"_s, u"--allow-any-path"_s }, 0);
}

void tst_VxLabelBatch::theSameTwiceGivesTheSameBytes()
{
    expect(batchOfPrices, 0);
    QStringList again = batchOfPrices;
    again.replace(3, u"again/{sku}.{ink}.png"_s);
    expect(again, 0);
    const QStringList names = files(u"out"_s);
    QCOMPARE(files(u"again"_s), names);
    for (const QString &name : names)
        QCOMPARE(read(u"again/"_s + name), read(u"out/"_s + name));
}

void tst_VxLabelBatch::progressIsTold()
{
    const ProgramResult quiet = run(batchOfPrices);
    QCOMPARE(quiet.err, QByteArray());
    QCOMPARE(quiet.out, QByteArray("3 rows printed\n"));
    const ProgramResult told = run(batchOfPrices + QStringList { u"--force"_s, u"--progress"_s, u"json"_s });
    const QList<QJsonObject> states = objectsOf(told.err);
    QVERIFY(!states.isEmpty());
    QCOMPARE(states.last()[u"printed"_s].toInt(), 3);
    QCOMPARE(states.last()[u"labels"_s].toInt(), 3);
    QCOMPARE(states.last()[u"failed"_s].toInt(), 0);
    QVERIFY(states.last()[u"rowsPerSecond"_s].toDouble() > 0.0);
    const ProgramResult line = run(batchOfPrices + QStringList { u"--force"_s, u"--progress"_s, u"line"_s });
    QVERIFY2(line.err.startsWith("3 rows, "), line.err);
}

void tst_VxLabelBatch::runsWithoutAScreen()
{
    const auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(QProcessEnvironment());
    process->setWorkingDirectory(path());
    process->start(program(), batchOfPrices);
    QVERIFY(process->waitForFinished(patience));
    QCOMPARE(process->readAllStandardError(), QByteArray());
    QCOMPARE(process->exitCode(), 0);
}

QTEST_MAIN(tst_VxLabelBatch)
#include "tst_vxlabelbatch.moc"
